// The side panel with which the user sets up a position.
#include "display/panels/OthelloSetupPanel.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "display/AutomationReport.h"
#include "display/panels/Font.h"
#include "display/panels/PanelIds.h"
#include "display/panels/SetupPanelOwner.h"
#include "display/panels/TextField.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// The panel's size, unless its controls need more.
const wxSize PANEL_SIZE(200, 450);
// The space around each item of the column, and around each radio button inside its box, in DIP.
constexpr int ITEM_BORDER = 10;
constexpr int BUTTON_BORDER = 5;

}  // namespace

OthelloSetupPanel::OthelloSetupPanel(wxWindow *parent, SetupPanelOwner *window_, wxPoint position)
    : Panel(parent, ID_SETUP_PANEL, position, PANEL_SIZE,
            wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, "panel"),
      language(window_->GetLanguage()),
      window(window_) {
  // This order is required. Controls are created, labelled, and the openings listed before LayOut,
  // so FitToControls measures labelled controls. The event bindings come last.
  CreateControls();
  SetTexts();
  BuildOpeningList();
  // Setting the value here sends no radio event, so the set-up's own defaults are not touched.
  blackToMoveButton->SetValue(true);
  blackDiscButton->SetValue(true);
  LayOut();

  Bind(wxEVT_PAINT, &OthelloSetupPanel::OnPaint, this);
  Bind(wxEVT_BUTTON, &OthelloSetupPanel::OnClearButton, this, ID_SETUP_CLEAR);
  Bind(wxEVT_BUTTON, &OthelloSetupPanel::OnOKButton, this, ID_SETUP_OK);
  Bind(wxEVT_BUTTON, &OthelloSetupPanel::OnCancelButton, this, ID_SETUP_CANCEL);
  Bind(wxEVT_COMBOBOX, &OthelloSetupPanel::OnOpeningList, this, ID_SETUP_OPENING);
  // Binding by id range means the three disc buttons need ids within this range, and the two side
  // buttons likewise within theirs.
  Bind(wxEVT_RADIOBUTTON, &OthelloSetupPanel::OnTypeGroup, this, ID_SETUP_BLACK_DISC,
       ID_SETUP_ERASE_DISC);
  Bind(wxEVT_RADIOBUTTON, &OthelloSetupPanel::OnMoveGroup, this, ID_SETUP_BLACK_TO_MOVE,
       ID_SETUP_WHITE_TO_MOVE);
}

void OthelloSetupPanel::CreateControls() {
  openingLabel =
      new TextField(this, wxString(), wxDefaultPosition,
                    Font(11, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
  // Being read-only, the box can only choose listed openings.
  openingChoice = new wxComboBox(this, ID_SETUP_OPENING, wxString(), wxDefaultPosition,
                                 wxDefaultSize, 0, nullptr, wxCB_READONLY);
  discTypeBox =
      new wxStaticBoxSizer(new wxStaticBox(this, ID_SETUP_DISC_TYPE_BOX, wxString()), wxVERTICAL);
  wxStaticBox *discTypes = discTypeBox->GetStaticBox();
  // wxRB_GROUP starts a new group, so the disc buttons and the side buttons are selected
  // independently.
  blackDiscButton = new wxRadioButton(discTypes, ID_SETUP_BLACK_DISC, wxString(), wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP);
  whiteDiscButton = new wxRadioButton(discTypes, ID_SETUP_WHITE_DISC, wxString());
  eraseButton = new wxRadioButton(discTypes, ID_SETUP_ERASE_DISC, wxString());
  sideToMoveBox = new wxStaticBoxSizer(new wxStaticBox(this, ID_SETUP_SIDE_TO_MOVE_BOX, wxString()),
                                       wxVERTICAL);
  wxStaticBox *sides = sideToMoveBox->GetStaticBox();
  blackToMoveButton = new wxRadioButton(sides, ID_SETUP_BLACK_TO_MOVE, wxString(),
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  whiteToMoveButton = new wxRadioButton(sides, ID_SETUP_WHITE_TO_MOVE, wxString());
  clearButton = new wxButton(this, ID_SETUP_CLEAR, wxString());
  okButton = new wxButton(this, ID_SETUP_OK, wxString());
  cancelButton = new wxButton(this, ID_SETUP_CANCEL, wxString());
}

void OthelloSetupPanel::LayOut() {
  const wxSizerFlags button = wxSizerFlags().Expand().Border(wxALL, FromDIP(BUTTON_BORDER));
  // Each static-box sizer gets its radio buttons once, here; a second call would add them again.
  for (wxRadioButton *radio : {blackDiscButton, whiteDiscButton, eraseButton})
    discTypeBox->Add(radio, button);
  for (wxRadioButton *radio : {blackToMoveButton, whiteToMoveButton})
    sideToMoveBox->Add(radio, button);

  auto *column = new wxBoxSizer(wxVERTICAL);
  const wxSizerFlags item = wxSizerFlags().Border(wxALL, FromDIP(ITEM_BORDER)).CenterHorizontal();
  column->Add(openingLabel, item);
  column->Add(openingChoice, item);
  column->Add(discTypeBox, item);
  column->Add(sideToMoveBox, item);
  for (wxButton *command : {clearButton, okButton, cancelButton})
    column->Add(command, item);
  SetSizer(column);
  FitToControls();
}

void OthelloSetupPanel::FitToControls() {
  // The labels of every language fit: the panel needs more than its first size where they do.
  fittingSize = GetSizer()->GetMinSize();
  fittingSize.IncTo(FromDIP(PANEL_SIZE));
  SetMinSize(fittingSize);
  wxSize size = GetSize();
  // The current size only grows, so switching to shorter labels never shrinks the panel.
  size.IncTo(fittingSize);
  SetSize(size);
  Layout();
}

void OthelloSetupPanel::SetTexts() {
  auto text = [this](int slot) { return language->Text(slot); };
  openingLabel->SetText(text(TXT_PREDEFINED_OPENING));
  discTypeBox->GetStaticBox()->SetLabel(text(TXT_DISC_TYPE));
  blackDiscButton->SetLabel(text(TXT_BLACK_DISC));
  whiteDiscButton->SetLabel(text(TXT_WHITE_DISC));
  eraseButton->SetLabel(text(TXT_ERASE_DISC));
  sideToMoveBox->GetStaticBox()->SetLabel(text(TXT_SIDE_TO_MOVE));
  blackToMoveButton->SetLabel(text(TXT_BLACK_PLAYER));
  whiteToMoveButton->SetLabel(text(TXT_WHITE_PLAYER));
  clearButton->SetLabel(text(TXT_CLEAR));
  okButton->SetLabel(text(TXT_OK));
  cancelButton->SetLabel(text(TXT_CANCEL));
}

void OthelloSetupPanel::BuildOpeningList() {
  for (const std::string &name : OpeningChoices())
    openingChoice->Append(wxString::FromUTF8(name));
  // Entry 0 is what OnOpeningList and ResetOpeningList treat as having no opening.
  openingChoice->SetSelection(0);
}

void OthelloSetupPanel::SetLanguage(const Language *language_) {
  language = language_;
  SetTexts();
  FitToControls();
}

void OthelloSetupPanel::SetBoard(const OthelloBoard &board) {
  // This is captured before the change so ResetOpeningList can tell whether the edit dropped a
  // chosen opening.
  const bool hadOpening = setup.IsOpeningChosen();
  setup.SetBoard(board);
  BoardChanged();
  ResetOpeningList(hadOpening);
}

void OthelloSetupPanel::SetPiece(SquareType square) {
  const bool hadOpening = setup.IsOpeningChosen();
  // When nothing changes, the board is not redrawn and the opening is kept.
  if (!setup.SetPiece(square))
    return;
  BoardChanged();
  ResetOpeningList(hadOpening);
}

void OthelloSetupPanel::SetBlack() { PutPiece(BLACK_PIECE); }

void OthelloSetupPanel::SetWhite() { PutPiece(WHITE_PIECE); }

void OthelloSetupPanel::SetEmpty() { PutPiece(EMPTY_PIECE); }

void OthelloSetupPanel::PutPiece(PieceType type) {
  // The disc type is chosen first so that the piece placed on the current square is of that type.
  ChooseDiscType(type);
  SetPiece(setup.GetCurrentSquare());
}

void OthelloSetupPanel::SetColor(ColorType color) {
  const bool hadOpening = setup.IsOpeningChosen();
  setup.SetColor(color);
  ColorChanged();
  ResetOpeningList(hadOpening);
}

void OthelloSetupPanel::Reset() {
  const bool hadOpening = setup.IsOpeningChosen();
  // The side, disc type and board are synced to the controls after the reset, and the opening
  // choice goes last.
  setup.Reset();
  ColorChanged();
  ChooseDiscType(BLACK_PIECE);
  BoardChanged();
  ResetOpeningList(hadOpening);
}

void OthelloSetupPanel::ChooseDiscType(PieceType type) {
  setup.SetDiscType(type);
  (type == BLACK_PIECE   ? blackDiscButton
   : type == WHITE_PIECE ? whiteDiscButton
                         : eraseButton)
      ->SetValue(true);
  ReportDiscType();
}

void OthelloSetupPanel::BoardChanged() { window->UpdateSetupBoardPanel(setup.GetBoard()); }

void OthelloSetupPanel::ColorChanged() {
  (setup.GetSideToMove() == BLACK_COLOR ? blackToMoveButton : whiteToMoveButton)->SetValue(true);
}

void OthelloSetupPanel::ResetOpeningList(bool hadOpening) {
  // The list resets only when an opening was chosen before and is gone now. The box then returns
  // to entry 0 and the window gets an empty name.
  if (!hadOpening || setup.IsOpeningChosen())
    return;
  openingChoice->SetSelection(0);
  window->UpdateOpeningName("");
}

void OthelloSetupPanel::OnPaint(wxPaintEvent &) {
  wxPaintDC dc(this);
  DrawFrame(dc);
  // Once painted, the controls lie where the screen shows them.
  ReportControls();
}

void OthelloSetupPanel::ReportControls() const {
  // Nothing is reported unless reports are wanted and the panel is on screen.
  if (!AutomationReportsWanted() || !IsShownOnScreen())
    return;
  const std::initializer_list<const wxWindow *> controls = {
      openingChoice,     blackDiscButton, whiteDiscButton, eraseButton, blackToMoveButton,
      whiteToMoveButton, clearButton,     okButton,        cancelButton};
  wxString places;
  for (const wxWindow *control : controls) {
    const wxRect area = control->GetScreenRect();
    // Each control adds its id and its screen rectangle as five numbers; Mid(1) drops the leading
    // space.
    places += wxString::Format(" %d %d %d %d %d", control->GetId(), area.x, area.y, area.width,
                               area.height);
  }
  ReportToAutomation("setup", places.Mid(1));
}

void OthelloSetupPanel::ReportDiscType() const {
  // This reports the id of the checked disc button.
  for (const wxRadioButton *button : {blackDiscButton, whiteDiscButton, eraseButton})
    if (button->GetValue())
      ReportToAutomation("disctype", wxString::Format("%d", button->GetId()));
}

void OthelloSetupPanel::OnClearButton(wxCommandEvent &) {
  const bool hadOpening = setup.IsOpeningChosen();
  setup.Clear();
  BoardChanged();
  ResetOpeningList(hadOpening);
}

void OthelloSetupPanel::OnOKButton(wxCommandEvent &) {
  // A copy: the window may start another set-up before it returns.
  const SetupResult result = setup.Result();
  // The c_str pointer stays valid only while result lives, that is, during this call.
  window->CompleteSetup(result.startBoard, result.board, result.startColor, result.sideToMove,
                        result.moves, result.openingName.c_str());
}

void OthelloSetupPanel::OnCancelButton(wxCommandEvent &) {
  // The opening's moves go, and the choice with them: the controller may refuse the Cancel while
  // the book is being worked on, and the set-up then goes on.
  const bool hadOpening = setup.DropOpening();
  ResetOpeningList(hadOpening);
  window->CancelSetup();
}

void OthelloSetupPanel::OnOpeningList(wxCommandEvent &) {
  const int choice = openingChoice->GetSelection();
  // Entry 0, or -1 when nothing is selected, drops any chosen opening.
  if (choice <= 0) {
    const bool hadOpening = setup.DropOpening();
    ResetOpeningList(hadOpening);
    return;
  }
  const std::string name = openingChoice->GetString(choice).utf8_string();
  // If the opening fails to replay, wxCHECK_RET returns before the side, board or name are
  // updated.
  wxCHECK_RET(setup.ChooseOpening(name), "a listed opening does not replay");
  ColorChanged();
  BoardChanged();
  window->UpdateOpeningName(setup.GetOpeningName().c_str());
}

void OthelloSetupPanel::OnTypeGroup(wxCommandEvent &event) {
  const int id = event.GetId();
  setup.SetDiscType(id == ID_SETUP_BLACK_DISC   ? BLACK_PIECE
                    : id == ID_SETUP_WHITE_DISC ? WHITE_PIECE
                                                : EMPTY_PIECE);
  ReportDiscType();
}

void OthelloSetupPanel::OnMoveGroup(wxCommandEvent &event) {
  const ColorType chosen = event.GetId() == ID_SETUP_BLACK_TO_MOVE ? BLACK_COLOR : WHITE_COLOR;
  // Clicking the current side again changes nothing. Otherwise only the side and the opening
  // choice are updated, since the radio button already shows the choice.
  if (chosen == setup.GetSideToMove())
    return;
  const bool hadOpening = setup.IsOpeningChosen();
  setup.SetColor(chosen);
  ResetOpeningList(hadOpening);
}
