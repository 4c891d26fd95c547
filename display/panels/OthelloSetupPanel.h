// The side panel with which the user sets up a position: disc type, side to move, a named opening,
// and Clear, OK and Cancel. Clicks on the board reach it through the main window.
#pragma once

#include <wx/gdicmn.h>

#include "display/panels/Panel.h"
#include "display/panels/PositionSetup.h"

class Language;
class SetupPanelOwner;
class TextField;
class wxButton;
class wxComboBox;
class wxRadioButton;
class wxStaticBoxSizer;

class OthelloSetupPanel : public Panel {
 public:
  OthelloSetupPanel(wxWindow *parent, SetupPanelOwner *window, wxPoint position);

  // Relabels every control; the opening list, its selection and the board stay.
  void SetLanguage(const Language *language);
  void SetBoard(const OthelloBoard &board);
  // Puts the chosen disc type on the square (a board click) and makes the square after it current.
  void SetPiece(SquareType square);
  // The keys B, W and space: choose the disc type and put it on the current square.
  void SetBlack();
  void SetWhite();
  void SetEmpty();
  void SetColor(ColorType color);
  // Starts a set-up: the start position, black to move, black discs from a1 on, no opening.
  void Reset();

  const PositionSetup &GetSetup() const { return setup; }
  // The size its controls need in the current language, at least the panel's first size.
  wxSize GetFittingSize() const { return fittingSize; }

 private:
  void CreateControls();
  void LayOut();
  // Takes the size the labels need after they change.
  void FitToControls();
  void SetTexts();
  void BuildOpeningList();
  // Chooses the disc type and checks its button.
  void ChooseDiscType(PieceType type);
  void PutPiece(PieceType type);
  void BoardChanged();
  void ColorChanged();
  // Shows that the last change dropped the opening chosen before it, if it did.
  void ResetOpeningList(bool hadOpening);

  // "setup" and every control's id and place on the screen, and "disctype" and the id of the
  // disc-type button checked, for a program that drives the panel from outside.
  void ReportControls() const;
  void ReportDiscType() const;

  void OnPaint(wxPaintEvent &event);
  void OnClearButton(wxCommandEvent &event);
  void OnOKButton(wxCommandEvent &event);
  void OnCancelButton(wxCommandEvent &event);
  void OnOpeningList(wxCommandEvent &event);
  void OnTypeGroup(wxCommandEvent &event);
  void OnMoveGroup(wxCommandEvent &event);

  const Language *language;
  SetupPanelOwner *window;
  PositionSetup setup;
  TextField *openingLabel;
  wxStaticBoxSizer *discTypeBox;
  wxStaticBoxSizer *sideToMoveBox;
  wxComboBox *openingChoice;
  wxRadioButton *blackDiscButton;
  wxRadioButton *whiteDiscButton;
  wxRadioButton *eraseButton;
  wxRadioButton *blackToMoveButton;
  wxRadioButton *whiteToMoveButton;
  wxButton *clearButton;
  wxButton *okButton;
  wxButton *cancelButton;
  wxSize fittingSize;
};
