// The dialog in which the user chooses the opening the engine must follow.
#include "window/dialogs/OpeningSelectionDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>

#include "texts/TextSlot.h"
#include "window/dialogs/OpeningChoices.h"

namespace {

constexpr int choice_width = 200;

}  // namespace

OpeningSelectionDialog::OpeningSelectionDialog(wxWindow *parent, const Language &language,
                                               const OthelloGame *game, std::string &result_)
    : ModalDialog(parent, language, TXT_SPECIFY_OPENING_CAPTION), result(result_) {
  wxArrayString entries;
  for (const std::string &name : SortedOpeningNames())
    entries.push_back(wxString::FromUTF8(name));
  namedCount = static_cast<int>(entries.size());
  if (OffersCurrentOpening(*game)) {
    currentOpening = CurrentOpeningMoves(*game);
    entries.push_back(Text(TXT_CURRENT_OPENING));
  }
  // Read-only: only the listed openings can be chosen. Wider than its usual width only where the
  // theme's padding and arrow would cut the longest name.
  choice = new wxComboBox(this, wxID_ANY, entries[0], wxDefaultPosition, wxDefaultSize, entries,
                          wxCB_READONLY);
  choice->SetMinSize(wxSize(std::max(FromDIP(choice_width), choice->GetBestSize().x), -1));
  choice->SetSelection(0);

  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(choice, wxSizerFlags().Border(wxALL, Pixels(DIALOG_BORDER)));
  column->Add(CreateOkCancelRow(Pixels(DIALOG_BORDER)), wxSizerFlags().Centre());
  FinishLayout(column);

  Bind(wxEVT_BUTTON, &OpeningSelectionDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &OpeningSelectionDialog::OnCancel, this, wxID_CANCEL);
}

void OpeningSelectionDialog::OnOK(wxCommandEvent &) {
  const int chosen = choice->GetSelection();
  if (chosen >= namedCount) {
    result = currentOpening;
  } else {
    result = OpeningSequence(choice->GetString(chosen).utf8_string());
    // Every entry but the game's own is a name of the table.
    wxASSERT(!result.empty());
  }
  EndModal(1);
}

void OpeningSelectionDialog::OnCancel(wxCommandEvent &) { EndModal(0); }
