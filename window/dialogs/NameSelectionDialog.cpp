// The common part of the player and tournament selection dialogs.
#include "window/dialogs/NameSelectionDialog.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "display/panels/Font.h"
#include "texts/TextSlot.h"

namespace {

// Sizes are in pixels at standard resolution and are scaled with FromDIP.
constexpr int list_width = 190;
constexpr int selected_list_height = 200;
constexpr int complete_list_height = 160;
constexpr int pattern_width = 110;
// Beside the text of a list's lines: their indent and the scroll bar.
constexpr int name_margin = 40;

// Refills a list in one step: with thousands of names, line by line would be slow to watch.
void Refill(wxListBox *list, const wxArrayString &lines) {
  // Freezing stops the list from repainting until every line has been set.
  list->Freeze();
  list->Set(lines);
  list->Thaw();
}

}  // namespace

// Reads every name first, then lets the getter fill a flag array; make_unique value-initialises
// that array to false, so any flag the getter skips stays unselected. A count of zero gives an
// empty selection.
NameSelection ReadNameSelection(int count, const std::function<wxString(int)> &name,
                                const std::function<void(bool *)> &selection) {
  std::vector<wxString> names;
  names.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; i++)
    names.push_back(name(i));
  const auto flags = std::make_unique<bool[]>(static_cast<std::size_t>(count));
  selection(flags.get());
  return NameSelection(names, std::vector<bool>(flags.get(), flags.get() + count));
}

// The border is converted to pixels once here and is used by every control and by the OK row.
NameSelectionDialog::NameSelectionDialog(wxWindow *parent, const Language &language,
                                         const Texts &texts, NameSelection selection, int borderDip)
    : ModalDialog(parent, language, texts.title),
      names(std::move(selection)),
      borderPixels(FromDIP(borderDip)) {
  const Font font(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  // Each control gets the border on every edge.
  const wxSizerFlags around = wxSizerFlags().Border(wxALL, borderPixels);
  selectedList = new wxListBox(this, wxID_ANY, wxDefaultPosition,
                               FromDIP(wxSize(list_width, selected_list_height)));
  completeList = new wxListBox(this, wxID_ANY, wxDefaultPosition,
                               FromDIP(wxSize(list_width, complete_list_height)));
  // Wide enough for the longest name a database holds, beside its scroll bar.
  const int listWidth = std::max(
      FromDIP(list_width), selectedList->GetCharWidth() * texts.longestName + FromDIP(name_margin));
  // Only the width is raised; each list keeps the height it was created with.
  for (wxListBox *list : {selectedList, completeList})
    list->SetMinSize(wxSize(listWidth, list->GetSize().y));
  patternField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxSize(FromDIP(pattern_width), -1));

  auto *selectedColumn = new wxBoxSizer(wxVERTICAL);
  selectedColumn->Add(CreateLabel(Text(texts.selectedLabel), font), around);
  selectedColumn->Add(selectedList, around);
  auto *patternRow = new wxBoxSizer(wxHORIZONTAL);
  patternRow->Add(CreateLabel(Text(TXT_PATTERN_LABEL), font),
                  wxSizerFlags(around).CentreVertical());
  patternRow->Add(patternField, wxSizerFlags(around).CentreVertical());
  auto *completeColumn = new wxBoxSizer(wxVERTICAL);
  completeColumn->Add(CreateLabel(Text(texts.completeLabel), font), around);
  completeColumn->Add(completeList, around);
  // The pattern row sits below the complete list, inside the right column.
  completeColumn->Add(patternRow);
  auto *listsRow = new wxBoxSizer(wxHORIZONTAL);
  listsRow->Add(selectedColumn);
  listsRow->Add(completeColumn);

  auto *deleteButton = new wxButton(this, wxID_ANY, Text(TXT_DELETE));
  auto *deleteAllButton = new wxButton(this, wxID_ANY, Text(TXT_DELETE_ALL));
  auto *addButton = new wxButton(this, wxID_ANY, Text(TXT_ADD));
  auto *addAllButton = new wxButton(this, wxID_ANY, Text(TXT_ADD_ALL));
  auto *buttonsRow = new wxBoxSizer(wxHORIZONTAL);
  for (wxButton *button : {deleteButton, deleteAllButton, addButton, addAllButton})
    buttonsRow->Add(button, around);

  // outer is kept so that FinishWith can add the derived dialog's controls and the OK row below
  // the buttons.
  outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(listsRow, wxSizerFlags().Centre());
  outer->Add(buttonsRow, wxSizerFlags().Centre());

  // Fills the lists with the initial selection and with every name, since no pattern has been set
  // yet.
  DisplaySelectionList();
  DisplayCompleteList();

  completeList->Bind(wxEVT_LISTBOX_DCLICK, &NameSelectionDialog::OnAdd, this);
  selectedList->Bind(wxEVT_LISTBOX_DCLICK, &NameSelectionDialog::OnDelete, this);
  deleteButton->Bind(wxEVT_BUTTON, &NameSelectionDialog::OnDelete, this);
  deleteAllButton->Bind(wxEVT_BUTTON, &NameSelectionDialog::OnDeleteAll, this);
  addButton->Bind(wxEVT_BUTTON, &NameSelectionDialog::OnAdd, this);
  addAllButton->Bind(wxEVT_BUTTON, &NameSelectionDialog::OnAddAll, this);
  patternField->Bind(wxEVT_TEXT, &NameSelectionDialog::OnPatternChange, this);
  // The OK and Cancel buttons are created later, in FinishWith; their clicks still reach these
  // handlers because button events travel up to the dialog, where they are matched by id.
  Bind(wxEVT_BUTTON, &NameSelectionDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &NameSelectionDialog::OnCancel, this, wxID_CANCEL);
}

// Must run once, after the derived dialog's controls exist; extra is added with default flags, so
// it sits at the left.
void NameSelectionDialog::FinishWith(wxSizer *extra) {
  if (extra != nullptr)
    outer->Add(extra);
  outer->Add(CreateOkCancelRow(borderPixels), wxSizerFlags().Centre());
  FinishLayout(outer);
  // Focus goes to the pattern field, so typing filters the list straight away.
  patternField->SetFocus();
}

void NameSelectionDialog::DisplaySelectionList() { Refill(selectedList, names.SelectedLines()); }

void NameSelectionDialog::DisplayCompleteList() { Refill(completeList, names.MatchingLines()); }

void NameSelectionDialog::OnDelete(wxCommandEvent &) {
  // When no line is chosen, GetSelection gives wxNOT_FOUND (-1), which Delete rejects, so nothing
  // is removed.
  const int line = selectedList->GetSelection();
  // Only that one line is removed from the list, mirroring the single erase in NameSelection.
  if (names.Delete(line))
    selectedList->Delete(static_cast<unsigned>(line));
}

void NameSelectionDialog::OnDeleteAll(wxCommandEvent &) {
  if (names.DeleteAll())
    DisplaySelectionList();
}

void NameSelectionDialog::OnAdd(wxCommandEvent &) {
  // The whole selected list is refilled because the added name takes its sorted place; the
  // complete list does not change.
  if (names.Add(completeList->GetSelection()))
    DisplaySelectionList();
}

void NameSelectionDialog::OnAddAll(wxCommandEvent &) {
  if (names.AddAll())
    DisplaySelectionList();
}

void NameSelectionDialog::OnPatternChange(wxCommandEvent &) {
  // Every keystroke filters again and refills the complete list; the selection is not touched.
  names.SetPattern(patternField->GetValue());
  DisplayCompleteList();
}

void NameSelectionDialog::OnOK(wxCommandEvent &) {
  // The flag array is destroyed at the end of this statement, so Store must copy whatever it needs
  // during the call.
  Store(names.Flags().get());
  EndModal(1);
}

// Ends without calling Store, so the database keeps its previous selection.
void NameSelectionDialog::OnCancel(wxCommandEvent &) { EndModal(0); }
