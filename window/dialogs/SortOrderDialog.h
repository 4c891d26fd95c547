// The dialog of the order in which the database matches are sorted: the seven sort keys, the most
// important first; double-clicking a key moves it up one line.
#pragma once

#include "window/dialogs/ModalDialog.h"
#include "window/dialogs/SortOrderEditor.h"

class ThorData;
class wxListBox;

// Usage:
//   SortOrderDialog dialog(window, language, data);
//   if (dialog.ShowModal() != 0) data.SetSortOrder(dialog.GetSortOrder().data());
// ShowModal returns 1 after OK with an order that differs from the data's, and 0 after OK with the
// same order, after Cancel, Escape or the close box.
class SortOrderDialog : public ModalDialog {
 public:
  SortOrderDialog(wxWindow *parent, const Language &language, const ThorData &data);

  // The order as the user has arranged it.
  const SortOrder &GetSortOrder() const { return editor.Current(); }

 private:
  void OnSortOptionList(wxCommandEvent &event);
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);
  void RedrawList();

  wxListBox *list;
  SortOrderEditor editor;
};
