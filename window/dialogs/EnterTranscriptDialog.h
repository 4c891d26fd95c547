// The dialog in which the user enters a game as a transcript: an 8 x 8 grid of squares, each
// holding the number of the move played there. Verify checks it; OK hands back the checked game.
#pragma once

#include <array>

#include "window/dialogs/ModalDialog.h"
#include "window/dialogs/Transcript.h"

class wxTextCtrl;

// Usage:
//   char moves[transcript_move_text_size];
//   EnterTranscriptDialog dialog(window, language, moves, sizeof moves);
//   if (dialog.ShowModal() != 0) program.EnterTextGame(moves);
// ShowModal returns 1 after OK with a valid transcript (an invalid one is reported in a warning
// and the dialog stays open) and 0 after Cancel, Escape or the close box.
class EnterTranscriptDialog : public ModalDialog {
 public:
  // Opens with every square empty and the keyboard in A1. OK with a valid transcript stores the
  // game in the buffer as lower-case letter-digit pairs, such as f5d6c3: at most size - 1 bytes
  // and a terminating zero. Cancel leaves the buffer alone.
  EnterTranscriptDialog(wxWindow *parent, const Language &language, char *buffer, int size);

 private:
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);
  void OnVerify(wxCommandEvent &event);
  // Reduces what was typed into the square to a move number, and moves on once it is complete.
  void OnValueChange(int square);
  // Runs the check; warns and returns false when the transcript is no game. The game checked is
  // kept for OK.
  bool Verify();

  std::array<wxTextCtrl *, transcript_squares> fields{};
  std::string moves;
  char *const buffer;
  const int size;
};
