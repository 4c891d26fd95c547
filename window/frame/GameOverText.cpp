// The announcement at the end of a game.
#include "window/frame/GameOverText.h"

#include "model/OthelloBoard.h"
#include "model/OthelloClock.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

constexpr int SQUARES = 64;
// What a loss on time counts as when the loser was ahead or level on the board.
constexpr int TIME_LOSS_WINNER = 33;
constexpr int TIME_LOSS_LOSER = 31;

struct Result {
  int black;
  int white;
  bool onTime;
};

// The board's count, overruled by the clock: a side whose flag fell first loses on time, 64 - 0
// once it ran out of its extension as well, 31 - 33 when it led or drew on the board, and on the
// board when it was behind anyway (unless the other side also ran out of its extension).
Result Score(const OthelloBoard &board, const OthelloClock &clock) {
  Result result{board.GetNumberOfBlackDiscs(), board.GetNumberOfWhiteDiscs(), false};
  if (!clock.IsActive())
    return result;
  if (clock.BlackTimedOutFirst()) {
    if (clock.BlackTimedOutAgain())
      return {0, SQUARES, true};
    if (clock.WhiteTimedOutAgain() || result.black >= result.white)
      return {TIME_LOSS_LOSER, TIME_LOSS_WINNER, true};
  } else if (clock.WhiteTimedOutFirst()) {
    if (clock.WhiteTimedOutAgain())
      return {SQUARES, 0, true};
    if (clock.BlackTimedOutAgain() || result.white >= result.black)
      return {TIME_LOSS_WINNER, TIME_LOSS_LOSER, true};
  }
  return result;
}

// The text of the slot with its two "%d" filled in order; a translated text is never used as a
// format.
wxString WithNumbers(const Language &language, int slot, int first, int second) {
  wxString text = language.Text(slot);
  text.Replace("%d", wxString::Format("%d", first), false);
  text.Replace("%d", wxString::Format("%d", second), false);
  return text;
}

// The computer's comment on its margin, from its heaviest win to its heaviest loss.
int CommentSlot(int margin) {
  if (margin == SQUARES)
    return TXT_COMMENT_EASIER_OPPONENT;
  if (margin >= 48)
    return TXT_COMMENT_KEEP_TRYING;
  if (margin >= 0)
    return TXT_COMMENT_GOOD_GAME;
  if (margin >= -47)
    return TXT_COMMENT_WELL_PLAYED;
  if (margin > -SQUARES)
    return TXT_COMMENT_CRUSHED_ME;
  return TXT_COMMENT_OWN_SIZE;
}

}  // namespace

wxString GameOverText(const Language &language, const OthelloBoard &board,
                      const OthelloClock &clock, PlayerType black, PlayerType white) {
  Result result = Score(board, clock);
  wxString text;
  if (result.black > result.white) {
    result.black = SQUARES - result.white;
    text = WithNumbers(language, result.onTime ? TXT_BLACK_WINS_ON_TIME : TXT_BLACK_WINS,
                       result.black, result.white);
  } else if (result.white > result.black) {
    result.white = SQUARES - result.black;
    text = WithNumbers(language, result.onTime ? TXT_WHITE_WINS_ON_TIME : TXT_WHITE_WINS,
                       result.white, result.black);
  } else {
    text = language.Text(TXT_GAME_DRAWN);
    result.black = result.white = SQUARES / 2;
  }
  text += "\n\n";
  if (black == HUMAN_PLAYER && white == HUMAN_PLAYER)
    return text;
  const int computerMargin =
      black == COMPUTER_PLAYER ? result.black - result.white : result.white - result.black;
  return text + language.Text(CommentSlot(computerMargin));
}
