// The dialog in which the user chooses the opening the engine must follow.
#include "window/dialogs/OpeningSelectionDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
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
  // A choice offers only its entries; it is widened to show the longest name whole.
  choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, entries);
  choice->SetMinSize(wxSize(FromDIP(choice_width), -1));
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
