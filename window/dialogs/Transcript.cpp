// The transcript check and the handling of digits typed into a square.
#include "window/dialogs/Transcript.h"

#include <algorithm>
#include <optional>

#include "model/CellBoard.h"
#include "model/TextGameImport.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

constexpr int highest_move_number = 60;

wxUniChar ColumnLetter(int square) { return wxUniChar('A' + SquareColumn(square)); }
wxUniChar RowDigit(int square) { return wxUniChar('1' + SquareRow(square)); }

std::string LowerCaseSquare(int square) {
  return {static_cast<char>('a' + SquareColumn(square)),
          static_cast<char>('1' + SquareRow(square))};
}

// A move number read from a square, 0 for no move, or the text slot of what is wrong with it.
struct SquareReading {
  int number = 0;
  int problemSlot = -1;
};

SquareReading ReadSquare(const wxString &text) {
  wxString trimmed = text;
  trimmed.Trim(true).Trim(false);
  if (trimmed.empty())
    return {};
  const wxString digits =
      trimmed.StartsWith("+") || trimmed.StartsWith("-") ? trimmed.Mid(1) : trimmed;
  const bool whole_number =
      !digits.empty() &&
      std::all_of(digits.begin(), digits.end(), [](wxUniChar c) { return c >= '0' && c <= '9'; });
  if (!whole_number)
    return {0, TXT_TRANSCRIPT_NO_NUMBER};
  long number = 0;
  if (trimmed.length() > 2 || !trimmed.ToLong(&number) || number < 1 ||
      number > highest_move_number)
    return {0, TXT_TRANSCRIPT_OUT_OF_RANGE};
  return {static_cast<int>(number)};
}

TranscriptVerdict Problem(const wxString &text) { return {false, text, {}}; }

}  // namespace

int NextTranscriptSquare(int square) {
  int next = (square + 1) % transcript_squares;
  while (IsCentreSquare(next))
    next++;
  return next;
}

TranscriptVerdict CheckTranscript(const TranscriptTexts &squares, const Language &language) {
  // Every square's number, read in reading order.
  std::array<int, transcript_squares> numbers{};
  for (int square = 0; square < transcript_squares; square++) {
    if (IsCentreSquare(square))
      continue;
    const SquareReading reading = ReadSquare(squares[square]);
    if (reading.problemSlot >= 0)
      return Problem(wxString::Format(language.Text(reading.problemSlot), ColumnLetter(square),
                                      RowDigit(square)));
    numbers[square] = reading.number;
  }

  // Duplicates: the earliest pair in reading order.
  std::array<std::optional<int>, highest_move_number + 1> square_of{};
  for (int square = 0; square < transcript_squares; square++) {
    const int number = numbers[square];
    if (number == 0)
      continue;
    if (square_of[number])
      return Problem(wxString::Format(
          language.Text(TXT_TRANSCRIPT_SAME_NUMBER), ColumnLetter(*square_of[number]),
          RowDigit(*square_of[number]), ColumnLetter(square), RowDigit(square)));
    square_of[number] = square;
  }

  // Completeness: the moves 1 to the last, without a gap.
  int last = 0;
  for (int number = 1; number <= highest_move_number; number++)
    if (square_of[number])
      last = number;
  int gap = 1;
  while (gap <= highest_move_number && square_of[gap])
    gap++;
  if (gap < last)
    return Problem(wxString::Format(language.Text(TXT_TRANSCRIPT_MISSING_NUMBER), last, gap));
  if (last == 0)
    return Problem(language.Text(TXT_TRANSCRIPT_EMPTY));

  // Replay: each longer prefix from the start position, so the first illegal move is named.
  CellBoard start{};
  int side = SIDE_BLACK;
  SetupImportStartPosition(start, side);
  std::string moves;
  for (int number = 1; number <= last; number++) {
    moves += LowerCaseSquare(*square_of[number]);
    ImportedGame replayed;
    if (import_text_string(moves, start, side, replayed) != IMPORT_OK)
      return Problem(wxString::Format(language.Text(TXT_TRANSCRIPT_ILLEGAL_MOVE), number));
  }
  return {true, {}, moves};
}

SquareEntry ReduceSquareEntry(const wxString &typed) {
  wxString digits;
  for (const wxUniChar c : typed)
    if (c >= '0' && c <= '9')
      digits += c;
  if (digits.length() <= 2) {
    long number = 0;
    digits.ToLong(&number);
    return {digits, digits.length() == 2 && number >= 1 && number <= highest_move_number};
  }
  // More than two digits: the number of the last two, without a leading zero. The whole number is
  // then a move number only when all but its last two digits are zeros.
  const wxString last_two = digits.Right(2);
  long number = 0;
  last_two.ToLong(&number);
  const wxString text = wxString::Format("%ld", number);
  const bool leading_zeros = digits.find_first_not_of('0') >= digits.length() - 2;
  return {text,
          leading_zeros && text.length() == 2 && number >= 1 && number <= highest_move_number};
}
