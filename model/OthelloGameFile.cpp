// The native game file: the current revision written and read, an older revision and an older
// format read.
#include <cstdio>
#include <cstring>

#include "ErrorReport.h"
#include "OthelloGame.h"
#include "RecordBytes.h"
#include "book/book_io.h"
#include "storage/FileReplacement.h"
#include "storage/RegularFile.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// The revision texts that open a file, each followed by a zero byte.
constexpr char REVISION[] = "Kvorna Revision 1.5";
constexpr char OLDER_REVISION[] = "Kvorna Revision 1";
// The revision field, then the information text, start colour, side to move and move count.
constexpr int REVISION_FIELD_SIZE = 32;
constexpr int HEADER_SIZE = REVISION_FIELD_SIZE + OthelloGame::INFO_SIZE + 3 * 4;
// The file ends in the revision text and its zero byte.
constexpr int TRAILER_SIZE = sizeof REVISION;

// The older format: 100 unused bytes, two move counts, the start colour, the start position
// (1 black, 2 white) and the moves of each side, -1 for a pass. It has no revision text, so its
// fixed length and the values its fields can hold are all that tell it from any other file.
constexpr int OLD_FORMAT_COUNTS = 100;
constexpr int OLD_FORMAT_ENTRIES = 64;
constexpr int OLD_FORMAT_SIZE =
    OLD_FORMAT_COUNTS + 3 * 4 + OthelloBoard::IMAGE_SIZE + 2 * OLD_FORMAT_ENTRIES * 4;
static_assert(OLD_FORMAT_SIZE == 1024);
constexpr int OLD_FORMAT_BLACK_DISC = 1;
constexpr int OLD_FORMAT_WHITE_DISC = 2;
// The cell codes a board holds run from 0, no disc, through 1 black and 2 white to 3, the ring.
constexpr int OLD_FORMAT_HIGHEST_CELL = 3;
constexpr int OLD_FORMAT_PASS = -1;

enum class Revision { Current, Older, None };

// The revision a file's first bytes announce.
Revision RevisionOf(const unsigned char *bytes) {
  if (std::memcmp(bytes, REVISION, sizeof REVISION) == 0)
    return Revision::Current;
  if (std::memcmp(bytes, OLDER_REVISION, sizeof OLDER_REVISION) == 0)
    return Revision::Older;
  return Revision::None;
}

// The revision the file's first bytes announce; the file is read again from its start.
Revision RevisionAtStart(FILE *file) {
  unsigned char start[sizeof REVISION] = {};
  std::fread(start, 1, sizeof start, file);
  std::rewind(file);
  return RevisionOf(start);
}

bool IsColor(std::int32_t code) { return code == BLACK_COLOR || code == WHITE_COLOR; }

// Shows a text of the current language as a warning, taken literally.
void Warn(TextSlot slot) { warning_message("%s", CurrentLanguage().Text(slot).utf8_str().data()); }

}  // namespace

bool OthelloGame::SaveGame(const char *path) const {
  return ReplaceFile(path, [this](FILE *file) { return FWrite(file); });
}

bool OthelloGame::FWrite(FILE *file) const {
  unsigned char header[HEADER_SIZE];
  RecordWriter writer(header);
  writer.Text(REVISION, REVISION_FIELD_SIZE);
  writer.Text(info, INFO_SIZE);
  writer.Int32(startColor);
  writer.Int32(atMove);
  writer.Int32(moves.Size());
  if (!WriteBytes(file, header, HEADER_SIZE) || !startBoard.FWrite(file) || !board.FWrite(file))
    return false;
  for (int i = 0; i < moves.Size(); i++)
    if (!moves[i].FWrite(file))
      return false;
  return WriteBytes(file, REVISION, TRAILER_SIZE);
}

bool OthelloGame::LoadGame(const char *path) {
  const OwnedFile file(OpenRegularFile(path, "rb"));
  if (!file)
    return false;
  // A damaged revision file is refused rather than misread as the older format.
  const Revision revision = RevisionAtStart(file.get());
  OthelloGame read;
  if (!(revision == Revision::None ? read.ReadOldVersion(file.get()) : read.FRead(file.get())))
    return false;
  // The engine searches only positions whose centre is taken, as in every game from a start, and
  // moves that do not replay would end the program at the first step through them.
  if (!read.startBoard.HasCentreDiscs() || !read.HoldsLegalGame())
    return false;
  *this = read;
  if (revision == Revision::Older)
    Warn(TXT_OBSOLETE_FORMAT_WARNING);
  else if (revision == Revision::None)
    Warn(TXT_OLD_FORMAT_CONVERTED);
  return true;
}

bool OthelloGame::FRead(FILE *file) {
  unsigned char header[HEADER_SIZE];
  Revision revision = ReadBytes(file, header, HEADER_SIZE) ? RevisionOf(header) : Revision::None;
  if (revision == Revision::None)
    return false;
  return ReadRevision(file, header, revision == Revision::Older);
}

bool OthelloGame::ReadRevision(FILE *file, const unsigned char *header, bool older) {
  RecordReader reader(header + REVISION_FIELD_SIZE);
  char readInfo[INFO_SIZE];
  reader.Text(readInfo, INFO_SIZE, INFO_SIZE);
  std::int32_t readStartColor = reader.Int32();
  std::int32_t readAtMove = reader.Int32();
  std::int32_t count = reader.Int32();
  if (!IsColor(readStartColor) || !IsColor(readAtMove) || count < 0 || count > MAX_FILE_MOVES ||
      !startBoard.FRead(file) || !board.FRead(file))
    return false;
  if (!older)
    SetGameInfo(readInfo);
  startColor = static_cast<ColorType>(readStartColor);
  atMove = static_cast<ColorType>(readAtMove);
  moves.Clear();
  for (int i = 0; i < count; i++) {
    OthelloMove move;
    if (!move.FRead(file, older)) {
      // How many of the records counted were there, when the file ended before the rest.
      if (!older && std::feof(file))
        warning_message("i=%d  nOM=%d", i, count);
      return false;
    }
    moves.Append(move);
  }
  return true;
}

bool OthelloGame::ReadOldVersion(FILE *file) {
  unsigned char bytes[OLD_FORMAT_SIZE];
  // A file shorter or longer than the format is some other file.
  if (!ReadBytes(file, bytes, OLD_FORMAT_SIZE) || std::fgetc(file) != EOF)
    return false;
  RecordReader reader(bytes + OLD_FORMAT_COUNTS);
  std::int32_t firstCount = reader.Int32();
  std::int32_t secondCount = reader.Int32();
  // Counts that do not fit their lists of entries mean the file is not of this format.
  if (firstCount < 0 || secondCount < 0 || firstCount > OLD_FORMAT_ENTRIES ||
      secondCount > OLD_FORMAT_ENTRIES)
    return false;
  ColorType first = reader.Int32() != 0 ? WHITE_COLOR : BLACK_COLOR;

  OthelloBoard setUp;
  bool discGiven = false;
  for (int cell = 0; cell < OthelloBoard::CELL_COUNT; cell++) {
    std::int32_t code = reader.Int32();
    if (code < 0 || code > OLD_FORMAT_HIGHEST_CELL)
      return false;
    if (code != OLD_FORMAT_BLACK_DISC && code != OLD_FORMAT_WHITE_DISC)
      continue;
    if (!IsBoardCell(cell))
      return false;
    setUp.SetPiece(code == OLD_FORMAT_BLACK_DISC ? BLACK_PIECE : WHITE_PIECE, SquareType(cell));
    discGiven = true;
  }
  // A game gives its moves, or at least the discs of its start: zeros, or a short text padded
  // with them, give neither.
  if (firstCount + secondCount == 0 && !discGiven)
    return false;
  std::int32_t entries[2][OLD_FORMAT_ENTRIES];
  for (auto &side : entries)
    for (std::int32_t &entry : side)
      entry = reader.Int32();

  startBoard = board = setUp;
  startColor = atMove = first;
  moves.Clear();
  for (int i = 0; i < firstCount + secondCount; i++) {
    ColorType mover = i % 2 == first ? BLACK_COLOR : WHITE_COLOR;
    std::int32_t code = entries[mover][i / 2];
    // A pass is -1; 0, the pass square's code, is taken as a pass too, and so is a code that names
    // no cell at all (told on standard error): the replay refuses it where no pass is legal. A
    // cell of the ring around the board is no move.
    const bool namesCell = code >= 0 && code < OthelloBoard::CELL_COUNT;
    if (namesCell && code != 0 && !IsBoardCell(code))
      return false;
    SquareType square = code == OLD_FORMAT_PASS ? SquareType() : SquareType(code);
    if (!MakeMove(OthelloMove(square, mover), true))
      return false;
  }
  return true;
}
