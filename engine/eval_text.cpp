// Texts of evaluation records, by kind, in a long and a short form.
#include "eval_text.h"

#include <cstdio>

#include "constants.h"

namespace {

// Room for every text before it is cut to the longest text a record has (31 characters).
constexpr int text_capacity = 64;
// produce_eval_text cuts its final string, " (book)" included, to this many characters.
constexpr std::size_t longest_text = 31;

// Integer division rounding toward minus infinity.
int floor_div(int value, int divisor) {
  // C++ division truncates toward zero, so one is subtracted when the remainder is nonzero and the
  // signs differ: -130 / 128 gives -1 with remainder -2, which becomes -2.
  const int quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// The final counts "W-L" of a solved result: 32 plus and minus half the disc difference.
void write_counts(char *text, const char *words, int score) {
  // The score is in 1/128 disc, so its magnitude over 256 is half the disc difference: 1280 (10
  // discs) gives half 5 and "Win by 37-27", while -1280 gives "Loss by 27-37".
  const int half = floor_div(score >= 0 ? score : -score, 256);
  if (score >= 0)
    std::snprintf(text, text_capacity, "%s %d-%d", words, 32 + half, 32 - half);
  else
    std::snprintf(text, text_capacity, "%s %d-%d", words, 32 - half, 32 + half);
}

void write_midgame(char *text, int score, bool short_form) {
  // Finished-game scores print only "Win" or "Loss"; other scores print in discs with a sign and
  // two decimals, for example 192 gives "+1.50".
  if (is_finished_game_score(score))
    std::snprintf(text, text_capacity, "%s", score > 0 ? "Win" : "Loss");
  else if (short_form)
    std::snprintf(text, text_capacity, "%+.2f", score / 128.0);
  else
    std::snprintf(text, text_capacity, "%+.2f %s", score / 128.0, "discs");
}

// The short form rounds toward minus infinity: -64 gives -1.
void write_exact(char *text, int score, bool short_form) {
  if (short_form)
    std::snprintf(text, text_capacity, "%+d", floor_div(score, 128));
  else if (score > 0)
    write_counts(text, "Win by", score);
  else if (score < 0)
    write_counts(text, "Loss by", score);
  else
    std::snprintf(text, text_capacity, "Draw");
}

void write_wld(char *text, int result, int score, bool short_form) {
  static constexpr const char *words[] = {"Win", "Draw", "Loss", "???"};
  const bool margin_known = (result == RESULT_WIN && score != 128) || (result == RESULT_LOSS && score != -128);
  if (!short_form && margin_known)
    write_counts(text, result == RESULT_WIN ? "Win by at least" : "Loss by at least", score);
  else
    std::snprintf(text, text_capacity, "%s",
                  words[result >= RESULT_WIN && result <= RESULT_UNKNOWN ? result : RESULT_UNKNOWN]);
}

void write_selective(char *text, int result, int score, double confidence) {
  // The percentage is truncated, so a confidence of 0.999 prints 99.
  const int percent = static_cast<int>(100.0 * confidence);
  switch (result) {
    case RESULT_WIN:
      if (score == 128)
        std::snprintf(text, text_capacity, "%s @ %d%%", "Win", percent);
      else
        std::snprintf(text, text_capacity, "%+d @ %d%%", score / 128, percent);
      break;
    case RESULT_DRAW: std::snprintf(text, text_capacity, "%s @ %d%%", "Draw", percent); break;
    // Losses round toward minus infinity (-200 gives -2), while wins and the default case truncate
    // toward zero.
    case RESULT_LOSS:
      if (score == -128)
        std::snprintf(text, text_capacity, "%s @ %d%%", "Loss", percent);
      else
        std::snprintf(text, text_capacity, "%+d @ %d%%", floor_div(score, 128), percent);
      break;
    default:
      if (score == 0)
        std::snprintf(text, text_capacity, "Draw @ %d%%", percent);
      else
        std::snprintf(text, text_capacity, "%+d @ %d%%", score / 128, percent);
      break;
  }
}

}  // namespace

std::string produce_eval_text(EvaluationType record, int short_form) {
  // Bounding first makes the text agree with what the record may report. Kinds with no case, such
  // as EVAL_NONE, leave the text empty, so a book record of that kind reads " (book)".
  record = bounded_record(record);
  char text[text_capacity] = "";
  switch (record.kind) {
    case EVAL_MIDGAME: write_midgame(text, record.score, short_form != 0); break;
    case EVAL_EXACT: write_exact(text, record.score, short_form != 0); break;
    case EVAL_WLD: write_wld(text, record.result, record.score, short_form != 0); break;
    case EVAL_SELECTIVE: write_selective(text, record.result, record.score, record.confidence); break;
    case EVAL_FORCED: std::snprintf(text, text_capacity, "%s", short_form ? "-" : "forced"); break;
    case EVAL_PASS: std::snprintf(text, text_capacity, "%s", short_form ? "-" : "pass"); break;
    case EVAL_INCOMPLETE: std::snprintf(text, text_capacity, "incompl"); break;
    case EVAL_UNSET: std::snprintf(text, text_capacity, "--"); break;
    default: break;
  }
  std::string result = text;
  if (record.is_book)
    result += " (book)";
  return result.substr(0, longest_text);
}
