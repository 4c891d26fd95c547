// The native game file: its byte layout, round trips, the older revision and format, damaged files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BoardDiagram.h"
#include "FileFixtures.h"
#include "model/ErrorReport.h"
#include "model/OthelloGame.h"
#include "support/ScratchDirectory.h"
#include "texts/English.h"
#include "texts/TextSlot.h"

namespace {

// A current- or older-revision file, field by field.
struct RevisionFile {
  // The revision text fills the first 32 bytes, and again, cut to 20 bytes, it closes the file.
  std::string revision = "Kvorna Revision 1.5";
  std::string info;
  std::int32_t startColor = 0;
  std::int32_t atMove = 0;
  std::int32_t count = -1000;  // the number of records unless set
  std::vector<std::int32_t> startCells = StartCells();
  std::vector<std::int32_t> cells = StartCells();
  std::vector<MoveRecord> records;
  bool older = false;

  // The layout is a 32-byte revision, 512 bytes of info, then the start colour, the side to move
  // and the count as 32-bit integers at 544, 548 and 552. The start and current boards of 100
  // cells follow at 556 and 956, the records start at 1356, and a 20-byte trailer ends the file:
  // 1376 bytes with no records.
  Bytes Build() const {
    Bytes bytes;
    PutText(bytes, revision, 32);
    PutText(bytes, info, 512);
    PutInt32(bytes, startColor);
    PutInt32(bytes, atMove);
    // The -1000 sentinel lets a case write a count that disagrees with the records it holds.
    PutInt32(bytes, count != -1000 ? count : static_cast<std::int32_t>(records.size()));
    PutCells(bytes, startCells);
    PutCells(bytes, cells);
    for (const MoveRecord &record : records)
      older ? record.AppendOldFormTo(bytes) : record.AppendTo(bytes);
    PutText(bytes, revision, 20);
    return bytes;
  }
};

// A file of the older format without revision text.
struct OldFormatFile {
  std::int32_t counts[2] = {0, 0};
  std::int32_t startColor = 0;
  std::vector<std::int32_t> cells = std::vector<std::int32_t>(100, 0);
  std::vector<std::int32_t> black = std::vector<std::int32_t>(64, 0);
  std::vector<std::int32_t> white = std::vector<std::int32_t>(64, 0);

  Bytes Build() const {
    // With no revision text the file is 100 zero bytes, two counts and a start colour, then 100
    // cells and a 64-entry move list per side: 1024 bytes in all.
    Bytes bytes(100, 0);
    PutInt32(bytes, counts[0]);
    PutInt32(bytes, counts[1]);
    PutInt32(bytes, startColor);
    for (const auto *list : {&cells, &black, &white})
      for (std::int32_t value : *list)
        PutInt32(bytes, value);
    return bytes;
  }
};

// Only the colour and the square are set; every other field keeps MoveRecord's default.
MoveRecord Record(std::int32_t color, std::int32_t square) {
  MoveRecord record;
  record.color = color;
  record.square = square;
  return record;
}

// Every message the report presenter receives, in order; each test starts it empty.
std::vector<std::string> shown;

// The presenter installed in SetUp: it keeps only the message text and drops the title and the
// kind.
void Record(const wxString &message, const wxString &, ReportKind) { shown.push_back(std::string(message.utf8_str())); }

std::string English(TextSlot slot) {
  // The English table's text for a slot, so that expected notices use the same wording the game
  // shows.
  static const ::English english;
  return std::string(english.Text(slot).utf8_str());
}

std::string InfoOf(const OthelloGame &game) {
  char info[OthelloGame::INFO_SIZE];
  // sizeof bounds GetGameInfo to the INFO_SIZE buffer.
  game.GetGameInfo(info, sizeof info);
  return info;
}

std::string MovesOf(const OthelloGame &game) {
  // Joins the move strings from 1 to the move count; a pass reads "--", so "e6--" is a move
  // followed by a pass.
  std::string text;
  for (int n = 1; n <= game.GetNumberOfMoves(); n++)
    text += game.GetMove(n).GetMoveString();
  return text;
}

// Moves f5 and d6 from the start position: black to move, with the first move evaluated.
OthelloGame TwoMoveGame() {
  OthelloGame game;
  MoveEvaluationType evaluation;
  evaluation.type = MoveEvaluationType::MIDGAME;
  evaluation.result = MoveEvaluationType::UNDETERMINED;
  evaluation.score = 300;
  evaluation.probability = 0.25;
  evaluation.depth = 9;
  // In the file, f5 is square 56 and d6 is 64, that is row times ten plus column.
  game.MakeMove(OthelloMove(Square("f5"), BLACK_COLOR, evaluation, "d6 c3", "", 10, 2), true);
  game.MakeMove(OthelloMove(Square("d6"), WHITE_COLOR), true);
  game.SetGameInfo("Layout test");
  return game;
}

// Each test works in a directory of its own, where warnings append to "error.log".
class GameFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shown.clear();
    // SetReportPresenter(Record) picks the message overload by its signature.
    SetReportPresenter(Record);
  }

  void TearDown() override { SetReportPresenter(nullptr); }

  static void Write(const char *path, const Bytes &bytes) {
    // Writes the raw bytes and truncates any file already there.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  static Bytes Read(const char *path) {
    std::ifstream file(path, std::ios::binary);
    // Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
    return Bytes(std::istreambuf_iterator<char>(file), {});
  }

  // Loads the bytes as "damaged.kvn" into a game of its own: the load is refused with the
  // messages, and the game keeps its moves, information, file name and opening name.
  static void ExpectRefused(const std::string &what, const Bytes &bytes, const std::vector<std::string> &messages) {
    // Every failure below is tagged with the case name.
    SCOPED_TRACE(what);
    Write("damaged.kvn", bytes);
    OthelloGame game = TwoMoveGame();
    game.SetFileName("mine.kvn");
    game.SetOpeningName("Name");
    // Messages from building the game are dropped, so only the load's own reports are compared.
    shown.clear();
    EXPECT_FALSE(game.LoadGame("damaged.kvn"));
    EXPECT_EQ(shown, messages);
    EXPECT_EQ(MovesOf(game), "f5d6");
    EXPECT_EQ(InfoOf(game), "Layout test");
    EXPECT_EQ(game.GetFileName(), "mine.kvn");
    EXPECT_EQ(game.GetOpeningName(), "Name");
  }

  // As a fixture member, it is built before SetUp and destroyed after TearDown, so every relative
  // path in a test body lands in it.
  ScratchDirectory scratch{ScratchDirectory::WorkIn::Yes};
};

TEST_F(GameFileTest, SavedFileLayout) {
  ASSERT_TRUE(OthelloGame().SaveGame("empty.kvn"));
  const Bytes empty = Read("empty.kvn");
  EXPECT_EQ(empty.size(), 1376u);
  // A new game saves exactly as the builder's defaults: the start board twice, zero colours, a
  // count of 0 and no records.
  EXPECT_EQ(empty, RevisionFile().Build());

  ASSERT_TRUE(TwoMoveGame().SaveGame("two.kvn"));
  const Bytes bytes = Read("two.kvn");
  // Each record takes 233 bytes.
  ASSERT_EQ(bytes.size(), 1376u + 2 * 233);
  RevisionFile expected;
  expected.info = "Layout test";
  // After f5 turns e5 black and d6 turns d5 white, white (1) holds d4, d5 and d6, and black (0)
  // holds e4, e5 and f5.
  expected.cells[44] = expected.cells[54] = expected.cells[64] = 1;
  expected.cells[45] = expected.cells[55] = expected.cells[56] = 0;
  MoveRecord first = Record(0, 56);
  first.searchDepth = 10;
  first.moveTime = 2;
  // The midgame evaluation is written as type 0.
  first.type = 0;
  first.score = 300;
  first.probability = 0.25;
  first.evalDepth = 9;
  first.principalVariation = "d6 c3";
  expected.records = {first, Record(1, 64)};
  EXPECT_EQ(bytes, expected.Build());

  // The offsets, read back independently of the builder.
  EXPECT_EQ(TextAt(bytes, 0, 32), "Kvorna Revision 1.5");
  // The texts are zero-padded: the revision takes 19 bytes, so bytes 19 to 31 are zero, and the
  // 11-byte info leaves 43 to 543 zero.
  EXPECT_EQ(Bytes(bytes.begin() + 19, bytes.begin() + 32), Bytes(13, 0));
  EXPECT_EQ(TextAt(bytes, 32, 512), "Layout test");
  EXPECT_EQ(Bytes(bytes.begin() + 43, bytes.begin() + 544), Bytes(501, 0));
  EXPECT_EQ(Int32At(bytes, 544), 0);
  EXPECT_EQ(Int32At(bytes, 548), 0);
  EXPECT_EQ(Int32At(bytes, 552), 2);
  // The start board's d4 (cell 44) is white, the current board's f5 (cell 56) is black, and each
  // record's square lies 4 bytes after its colour.
  EXPECT_EQ(Int32At(bytes, 556 + 4 * 44), 1);
  EXPECT_EQ(Int32At(bytes, 956 + 4 * 56), 0);
  EXPECT_EQ(Int32At(bytes, 1356 + 4), 56);
  EXPECT_EQ(Int32At(bytes, 1356 + 233 + 4), 64);
  EXPECT_EQ(TextAt(bytes, 1356 + 2 * 233, 20), "Kvorna Revision 1.5");
  EXPECT_TRUE(shown.empty());
}

TEST_F(GameFileTest, RoundTripKeepsTheWholeGame) {
  // White's e6 takes black's only disc: black then has to pass.
  const OthelloBoard start = BoardFromDiagram({
      "........",
      "........",
      ".......O",
      "...OO...",
      "...OX...",
      ".O......",
      ".......O",
      "........",
  });
  // Start and current boards are the same position, with white to start and to move and no moves
  // yet.
  OthelloGame game(start, start, WHITE_COLOR, WHITE_COLOR, {});
  MoveEvaluationType evaluation;
  evaluation.type = MoveEvaluationType::SELECTIVE;
  evaluation.result = MoveEvaluationType::WIN;
  evaluation.score = 1280;
  evaluation.probability = 0.955;
  evaluation.depth = 20;
  evaluation.book = true;
  ASSERT_TRUE(game.MakeMove(
      OthelloMove(Square("e6"), WHITE_COLOR, evaluation, std::string(63, 'v').c_str(), "note", 24, 31), true));
  ASSERT_TRUE(game.MakeMove(OthelloMove(SquareType(), BLACK_COLOR), true));
  // 600 ASCII characters around a two-byte é; the check compares what GetGameInfo reports for each
  // game.
  game.SetGameInfo((std::string(300, 'i') + "é" + std::string(300, 'j')).c_str());
  game.SetOpeningName("Name");
  game.SetFileName("elsewhere.kvn");
  // The file name, opening name and clock are set only to show that the load does not take them
  // from the file.
  game.GetClock().ResetClock(60, 60);
  ASSERT_TRUE(game.SaveGame("game.kvn"));

  OthelloGame loaded;
  // The clock is set before loading, so an inactive clock afterwards shows that the load replaced
  // it.
  loaded.GetClock().ResetClock(5, 5);
  ASSERT_TRUE(loaded.LoadGame("game.kvn"));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(InfoOf(loaded), InfoOf(game));
  EXPECT_TRUE(loaded.GetStartBoard() == start);
  EXPECT_TRUE(loaded.GetBoard() == game.GetBoard());
  EXPECT_EQ(loaded.GetBoard().GetNumberOfWhiteDiscs(), game.GetBoard().GetNumberOfWhiteDiscs());
  EXPECT_EQ(loaded.GetStartColor(), WHITE_COLOR);
  EXPECT_EQ(loaded.GetAtMove(), WHITE_COLOR);
  ASSERT_EQ(MovesOf(loaded), "e6--");
  const OthelloMove move = loaded.GetMove(1);
  EXPECT_EQ(move.GetColor(), WHITE_COLOR);
  // The comparison covers the whole evaluation, including the book flag, the probability and the
  // result.
  EXPECT_EQ(move.GetEvalInfo(), evaluation);
  EXPECT_EQ(move.GetEvalDepth(), 24);
  EXPECT_EQ(move.GetMoveTime(), 31);
  char text[OthelloMove::TEXT_SIZE];
  move.GetPrincipalVariationString(text, sizeof text);
  EXPECT_EQ(std::string(text), std::string(63, 'v'));
  move.GetInfoString(text, sizeof text);
  EXPECT_STREQ(text, "note");
  EXPECT_EQ(loaded.GetMove(2).GetColor(), BLACK_COLOR);
  // What the file does not hold comes from a new game.
  EXPECT_EQ(loaded.GetFileName(), "");
  EXPECT_EQ(loaded.GetOpeningName(), "");
  EXPECT_FALSE(loaded.GetClock().IsActive());
}

TEST_F(GameFileTest, FinishedGameScoresAreReadAndSavedAsTheyStand) {
  // f5 and d6, each scored by the midgame search as a finished game: black wins by 10, and white,
  // from its own side, loses by 10.
  RevisionFile file;
  file.cells[44] = file.cells[54] = file.cells[64] = 1;
  file.cells[45] = file.cells[55] = file.cells[56] = 0;
  MoveRecord win = Record(0, 56);
  win.type = MoveEvaluationType::MIDGAME;
  win.score = 29010;
  win.evalDepth = 12;
  MoveRecord loss = Record(1, 64);
  loss.type = MoveEvaluationType::MIDGAME;
  loss.score = -29010;
  loss.evalDepth = 12;
  file.records = {win, loss};
  const Bytes bytes = file.Build();
  // These scores must pass the load unchanged, so that the save below reproduces the file byte for
  // byte.
  Write("finished.kvn", bytes);

  OthelloGame game;
  ASSERT_TRUE(game.LoadGame("finished.kvn"));
  ASSERT_EQ(MovesOf(game), "f5d6");
  EXPECT_EQ(game.GetMove(1).GetScoreString(false, true), "Win");
  EXPECT_EQ(game.GetMove(1).GetShortScoreString(false, false), "Win");
  EXPECT_EQ(game.GetMove(2).GetScoreString(false, true), "Loss");
  // With true as its first argument, the short string reads white's -29010 as a win.
  EXPECT_EQ(game.GetMove(2).GetShortScoreString(true, false), "Win");
  ASSERT_TRUE(game.SaveGame("saved.kvn"));
  const Bytes saved = Read("saved.kvn");
  // The score sits 88 bytes into each record.
  EXPECT_EQ(Int32At(saved, 1356 + 88), 29010);
  EXPECT_EQ(Int32At(saved, 1356 + 233 + 88), -29010);
  EXPECT_EQ(saved, bytes);
  EXPECT_TRUE(shown.empty());
}

TEST_F(GameFileTest, ToleratedFiles) {
  RevisionFile no_trailer;
  no_trailer.records = {Record(0, 56)};
  no_trailer.cells[55] = no_trailer.cells[56] = 0;
  no_trailer.atMove = 1;
  Bytes bytes = no_trailer.Build();
  // The trailer is not checked: cut off, or replaced by 20 'x' bytes, the file still loads its one
  // move.
  bytes.resize(bytes.size() - 20);
  Write("no-trailer.kvn", bytes);
  bytes.resize(bytes.size() + 20, 'x');
  Write("bad-trailer.kvn", bytes);
  RevisionFile zero_count;
  zero_count.records = {Record(0, 56), Record(1, 64)};
  // A count of 0 loads as no moves even with two records present; the current board is still the
  // start, which matches.
  zero_count.count = 0;
  Write("zero-count.kvn", zero_count.Build());

  for (const char *path : {"no-trailer.kvn", "bad-trailer.kvn"}) {
    OthelloGame game;
    EXPECT_TRUE(game.LoadGame(path)) << path;
    EXPECT_EQ(MovesOf(game), "f5") << path;
  }
  OthelloGame game;
  EXPECT_TRUE(game.LoadGame("zero-count.kvn"));
  EXPECT_EQ(game.GetNumberOfMoves(), 0);
  EXPECT_TRUE(shown.empty());
}

TEST_F(GameFileTest, OlderRevision) {
  RevisionFile file;
  file.revision = "Kvorna Revision 1";
  file.older = true;
  file.info = "ignored";
  // After black's f5, white is to move.
  file.atMove = 1;
  MoveRecord record = Record(0, 56);
  record.searchDepth = 7;
  record.moveTime = 4;
  record.info = "old note";
  record.principalVariation = "d6 c3";
  file.records = {record};
  // f5 makes f5, e5 and d5 black; e4 is black already in the start cells.
  file.cells[54] = file.cells[55] = file.cells[56] = 0;
  Write("older.kvn", file.Build());

  OthelloGame game;
  ASSERT_TRUE(game.LoadGame("older.kvn"));
  // The only notice is the obsolete-format warning. The older revision's info is not taken, and
  // its evaluation comes back as NONE, while depth, time and variation survive.
  EXPECT_EQ(shown, std::vector<std::string>{English(TXT_OBSOLETE_FORMAT_WARNING)});
  EXPECT_EQ(InfoOf(game), "");
  EXPECT_EQ(game.GetAtMove(), WHITE_COLOR);
  ASSERT_EQ(MovesOf(game), "f5");
  const OthelloMove move = game.GetMove(1);
  EXPECT_EQ(move.GetEvalInfo().type, MoveEvaluationType::NONE);
  EXPECT_EQ(move.GetEvalDepth(), 7);
  EXPECT_EQ(move.GetMoveTime(), 4);
  char text[OthelloMove::TEXT_SIZE];
  move.GetPrincipalVariationString(text, sizeof text);
  EXPECT_STREQ(text, "d6 c3");
  EXPECT_EQ(game.GetBoard().GetNumberOfBlackDiscs(), 4);
}

TEST_F(GameFileTest, OlderFormat) {
  // White starts on a position with an extra black disc on a1; white's first entry comes first.
  OldFormatFile file;
  file.startColor = 7;
  file.cells[11] = 1;
  file.cells[44] = file.cells[55] = 2;
  file.cells[45] = file.cells[54] = 1;
  file.cells[0] = file.cells[9] = file.cells[90] = file.cells[99] = 3;  // the ring's mark
  // White's list holds two entries and black's one, read alternately from white's: c5, c6, c7,
  // after which black is to move.
  file.counts[0] = 2;
  file.counts[1] = 1;
  file.white[0] = 53;  // c5
  file.black[0] = 63;  // c6
  file.white[1] = 73;  // c7
  file.black[1] = 36;  // beyond the counts: never read
  Write("old.dat", file.Build());

  OthelloGame game;
  ASSERT_TRUE(game.LoadGame("old.dat"));
  EXPECT_EQ(shown, std::vector<std::string>{English(TXT_OLD_FORMAT_CONVERTED)});
  EXPECT_EQ(game.GetStartColor(), WHITE_COLOR);
  EXPECT_EQ(MovesOf(game), "c5c6c7");
  EXPECT_EQ(game.GetMove(1).GetColor(), WHITE_COLOR);
  EXPECT_EQ(game.GetMove(2).GetColor(), BLACK_COLOR);
  EXPECT_EQ(game.GetAtMove(), BLACK_COLOR);
  EXPECT_EQ(game.GetStartBoard().GetPiece(Square("a1")), BLACK_PIECE);
  // Five discs: the four centre discs and a1.
  EXPECT_EQ(game.GetStartBoard().GetNumberOfDiscs(), 5);

  // Saved in the current revision, it loads again without a notice.
  ASSERT_TRUE(game.SaveGame("converted.kvn"));
  const Bytes converted = Read("converted.kvn");
  // Three moves make three records in the current revision.
  EXPECT_EQ(converted.size(), 1376u + 3 * 233);
  EXPECT_EQ(TextAt(converted, 0, 32), "Kvorna Revision 1.5");
  shown.clear();
  OthelloGame reloaded;
  ASSERT_TRUE(reloaded.LoadGame("converted.kvn"));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(MovesOf(reloaded), "c5c6c7");
  EXPECT_TRUE(reloaded.GetStartBoard() == game.GetStartBoard());

  // Black first on a board without white discs: both sides pass.
  OldFormatFile passes;
  // All four centre discs are black, so neither side can close a line, and each -1 entry reads as
  // a pass.
  passes.cells[44] = passes.cells[45] = passes.cells[54] = passes.cells[55] = 1;
  passes.counts[0] = passes.counts[1] = 1;
  passes.black[0] = passes.white[0] = -1;
  Write("passes.dat", passes.Build());
  ASSERT_TRUE(game.LoadGame("passes.dat"));
  EXPECT_EQ(MovesOf(game), "----");
  EXPECT_EQ(game.GetStartColor(), BLACK_COLOR);
  EXPECT_EQ(game.GetStartBoard().GetNumberOfBlackDiscs(), 4);

  // A start position without moves is a game too, and so are moves from a start given by no disc,
  // which the standard start position stands for.
  OldFormatFile position;
  position.cells[44] = position.cells[55] = 2;
  position.cells[45] = position.cells[54] = 1;
  // Cell 66 adds a fifth disc to the centre four.
  position.cells[66] = 1;
  OldFormatFile moves;
  moves.counts[0] = 1;
  // With no disc given, the standard start is used, and black's 56 (f5) is legal there.
  moves.black[0] = 56;
  Write("position.dat", position.Build());
  Write("moves.dat", moves.Build());
  shown.clear();
  ASSERT_TRUE(game.LoadGame("position.dat"));
  EXPECT_EQ(shown, std::vector<std::string>{English(TXT_OLD_FORMAT_CONVERTED)});
  EXPECT_EQ(game.GetNumberOfMoves(), 0);
  EXPECT_EQ(game.GetStartBoard().GetNumberOfDiscs(), 5);
  ASSERT_TRUE(game.LoadGame("moves.dat"));
  EXPECT_EQ(MovesOf(game), "f5");
}

TEST_F(GameFileTest, DamagedFilesLeaveTheGameUnchanged) {
  const auto revision = [](auto change) {
    // Builds the sound two-move file, f5 then d6, and lets each case spoil one field.
    RevisionFile file;
    file.info = "short";
    file.records = {Record(0, 56), Record(1, 64)};
    file.cells[44] = file.cells[54] = file.cells[64] = 1;
    file.cells[45] = file.cells[55] = file.cells[56] = 0;
    change(file);
    return file.Build();
  };
  const auto cut = [](Bytes bytes, std::size_t size) {
    // Truncates a copy to the given size, or pads it with zero bytes when the size is larger.
    bytes.resize(size);
    return bytes;
  };
  const auto old_format = [](auto change) {
    OldFormatFile file;
    file.cells[44] = file.cells[55] = 2;
    file.cells[45] = file.cells[54] = 1;
    file.counts[0] = 1;
    file.black[0] = 56;
    change(file);
    return file.Build();
  };
  const Bytes sound = revision([](RevisionFile &) {});
  // The caller tells of the refusal; the reader itself tells only how many of the records a
  // current revision counts were there.
  const std::vector<std::string> silent;
  // Each cut ends inside a field: 555 ends one byte into the count at 552, 556 + 200 inside the
  // start board, 956 + 399 one byte short of the current board, and 1356 + 233 + 232 one byte
  // short of the second record. Only a record shortfall is reported, as the index reached and the
  // count.
  const struct {
    const char *what;
    Bytes bytes;
    std::vector<std::string> messages;
  } cases[] = {
      {"empty file", {}, silent},
      {"header cut short", cut(sound, 555), silent},
      {"inside the start board", cut(sound, 556 + 200), silent},
      {"inside the current board", cut(sound, 956 + 399), silent},
      {"inside the first record", cut(sound, 1356 + 100), {"i=0  nOM=2"}},
      {"inside the second record", cut(sound, 1356 + 233 + 232), {"i=1  nOM=2"}},
      {"more records counted than held", revision([](RevisionFile &f) { f.count = 3; }), {"i=2  nOM=3"}},
      {"negative move count", revision([](RevisionFile &f) { f.count = -1; }), silent},
      {"more moves than a game holds", revision([](RevisionFile &f) { f.count = 129; }), silent},
      {"unknown start colour", revision([](RevisionFile &f) { f.startColor = 2; }), silent},
      {"unknown side to move", revision([](RevisionFile &f) { f.atMove = -1; }), silent},
      {"disc on the ring", revision([](RevisionFile &f) { f.startCells[19] = 0; }), silent},
      {"unknown piece code", revision([](RevisionFile &f) { f.cells[33] = 7; }), silent},
      {"move code 100: an illegal pass", revision([](RevisionFile &f) { f.records[1].square = 100; }), silent},
      {"move on the ring", revision([](RevisionFile &f) { f.records[0].square = 29; }), silent},
      {"unknown move colour", revision([](RevisionFile &f) { f.records[0].color = 3; }), silent},
      {"older revision cut inside a record",
       cut(revision([](RevisionFile &f) {
             // This older revision writes its records in the older form.
             f.revision = "Kvorna Revision 1";
             f.older = true;
           }),
           1356 + 272 + 10),
       silent},
      {"older format cut short", cut(old_format([](OldFormatFile &) {}), 1000), silent},
      {"older format with a byte more", cut(old_format([](OldFormatFile &) {}), 1025), silent},
      {"older format with a count past its list", old_format([](OldFormatFile &f) { f.counts[0] = 65; }), silent},
      {"older format with too many moves", old_format([](OldFormatFile &f) {
         // 65 and 64 together make 129 moves, more than the 65 refused just above with the other
         // count left at zero.
         f.counts[0] = 65;
         f.counts[1] = 64;
       }),
       silent},
      {"older format with a negative count", old_format([](OldFormatFile &f) { f.counts[1] = -1; }), silent},
      {"older format with counts that overflow",
       old_format([](OldFormatFile &f) { f.counts[0] = f.counts[1] = 2147483647; }), silent},
      {"older format with a disc on the ring", old_format([](OldFormatFile &f) { f.cells[9] = 1; }), silent},
      {"older format with a cell no board holds", old_format([](OldFormatFile &f) { f.cells[33] = 5; }), silent},
      {"older format with a negative cell", old_format([](OldFormatFile &f) { f.cells[0] = -1; }), silent},
      {"older format with a code that names no cell: a pass, illegal there",
       old_format([](OldFormatFile &f) { f.black[0] = 100; }), silent},
      {"older format with a move on the ring", old_format([](OldFormatFile &f) { f.black[0] = 60; }), silent},
      {"older format with an illegal move", old_format([](OldFormatFile &f) { f.black[0] = 11; }), silent},
      // Files read whole whose moves do not replay from the start board.
      {"illegal move", revision([](RevisionFile &f) { f.records[1].square = 11; }), silent},
      {"move out of turn", revision([](RevisionFile &f) { f.records[1] = Record(0, 33); }), silent},
      {"pass while a move is possible", revision([](RevisionFile &f) { f.records[0].square = 0; }), silent},
      {"board other than the moves make", revision([](RevisionFile &f) { f.cells = StartCells(); }), silent},
      {"side to move other than the moves leave", revision([](RevisionFile &f) { f.atMove = 1; }), silent},
      {"start colour other than the first mover", revision([](RevisionFile &f) { f.startColor = 1; }), silent},
      {"older revision with an illegal move", revision([](RevisionFile &f) {
         f.revision = "Kvorna Revision 1";
         f.older = true;
         // 88 is h8, which black cannot play from the start.
         f.records[0].square = 88;
       }),
       silent},
      // A start the engine cannot search: white d4, black e4, white to move, no moves.
      {"fewer than four centre discs", revision([](RevisionFile &f) {
         f.records.clear();
         // Both boards hold code 2 everywhere but d4 and e4, and there are no records, so the
         // start and current boards agree.
         f.startCells = f.cells = std::vector<std::int32_t>(100, 2);
         f.startCells[44] = f.cells[44] = 1;
         f.startCells[45] = f.cells[45] = 0;
         f.startColor = f.atMove = 1;
       }),
       silent},
  };
  // Each case loads into a game of its own, so no case affects another.
  for (const auto &c : cases)
    ExpectRefused(c.what, c.bytes, c.messages);
}

// Files of other kinds have no revision text either: only a file of the older format's length
// whose fields hold what a game can is read as that format, so that nothing else loads as an empty
// game that a save would then write over.
TEST_F(GameFileTest, ForeignFilesAreRefused) {
  // The pictures come from the source tree that GVORNA_SOURCE_DIR names, so the test needs that
  // variable set.
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "GVORNA_SOURCE_DIR must name the source tree";
  const std::string bitmaps = std::string(source) + "/data/bitmaps/";
  const Bytes toolBarPicture = Read((bitmaps + "LoadGame.bmp").c_str());
  const Bytes fontPicture = Read((bitmaps + "frame.fnt").c_str());
  ASSERT_FALSE(toolBarPicture.empty() || fontPicture.empty()) << "the pictures are not in " << bitmaps;
  // A fixed seed gives the same noise on every run.
  std::mt19937 random(48);
  Bytes noise(1024);
  for (unsigned char &byte : noise)
    byte = static_cast<unsigned char>(random());
  OldFormatFile absurd;
  absurd.cells[44] = absurd.cells[55] = 2;
  absurd.cells[45] = absurd.cells[54] = 1;
  // A sound centre, but a count far past the 64-entry lists.
  absurd.counts[0] = 1000000;
  absurd.counts[1] = 3;
  const std::string text = "f5 d6 c3 d3 c4\n";
  Bytes paddedText(text.begin(), text.end());
  // Zero padding brings the text to 1024 bytes, the older format's length.
  paddedText.resize(1024, 0);

  const struct {
    std::string what;
    Bytes bytes;
  } cases[] = {
      {"tool bar picture", toolBarPicture},
      {"font picture", fontPicture},
      {"text", Bytes(text.begin(), text.end())},
      {"text of the older format's length", Bytes(1024, 'a')},
      {"empty file", {}},
      {"random bytes of the older format's length", noise},
      {"sound board with absurd counts", absurd.Build()},
      // Of the older format's shape, but giving neither a move nor a disc.
      {"zeros of the older format's length", Bytes(1024, 0)},
      {"text padded with zeros to the older format's length", paddedText},
  };
  // An empty list: a refused foreign file must produce no message at all.
  for (const auto &c : cases)
    ExpectRefused(c.what, c.bytes, {});
}

TEST_F(GameFileTest, FilesThatCannotBeOpened) {
  OthelloGame game = TwoMoveGame();
  // A pipe with no writer, a directory and /dev/zero are paths that exist but hold no game, and
  // /dev/zero never ends.
  ASSERT_EQ(::mkfifo("pipe.kvn", 0600), 0);
  std::filesystem::create_directory("folder.kvn");
  // Neither waits on the pipe: nothing writes to it, nothing reads from it.
  for (const char *path : {"missing.kvn", "pipe.kvn", "folder.kvn", "/dev/zero"}) {
    shown.clear();
    EXPECT_FALSE(game.LoadGame(path)) << path;
    EXPECT_EQ(MovesOf(game), "f5d6");
  }
  // Neither loading nor saving reports itself: the controller does.
  EXPECT_FALSE(game.SaveGame("no-such-directory/game.kvn"));
  // /dev/full refuses every write. Saving to the pipe must fail too and leave it a FIFO rather
  // than replace it with a file.
  EXPECT_FALSE(game.SaveGame("/dev/full"));
  EXPECT_FALSE(game.SaveGame("pipe.kvn"));
  EXPECT_TRUE(std::filesystem::is_fifo("pipe.kvn"));
  // Every load and save above failed, and none was reported.
  EXPECT_TRUE(shown.empty());
}

}  // namespace
