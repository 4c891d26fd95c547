// The end-of-game announcement: the result with the empty squares and time-outs, and the
// computer's comment on its margin.
#include "window/frame/GameOverText.h"

#include <gtest/gtest.h>

#include "model/OthelloBoard.h"
#include "model/OthelloClock.h"
#include "texts/English.h"
#include "texts/Francais.h"

namespace {

// A board with the given numbers of black and white discs, the rest empty.
OthelloBoard BoardWith(int black, int white) {
  // Fills cells in order, 0 to 63, turning cell n into the 1-based square (n / 8 + 1, n % 8 + 1);
  // e.g. BoardWith(40, 20) gives 40 black, 20 white and 4 empty squares. black + white must not
  // exceed 64.
  OthelloBoard board;
  for (int cell = 0; cell < 64; cell++) {
    const PieceType piece = cell < black ? BLACK_PIECE : cell < black + white ? WHITE_PIECE : EMPTY_PIECE;
    board.SetPiece(piece, SquareType(cell / 8 + 1, cell % 8 + 1));
  }
  return board;
}

// BLACK_FIRST_BOTH_AGAIN_WHITE is black's first time-out followed by white's repeated one, without
// white's first-time-out flag.
enum TimeOut { NO_TIME_OUT, BLACK_OUT, BLACK_OUT_AGAIN, WHITE_OUT, WHITE_OUT_AGAIN, BLACK_FIRST_BOTH_AGAIN_WHITE };

OthelloClock ClockWith(TimeOut timeOut) {
  OthelloClock clock;
  _TimeStruct state{};
  state.blackAllowance = state.whiteAllowance = 300;
  // The clock is marked active only when some side has timed out, so NO_TIME_OUT leaves it
  // inactive.
  state.active = timeOut != NO_TIME_OUT;
  switch (timeOut) {
    // The fallthrough makes each repeated time-out also set that side's timed-out and
    // first-time-out flags.
    case BLACK_OUT_AGAIN: state.blackTimedOutAgain = true; [[fallthrough]];
    case BLACK_OUT: state.blackTimedOut = state.blackTimedOutFirst = true; break;
    case WHITE_OUT_AGAIN: state.whiteTimedOutAgain = true; [[fallthrough]];
    case WHITE_OUT: state.whiteTimedOut = state.whiteTimedOutFirst = true; break;
    case BLACK_FIRST_BOTH_AGAIN_WHITE:
      state.blackTimedOut = state.blackTimedOutFirst = true;
      state.whiteTimedOut = state.whiteTimedOutAgain = true;
      break;
    case NO_TIME_OUT: break;
  }
  clock.ResetClock(&state);
  return clock;
}

struct AnnouncementCase {
  const char *name;
  int black, white;
  TimeOut timeOut;
  PlayerType blackPlayer, whitePlayer;
  const char *text;
};

TEST(GameOverTextTest, ResultAndComment) {
  const PlayerType H = HUMAN_PLAYER, C = COMPUTER_PLAYER;
  // In these cases the empties go to the winner (40 - 20 leaves 4, so 44 - 20). A first time-out
  // by a side ahead or level gives the other side 33 - 31, while a side already behind keeps its
  // count (29 - 35). A second time-out gives 64 - 0. The comment depends on the computer's margin:
  // 64 - 0 either way has its own line, as does a computer losing or winning by 48, while a loss
  // by 46 gets plain praise. Two humans get no comment.
  const AnnouncementCase cases[] = {
      {"empties go to the winner", 40, 20, NO_TIME_OUT, H, C, "Black wins 44 - 20.\n\nWell played!"},
      {"draw", 32, 32, NO_TIME_OUT, H, C, "The game is a draw.\n\nGood game."},
      {"drawn count with empties", 30, 30, NO_TIME_OUT, C, H, "The game is a draw.\n\nGood game."},
      {"two humans: no comment", 40, 20, NO_TIME_OUT, H, H, "Black wins 44 - 20.\n\n"},
      {"white wins", 20, 44, NO_TIME_OUT, H, C, "White wins 44 - 20.\n\nGood game."},
      {"black's flag falls while ahead", 35, 29, BLACK_OUT, H, C, "White wins on time 33 - 31.\n\nGood game."},
      {"black's flag falls while behind", 29, 35, BLACK_OUT, H, C, "White wins 35 - 29.\n\nGood game."},
      {"black's second time-out", 40, 20, BLACK_OUT_AGAIN, H, C,
       "White wins on time 64 - 0.\n\nPerhaps you should look for an easier opponent."},
      {"white's flag falls while level", 30, 30, WHITE_OUT, C, H, "Black wins on time 33 - 31.\n\nGood game."},
      {"white's second time-out", 10, 50, WHITE_OUT_AGAIN, H, C,
       "Black wins on time 64 - 0.\n\nHey! Kick on somebody your own size!"},
      {"black first, white out again", 20, 40, BLACK_FIRST_BOTH_AGAIN_WHITE, H, C,
       "White wins on time 33 - 31.\n\nGood game."},
      {"computer wins 64 - 0", 0, 64, NO_TIME_OUT, H, C,
       "White wins 64 - 0.\n\nPerhaps you should look for an easier opponent."},
      {"human wins 64 - 0", 64, 0, NO_TIME_OUT, H, C, "Black wins 64 - 0.\n\nHey! Kick on somebody your own size!"},
      {"computer loses by 48", 56, 8, NO_TIME_OUT, H, C, "Black wins 56 - 8.\n\nWell played, you really crushed me!"},
      {"computer wins by 48", 56, 8, NO_TIME_OUT, C, H,
       "Black wins 56 - 8.\n\nKeep trying, you'll get the hang of it."},
      {"computer loses by 46", 55, 9, NO_TIME_OUT, H, C, "Black wins 55 - 9.\n\nWell played!"},
      {"computer against itself: black's margin", 20, 40, NO_TIME_OUT, C, C, "White wins 44 - 20.\n\nWell played!"},
  };
  const English english;
  for (const AnnouncementCase &c : cases) {
    const wxString text =
        GameOverText(english, BoardWith(c.black, c.white), ClockWith(c.timeOut), c.blackPlayer, c.whitePlayer);
    EXPECT_EQ(text.utf8_string(), c.text) << c.name;
  }
}

// The count must appear with 44 before 20, and no '%' may be left, so the translation's
// placeholders are filled in order.
TEST(GameOverTextTest, TranslatedResultsTakeTheirNumbersInOrder) {
  const Francais french;
  const wxString text = GameOverText(french, BoardWith(40, 20), OthelloClock(), HUMAN_PLAYER, HUMAN_PLAYER);
  EXPECT_TRUE(text.Contains("44")) << text;
  EXPECT_LT(text.Find("44"), text.Find("20")) << text;
  EXPECT_FALSE(text.Contains("%")) << text;
}

}  // namespace
