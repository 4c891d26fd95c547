// A small box over the main window that tells the user what the program is doing for them.
#pragma once

#include <wx/dialog.h>

// A title and a text, broken into lines that fit the screen, in a box without a close box, shown
// from construction to destruction; it takes no input.
class NoticeBox {
 public:
  NoticeBox(wxWindow *parent, const wxString &title, const wxString &text);
  ~NoticeBox();
  NoticeBox(const NoticeBox &) = delete;
  NoticeBox &operator=(const NoticeBox &) = delete;

  // Lets the window system show and paint the box and the windows below it, running none of the
  // user's input.
  void Paint();

 private:
  wxDialog box;
};
