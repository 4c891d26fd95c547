// The dialog in which the user enters a game as a transcript: an 8 x 8 grid of squares, each
// holding the number of the move played there. Verify checks it; OK hands back the checked game.
#pragma once

#include <array>
#include <string>

#include "window/dialogs/ModalDialog.h"
#include "window/dialogs/Transcript.h"

class wxTextCtrl;

// Usage:
//   EnterTranscriptDialog dialog(window, language);
//   if (dialog.ShowModal() != 0) program.EnterTextGame(dialog.GetMoves().c_str());
// ShowModal returns 1 after OK with a valid transcript (an invalid one is reported in a warning
// and the dialog stays open) and 0 after Cancel, Escape or the close box.
class EnterTranscriptDialog : public ModalDialog {
 public:
  // Opens with every square empty and the keyboard in A1.
  EnterTranscriptDialog(wxWindow *parent, const Language &language);

  // After ShowModal returned 1: the game as lower-case letter-digit pairs, such as f5d6c3.
  const std::string &GetMoves() const { return moves; }

 private:
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);
  void OnVerify(wxCommandEvent &event);
  // Reduces what was typed into the square to a move number, and moves on once it is complete.
  void OnValueChange(int square);
  // Runs the check; warns and returns false when the transcript is no game.
  bool Verify();

  std::array<wxTextCtrl *, transcript_squares> fields{};
  std::string moves;
};
