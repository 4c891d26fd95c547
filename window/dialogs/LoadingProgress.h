// The progress box shown while several databases load, and the keyboard given back afterwards.
#pragma once

#include <memory>

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

class wxProgressDialog;

class LoadingProgress {
 public:
  // A box over the parent for `total` databases; none for a single one. `keyboard` had the
  // keyboard when the command began, before a file chooser took it.
  LoadingProgress(wxWindow *parent, const wxString &title, int total, wxWindow *keyboard);
  // Closes the box. While it was open every other window was disabled, and GTK takes the keyboard
  // from a disabled window for good: `keyboard` gets it back, or the accelerators and the board's
  // keys would do nothing until the user clicked somewhere.
  ~LoadingProgress();
  LoadingProgress(const LoadingProgress &) = delete;
  LoadingProgress &operator=(const LoadingProgress &) = delete;

  // Before each database, and once all are loaded.
  void Show(int done, int total);

 private:
  std::unique_ptr<wxProgressDialog> box;
  wxWeakRef<wxWindow> keyboard;
};
