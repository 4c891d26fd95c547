// The progress box of several databases loading.
#include "window/dialogs/LoadingProgress.h"

#include <wx/progdlg.h>

LoadingProgress::LoadingProgress(wxWindow *parent, const wxString &title, int total,
                                 wxWindow *keyboard_)
    : keyboard(keyboard_) {
  if (total <= 1)
    return;
  box = std::make_unique<wxProgressDialog>(title, wxString(), total, parent,
                                           wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_SMOOTH);
}

LoadingProgress::~LoadingProgress() {
  if (!box)
    return;
  // The other windows are enabled again only once the box has gone.
  box.reset();
  if (keyboard)
    keyboard->SetFocus();
}

void LoadingProgress::Show(int done, int total) {
  if (box)
    box->Update(done, wxString::Format("%d / %d", done, total));
}
