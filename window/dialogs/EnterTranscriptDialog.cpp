// The dialog in which the user enters a game as a transcript.
#include "window/dialogs/EnterTranscriptDialog.h"

#include <algorithm>
#include <utility>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "display/panels/Font.h"
#include "display/panels/ScreenFittedText.h"
#include "model/BoundedText.h"
#include "model/ErrorReport.h"
#include "texts/TextSlot.h"

namespace {

constexpr int heading_border = 5;
constexpr int cell_border = 5;
// The cell size is in device-independent pixels, scaled by FromDIP.
constexpr int cell_size = 30;
constexpr int button_border = 5;
constexpr int outer_border = 10;

}  // namespace

EnterTranscriptDialog::EnterTranscriptDialog(wxWindow *parent, const Language &language,
                                             char *buffer_, int size_)
    : ModalDialog(parent, language, TXT_ENTER_TRANSCRIPT_CAPTION), buffer(buffer_), size(size_) {
  const Font headingFont(11, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  // A 9 x 9 grid: the first row holds a blank corner, then the letters A to H; each later row
  // holds its digit, then eight cells. The sizer fills row by row, so the order of the Add calls
  // fixes where each item lands.
  auto *grid = new wxGridSizer(9, 9, 0, 0);
  grid->AddSpacer(0);
  for (int column = 0; column < 8; column++)
    grid->Add(CreateLabel(wxString(wxUniChar('A' + column)), headingFont),
              wxSizerFlags().CentreHorizontal().Bottom().Border(wxALL, Pixels(heading_border)));
  // The row label goes in before the square in column 0, keeping every row at nine items.
  for (int square = 0; square < transcript_squares; square++) {
    if (SquareColumn(square) == 0)
      grid->Add(CreateLabel(wxString(wxUniChar('1' + SquareRow(square))), headingFont),
                wxSizerFlags().CentreVertical().Right().Border(wxALL, Pixels(heading_border)));
    // A centre square gets an empty spacer instead of a field, so its entry in fields stays null,
    // and Verify skips it.
    if (IsCentreSquare(square)) {
      grid->AddSpacer(0);
      continue;
    }
    fields[square] = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    FromDIP(wxSize(cell_size, cell_size)));
    // Wide enough for two digits inside the theme's padding, which can exceed the cell.
    const wxSize twoDigits =
        fields[square]->GetSizeFromTextSize(fields[square]->GetTextExtent("00"));
    fields[square]->SetMinSize(
        wxSize(std::max(FromDIP(cell_size), twoDigits.x), FromDIP(cell_size)));
    // The lambda captures the square's index, so one handler serves every field.
    fields[square]->Bind(wxEVT_TEXT, [this, square](wxCommandEvent &) { OnValueChange(square); });
    grid->Add(fields[square], wxSizerFlags().Centre().Border(wxALL, Pixels(cell_border)));
  }

  auto *verify = new wxButton(this, wxID_ANY, Text(TXT_VERIFY));
  auto *buttons = new wxBoxSizer(wxHORIZONTAL);
  for (wxButton *button : {CreateOkButton(), CreateCancelButton(), verify})
    buttons->Add(button, wxSizerFlags().Centre().Border(wxALL, Pixels(button_border)));
  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, wxSizerFlags().Centre().Border(wxALL, Pixels(outer_border)));
  column->Add(buttons, wxSizerFlags().Centre().Border(wxALL, Pixels(outer_border)));
  FinishLayout(column);
  fields[0]->SetFocus();

  // OK and Cancel have their own handlers, so OK can refuse an invalid transcript and keep the
  // dialog open.
  Bind(wxEVT_BUTTON, &EnterTranscriptDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &EnterTranscriptDialog::OnCancel, this, wxID_CANCEL);
  verify->Bind(wxEVT_BUTTON, &EnterTranscriptDialog::OnVerify, this);
}

bool EnterTranscriptDialog::Verify() {
  // Empty fields and centre squares give empty texts. CheckTranscript judges the whole grid and
  // returns either the moves or a problem worded in the user's language.
  TranscriptTexts texts;
  for (int square = 0; square < transcript_squares; square++)
    if (fields[square] != nullptr)
      texts[square] = fields[square]->GetValue();
  TranscriptVerdict verdict = CheckTranscript(texts, GetLanguage());
  if (!verdict.valid) {
    warning_message("%s", verdict.problem.utf8_str().data());
    return false;
  }
  // moves is replaced only after a valid check.
  moves = std::move(verdict.moves);
  return true;
}

void EnterTranscriptDialog::OnVerify(wxCommandEvent &) {
  // Verify has already warned about an invalid transcript; only a valid one gets this
  // confirmation, and the dialog stays open either way.
  if (Verify())
    ShowMessageBox(Text(TXT_TRANSCRIPT_VALID), "Gvorna: " + Text(TXT_GAME_VERIFICATION),
                   wxOK | wxICON_INFORMATION, this);
}

void EnterTranscriptDialog::OnOK(wxCommandEvent &) {
  if (!Verify())
    return;
  // The moves come from the Verify just run, never from an earlier check.
  CopyBoundedText(buffer, size, moves.c_str());
  // The code is 1 rather than wxID_OK, because callers test ShowModal's result against zero.
  EndModal(1);
}

void EnterTranscriptDialog::OnCancel(wxCommandEvent &) { EndModal(0); }

void EnterTranscriptDialog::OnValueChange(int square) {
  wxTextCtrl *field = fields[square];
  // ReduceSquareEntry turns whatever was typed or pasted into the text the square may hold, and
  // tells whether that move number is complete.
  const SquareEntry entry = ReduceSquareEntry(field->GetValue());
  // ChangeValue raises no change event, so the reduction cannot feed itself.
  if (entry.text != field->GetValue()) {
    field->ChangeValue(entry.text);
    field->SetInsertionPointEnd();
  }
  if (entry.complete)
    fields[NextTranscriptSquare(square)]->SetFocus();
}
