// The evaluation of a move in words of the current language.
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "BoundedText.h"
#include "ErrorReport.h"
#include "OthelloMove.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// A solved score of one disc, in 1/128 disc.
constexpr long long ONE_DISC = 128;

// The format attribute lets GCC and Clang check each call's arguments against its format string.
std::string Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// vsnprintf cuts any output longer than 255 characters and always terminates the text.
std::string Printf(const char *format, ...) {
  char text[256];
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  return text;
}

// The slot's text in the current language, converted to UTF-8.
std::string Word(TextSlot slot) { return std::string(CurrentLanguage().Text(slot).utf8_str()); }

// The evaluation seen from the chosen side; the score is widened so that negating it is safe
// for any value a file holds.
struct Seen {
  long long score;
  int result;
};

// Seen from the other side, the score is negated and win and loss swap; draw and undetermined stay
// as they are.
Seen SeenFrom(const MoveEvaluationType &evaluation, bool otherSide) {
  Seen seen = {evaluation.score, evaluation.result};
  if (otherSide) {
    seen.score = -seen.score;
    if (seen.result == MoveEvaluationType::WIN)
      seen.result = MoveEvaluationType::LOSS;
    else if (seen.result == MoveEvaluationType::LOSS)
      seen.result = MoveEvaluationType::WIN;
  }
  return seen;
}

// "Win by 36-28" and the like: the final disc counts of a game out of 64 discs.
std::string FinalScore(TextSlot words, long long score) {
  // The score counts 1/128 disc, so a shift by 8 halves the disc difference. For example, 1024
  // (eight discs) gives a margin of 4 and "36-28", and -1024 gives "28-36".
  long long margin = (score < 0 ? -score : score) >> 8;
  long long own = score < 0 ? 32 - margin : 32 + margin;
  return Printf("%s %lld-%lld", Word(words).c_str(), own, 64 - own);
}

std::string MidgameText(const MoveEvaluationType &evaluation, Seen seen, bool shortForm,
                        bool withDepth) {
  // A score that stands for a settled result shows only the word for win or loss.
  if (MoveEvaluationType::IsResultScore(seen.score))
    return Word(seen.score > 0 ? TXT_EVAL_WIN : TXT_EVAL_LOSS);
  // A score of 320 shows as "+2.50"; the search depth is appended only when the move did not come
  // from the book.
  double discs = static_cast<double>(seen.score) / ONE_DISC;
  std::string text =
      shortForm ? Printf("%+.2f", discs) : Printf("%+.2f %s", discs, Word(TXT_DISCS).c_str());
  if (withDepth && !evaluation.book)
    text += Printf("  (%d)", evaluation.depth);
  return text;
}

std::string ExactText(Seen seen, bool shortForm) {
  // The short form is the disc difference alone, so -1024 gives "-8".
  if (shortForm)
    return Printf("%+lld", seen.score >> 7);
  if (seen.score > 0)
    return FinalScore(TXT_EVAL_WIN_BY, seen.score);
  if (seen.score < 0)
    return FinalScore(TXT_EVAL_LOSS_BY, seen.score);
  return Word(TXT_EVAL_DRAW);
}

std::string WinLossDrawText(Seen seen, bool shortForm) {
  switch (seen.result) {
    case MoveEvaluationType::WIN:
      // A score of exactly ONE_DISC shows only the word. Any other score is shown as "at least"
      // with the final disc count.
      if (shortForm || seen.score == ONE_DISC)
        return Word(TXT_EVAL_WIN);
      return FinalScore(TXT_EVAL_WIN_BY_AT_LEAST, seen.score);
    case MoveEvaluationType::DRAW: return Word(TXT_EVAL_DRAW);
    case MoveEvaluationType::LOSS:
      if (shortForm || seen.score == -ONE_DISC)
        return Word(TXT_EVAL_LOSS);
      return FinalScore(TXT_EVAL_LOSS_BY_AT_LEAST, seen.score);
    case MoveEvaluationType::UNDETERMINED: return "???";
    default: return "";
  }
}

std::string SelectiveText(const MoveEvaluationType &evaluation, Seen seen) {
  // A probability read from a file may be anything; only 0 to 1 makes sense.
  double probability = std::isnan(evaluation.probability) ? 0 : evaluation.probability;
  // The probability is clamped to 0..1 and then floored, so 0.957 gives 95 percent.
  int percent = static_cast<int>(std::floor(std::fmin(std::fmax(probability, 0.0), 1.0) * 100));
  // Integer division truncates toward zero, so 700 gives +5.
  long long discs = seen.score / ONE_DISC;
  switch (seen.result) {
    case MoveEvaluationType::WIN:
      if (seen.score == ONE_DISC)
        return Printf("%s @ %d%%", Word(TXT_EVAL_WIN).c_str(), percent);
      return Printf("%+lld @ %d%%", discs, percent);
    case MoveEvaluationType::DRAW: return Printf("%s @ %d%%", Word(TXT_EVAL_DRAW).c_str(), percent);
    case MoveEvaluationType::LOSS:
      if (seen.score == -ONE_DISC)
        return Printf("%s @ %d%%", Word(TXT_EVAL_LOSS).c_str(), percent);
      return Printf("%+lld @ %d%%", discs, percent);
    case MoveEvaluationType::UNDETERMINED: return Printf("%lld @ %d%%", discs, percent);
    default: return "";
  }
}

std::string EvaluationText(const MoveEvaluationType &evaluation, bool shortForm, bool otherSide,
                           bool withDepth) {
  Seen seen = SeenFrom(evaluation, otherSide);
  // Any type not listed below gives an empty text.
  switch (evaluation.type) {
    case MoveEvaluationType::MIDGAME: return MidgameText(evaluation, seen, shortForm, withDepth);
    case MoveEvaluationType::EXACT: return ExactText(seen, shortForm);
    case MoveEvaluationType::WLD: return WinLossDrawText(seen, shortForm);
    case MoveEvaluationType::SELECTIVE: return SelectiveText(evaluation, seen);
    case MoveEvaluationType::FORCED: return shortForm ? "-" : Word(TXT_FORCED);
    case MoveEvaluationType::PASS: return shortForm ? "-" : Word(TXT_PASS);
    case MoveEvaluationType::NONE: return "";
    case MoveEvaluationType::INCOMPLETE: return Word(TXT_INCOMPLETE_SEARCH);
    case MoveEvaluationType::UNSET: return "--";
    default: return "";
  }
}

}  // namespace

void OthelloMove::ProduceEvalText(char *buffer, int size, bool shortForm, bool otherSide,
                                  bool withDepth) const {
  std::string text = EvaluationText(evaluation, shortForm, otherSide, withDepth);
  // The book mark is appended for every type, including those whose text is empty.
  if (evaluation.book)
    text += " (" + Word(TXT_BOOK) + ")";
  CopyBoundedText(buffer, size, text.c_str());
}

std::string OthelloMove::GetScoreString(bool otherSide, bool withDepth) const {
  // A 1000-character buffer, so the text is cut only beyond 999 characters.
  char text[1000];
  ProduceEvalText(text, sizeof text, false, otherSide, withDepth);
  return text;
}

std::string OthelloMove::GetShortScoreString(bool otherSide, bool withDepth) const {
  char text[1000];
  ProduceEvalText(text, sizeof text, true, otherSide, withDepth);
  return text;
}
