// The common part of the player and tournament selection dialogs: on the left the names
// selected, on the right every name that contains the pattern typed below it; names move between
// them with Add, Add all, Delete and Delete all or by double clicks. The dialog edits its own copy
// of the selection and hands it to the database on OK.
#pragma once

#include <functional>

#include "window/dialogs/ModalDialog.h"
#include "window/dialogs/NameSelection.h"

class wxListBox;
class wxTextCtrl;

// The working copy of count names and their flags, read through the database's getters.
NameSelection ReadNameSelection(int count, const std::function<wxString(int)> &name,
                                const std::function<void(bool *)> &selection);

class NameSelectionDialog : public ModalDialog {
 protected:
  // The dialog's texts, by slot, and the most characters a name of its database has.
  struct Texts {
    int title;
    int selectedLabel;
    int completeLabel;
    int longestName;
  };

  // Builds the two lists and the buttons that move names between them, with the border around
  // each control (in pixels at the standard resolution); the derived dialog then calls
  // FinishWith.
  NameSelectionDialog(wxWindow *parent, const Language &language, const Texts &texts,
                      NameSelection selection, int borderDip);
  // Adds the controls of the derived dialog (none when null), left-aligned, and the OK row, and
  // lays out.
  void FinishWith(wxSizer *extra);
  // The border around each control, in pixels.
  int Border() const { return borderPixels; }
  // Hands the database the selection OK was pressed with: one flag per name, in the database's
  // order.
  virtual void Store(const bool *selection) = 0;

 private:
  void OnAdd(wxCommandEvent &event);
  void OnAddAll(wxCommandEvent &event);
  void OnDelete(wxCommandEvent &event);
  void OnDeleteAll(wxCommandEvent &event);
  void OnPatternChange(wxCommandEvent &event);
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);
  void DisplaySelectionList();
  void DisplayCompleteList();

  NameSelection names;
  const int borderPixels;
  wxListBox *selectedList;
  wxListBox *completeList;
  wxTextCtrl *patternField;
  wxBoxSizer *outer;
};
