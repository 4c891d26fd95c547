// Status, sweep and log texts: number formats, evaluation texts and bounded buffers.
#include "engine/display.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/board_picture.h"
#include "engine/constants.h"
#include "engine/eval_info.h"
#include "engine/eval_text.h"
#include "engine/globals.h"
#include "engine/pv.h"
#include "test_position.h"

namespace {

// Everything a function writes to a stream, as text.
template <typename Writer>
std::string captured(Writer write) {
  // tmpfile gives an anonymous file that is removed on close. The rewind is needed because writing
  // leaves the position at the end of the file.
  std::FILE *stream = std::tmpfile();
  write(stream);
  std::rewind(stream);
  std::string text;
  for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
    text += static_cast<char>(c);
  std::fclose(stream);
  return text;
}

// The captured output is thrown away. What the test checks is the text that display_status leaves
// behind, which get_last_status returns.
std::string status_text() {
  captured([](std::FILE *stream) { display_status(stream, 1); });
  return get_last_status();
}

TEST(EvalText, LongAndShortFormsByKind) {
  struct Case {
    EvaluationType record;
    const char *long_form;
    const char *short_form;
  };
  // Scores are in 1/128 disc units. For example, 448/128 = 3.5 shows as "+3.50 discs", and an
  // exact 1280/128 = 10 shows as "Win by 37-27", since 37-27 = 10 and 37+27 = 64. A last argument
  // of 1 appends " (book)", and the confidence 0.954 is shown as 95%.
  const Case cases[] = {
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, 448, 0.0, 8, 0), "+3.50 discs", "+3.50"},
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, -100, 0.0, 8, 0), "-0.78 discs", "-0.78"},
      {create_eval_info(EVAL_EXACT, RESULT_WIN, 1280, 0.0, 20, 0), "Win by 37-27", "+10"},
      {create_eval_info(EVAL_EXACT, RESULT_LOSS, -768, 0.0, 20, 0), "Loss by 29-35", "-6"},
      {create_eval_info(EVAL_EXACT, RESULT_DRAW, 0, 0.0, 20, 0), "Draw", "+0"},
      {create_eval_info(EVAL_WLD, RESULT_WIN, 128, 0.0, 20, 0), "Win", "Win"},
      {create_eval_info(EVAL_WLD, RESULT_WIN, 768, 0.0, 20, 0), "Win by at least 35-29", "Win"},
      {create_eval_info(EVAL_WLD, RESULT_LOSS, -128, 0.0, 20, 0), "Loss", "Loss"},
      {create_eval_info(EVAL_WLD, RESULT_UNKNOWN, 0, 0.0, 20, 0), "???", "???"},
      {create_eval_info(EVAL_SELECTIVE, RESULT_WIN, 1024, 0.954, 20, 0), "+8 @ 95%", "+8 @ 95%"},
      {create_eval_info(EVAL_SELECTIVE, RESULT_LOSS, -128, 0.5, 20, 0), "Loss @ 50%", "Loss @ 50%"},
      {create_eval_info(EVAL_SELECTIVE, RESULT_UNKNOWN, 0, 0.72, 20, 0), "Draw @ 72%", "Draw @ 72%"},
      {create_eval_info(EVAL_FORCED, RESULT_UNKNOWN, 0, 0.0, 0, 0), "forced", "-"},
      {create_eval_info(EVAL_PASS, RESULT_UNKNOWN, 0, 0.0, 0, 0), "pass", "-"},
      {create_eval_info(EVAL_NONE, RESULT_UNKNOWN, 0, 0.0, 0, 1), " (book)", " (book)"},
      {create_eval_info(EVAL_INCOMPLETE, RESULT_UNKNOWN, 0, 0.0, 0, 0), "incompl", "incompl"},
      {create_eval_info(EVAL_UNSET, RESULT_UNKNOWN, 0, 0.0, 0, 0), "--", "--"},
      {create_eval_info(EVAL_WLD, RESULT_LOSS, -640, 0.0, 0, 1), "Loss by at least 30-34 (book)", "Loss (book)"},
      // No text shows an estimate beyond the board: one of 70 discs, the abort value, anything
      // beyond a wipeout. A finished game as the midgame search scores it is a win or a loss.
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, 70 * 128, 0.0, 12, 0), "+64.00 discs", "+64.00"},
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, SEARCH_ABORTED, 0.0, 12, 0), "-64.00 discs", "-64.00"},
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, MIDGAME_WIN, 0.0, 12, 0), "+64.00 discs", "+64.00"},
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, -WIPEOUT_EVAL - 1, 0.0, 12, 0), "-64.00 discs", "-64.00"},
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, 29010, 0.0, 12, 0), "Win", "Win"},
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, -29010, 0.0, 12, 0), "Loss", "Loss"},
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, -MIDGAME_WIN, 0.0, 12, 0), "Loss", "Loss"},
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, WIPEOUT_EVAL, 0.0, 12, 1), "Win (book)", "Win (book)"},
      // So is a book's solved result (30000 plus the disc difference), up to a win by 64 discs.
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, -30006, 0.0, 0, 1), "Loss (book)", "Loss (book)"},
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, 30064, 0.0, 0, 1), "Win (book)", "Win (book)"},
      {create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, 30065, 0.0, 0, 1), "+64.00 discs (book)", "+64.00 (book)"},
      // Only a midgame record holds a finished game's score: any other kind stays within the board.
      {create_eval_info(EVAL_EXACT, RESULT_WIN, 29010, 0.0, 20, 0), "Win by 64-0", "+64"},
  };
  // Each record is checked in both forms: argument 0 gives the long text and argument 1 the short
  // one.
  for (const Case &c : cases) {
    EXPECT_EQ(produce_eval_text(c.record, 0), c.long_form);
    EXPECT_EQ(produce_eval_text(c.record, 1), c.short_form);
  }
}

TEST(StatusText, NodeCountsAndTimesUseTheirUnits) {
  struct Case {
    double nodes;
    const char *text;
  };
  const Case cases[] = {
      {12345, "   12345  "}, {1234567890, "1234568k  "}, {123456789012.0, " 123457M  "}, {1.5e13, "  15000G  "}};
  for (const Case &c : cases) {
    // Clearing first keeps the previous case's text from accumulating in the status buffer.
    clear_status();
    send_status_nodes(c.nodes);
    EXPECT_EQ(status_text(), c.text);
  }
  clear_status();
  send_status_time(12345.6);
  EXPECT_EQ(status_text(), " 12346 s  ");
  clear_status();
  send_status_time(3.25);
  // 3.25 is shown as "3.2" with one decimal, while 12345.6 drops its decimals to "12346".
  EXPECT_EQ(status_text(), "   3.2 s  ");
}

TEST(StatusText, LineShowsAtMostFiveMovesAndPadsMissingOnes) {
  // Square 34 prints as d3 and 35 as e3, so the tens digit is the row and the units digit is the
  // column.
  pv[0][0] = 34;
  pv[0][1] = 35;
  pv_depth[0] = 2;
  clear_status();
  send_status_pv(pv[0], 8);
  EXPECT_EQ(status_text(), "d3 e3           ");
}

TEST(StatusText, BuffersCutLongTextAndOnlyNewTextIsWritten) {
  clear_status();
  // Forty pieces of ten characters make 400, which the status buffer cuts to 255.
  for (int i = 0; i < 40; i++)
    send_status("%s", "0123456789");
  EXPECT_EQ(status_text().size(), 255u);
  // The first display already wrote the buffered text, so this call with 0 finds nothing new to
  // write.
  EXPECT_EQ(captured([](std::FILE *stream) { display_status(stream, 0); }), "") << "nothing new since the last write";

  clear_sweep();
  for (int i = 0; i < 40; i++)
    send_sweep("%s", "abcdefghij");
  // The sweep buffer is cut at the same 255 characters, and display_sweep adds a line break when
  // it writes.
  const std::string sweep = captured(display_sweep);
  EXPECT_EQ(sweep.size(), 256u) << "255 characters and the line break";
}

TEST(StatusText, LongPrincipalVariationWrapsAfter25Moves) {
  full_pv_depth = 30;
  for (int i = 0; i < 30; i++)
    full_pv[i] = (i == 3) ? -1 : 11 + i % 8;
  const std::string text = captured(display_optimal_line);
  const auto lines = text.find('\n');
  ASSERT_NE(lines, std::string::npos);
  EXPECT_EQ(text.substr(0, 16), "PV: a1 b1 c1 -- ");
  EXPECT_EQ(text.substr(0, lines).size(), 4u + 25 * 3);
  EXPECT_EQ(text.substr(lines), "\n    b1 c1 d1 e1 f1 \n");
}

TEST(BoardPicture, ShowsBoardPlayersAndDiscCounts) {
  // The engine tables are prepared before the start position is placed and before the global board
  // is drawn.
  prepare_engine_tables();
  place_start_position();
  const std::string text = captured([](std::FILE *stream) { display_board(stream, board, 0, 0, 0, 0); });
  EXPECT_EQ(text,
            "\n"
            "         a b c d e f g h\n"
            "\n"
            "      1                       Black    \n"
            "      2                       \n"
            "      3                        (*)     2 discs\n"
            "      4        O *            \n"
            "      5        * O            White    \n"
            "      6                       \n"
            "      7                                2 discs\n"
            "      8                       \n"
            "\n");
}

TEST(BoardPicture, MoveColumnsFollowTheScoreSheet) {
  prepare_engine_tables();
  place_start_position();
  // Square 56 prints as f5 and 64 as d6. The -1 ends Black's list, so move 2 shows "-".
  // set_times(125, 0) shows as 02:05, which is 125 seconds.
  black_moves[0] = 56;
  white_moves[0] = 64;
  black_moves[1] = -1;
  set_move_list(black_moves, white_moves, 1);
  set_times(125, 0);
  const std::string text = captured([](std::FILE *stream) { display_board(stream, board, 2, 1, 1, 0); });
  EXPECT_NE(text.find("Black                  1. f5  d6\n"), std::string::npos) << text;
  EXPECT_NE(text.find("         02:05         2. -   \n"), std::string::npos) << text;
}

TEST(CurrentEval, NegationTurnsTheRecordAround) {
  // Negation applies when a record is stored: a win by 512 is read back as a loss with score -512,
  // while a draw stays a draw.
  negate_current_eval(1);
  set_current_eval(create_eval_info(EVAL_EXACT, RESULT_WIN, 512, 0.0, 12, 0));
  EXPECT_EQ(get_current_eval().result, RESULT_LOSS);
  EXPECT_EQ(get_current_eval().score, -512);
  negate_current_eval(0);
  set_current_eval(create_eval_info(EVAL_WLD, RESULT_DRAW, 0, 0.0, 12, 0));
  EXPECT_EQ(get_current_eval().result, RESULT_DRAW);
  // What the status bar shows stays within the board, and a finished game stays a win or a loss.
  set_current_eval(create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, -71 * 128, 0.0, 12, 0));
  EXPECT_EQ(get_current_eval().score, -WHOLE_BOARD_SCORE);
  set_current_eval(create_eval_info(EVAL_WLD, RESULT_WIN, 29010, 0.0, 12, 0));
  EXPECT_EQ(get_current_eval().score, WHOLE_BOARD_SCORE);
  set_current_eval(create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, 29010, 0.0, 12, 0));
  EXPECT_EQ(get_current_eval().score, 29010);
  negate_current_eval(1);
  set_current_eval(create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, 29010, 0.0, 12, 0));
  EXPECT_EQ(produce_eval_text(get_current_eval(), 1), "Loss");
  // Negation is global state, so it is switched off again to keep it from leaking into later
  // tests.
  negate_current_eval(0);
}

TEST(CurrentEval, CompactFormByKind) {
  // 192/128 gives 1.5. A WLD win of 1 disc gives 1.99 and a loss of 4 discs gives -3.99, a
  // selective draw at confidence 0.25 gives -0.75, and a pass gives 0.
  EXPECT_DOUBLE_EQ(produce_compact_eval(create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, 192, 0, 0, 0)), 1.5);
  EXPECT_DOUBLE_EQ(produce_compact_eval(create_eval_info(EVAL_WLD, RESULT_WIN, 128, 0, 0, 0)), 1.99);
  EXPECT_DOUBLE_EQ(produce_compact_eval(create_eval_info(EVAL_WLD, RESULT_LOSS, -512, 0, 0, 0)), -3.99);
  EXPECT_DOUBLE_EQ(produce_compact_eval(create_eval_info(EVAL_SELECTIVE, RESULT_DRAW, 0, 0.25, 0, 0)), -0.75);
  EXPECT_DOUBLE_EQ(produce_compact_eval(create_eval_info(EVAL_PASS, RESULT_UNKNOWN, 0, 0, 0, 0)), 0.0);
}

}  // namespace
