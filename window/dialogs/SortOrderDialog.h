// The dialog of the order in which the database matches are sorted: the seven sort keys, the most
// important first; double-clicking a key moves it up one line.
#pragma once

#include "window/dialogs/ModalDialog.h"
#include "window/dialogs/SortOrderEditor.h"

class ThorData;
class wxListBox;

// Usage:
//   SortOrderDialog dialog(window, language, &data);
//   if (dialog.ShowModal() != 0) ... the matches are sorted anew ...
// ShowModal returns 1 after OK with an order that differs from the data's, which the data has then
// been given, and 0 after OK with the same order, after Cancel, Escape or the close box, the data
// then untouched.
class SortOrderDialog : public ModalDialog {
 public:
  SortOrderDialog(wxWindow *parent, const Language &language, ThorData *data);

 private:
  void OnSortOptionList(wxCommandEvent &event);
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);
  void RedrawList();

  ThorData *const data;
  wxListBox *list;
  SortOrderEditor editor;
};
