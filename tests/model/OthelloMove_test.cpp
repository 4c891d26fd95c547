// Moves: construction, texts, transforms and the 233-byte move record.
#include "model/OthelloMove.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BoardDiagram.h"
#include "FileFixtures.h"

namespace {

// Copies the variation into a TEXT_SIZE buffer, which holds any stored text, and returns it as a
// string.
std::string PrincipalVariationOf(const OthelloMove &move) {
  char text[OthelloMove::TEXT_SIZE];
  move.GetPrincipalVariationString(text, sizeof text);
  return text;
}

std::string InfoOf(const OthelloMove &move) {
  char text[OthelloMove::TEXT_SIZE];
  move.GetInfoString(text, sizeof text);
  return text;
}

// Compares every field the move record holds, texts included, so a move that was read can be
// checked against the one that was written.
void ExpectSameMove(const OthelloMove &actual, const OthelloMove &expected) {
  EXPECT_EQ(actual.GetSquare(), expected.GetSquare());
  EXPECT_EQ(actual.GetColor(), expected.GetColor());
  EXPECT_EQ(actual.GetEvalInfo(), expected.GetEvalInfo());
  EXPECT_EQ(actual.GetEvalDepth(), expected.GetEvalDepth());
  EXPECT_EQ(actual.GetMoveTime(), expected.GetMoveTime());
  EXPECT_EQ(InfoOf(actual), InfoOf(expected));
  EXPECT_EQ(PrincipalVariationOf(actual), PrincipalVariationOf(expected));
}

// A move with every field set to a value of its own.
OthelloMove FullMove() {
  // Every field gets a value distinct from its default, so a field lost in copying or reading
  // shows up.
  MoveEvaluationType evaluation;
  evaluation.type = MoveEvaluationType::SELECTIVE;
  evaluation.result = MoveEvaluationType::LOSS;
  evaluation.score = -1234;
  evaluation.probability = 0.955;
  evaluation.depth = 17;
  evaluation.book = true;
  return OthelloMove(Square("g7"), WHITE_COLOR, evaluation, "h8 -- a1", "annotation", 21, 42);
}

TEST(OthelloMoveTest, Construction) {
  const OthelloMove empty;
  // A default move is a black pass with no evaluation, depth, time or texts.
  EXPECT_TRUE(empty.IsPass());
  EXPECT_EQ(empty.GetColor(), BLACK_COLOR);
  EXPECT_EQ(empty.GetEvalInfo().type, MoveEvaluationType::NONE);
  EXPECT_FALSE(empty.GetEvalInfo().book);
  EXPECT_EQ(empty.GetEvalDepth(), 0);
  EXPECT_EQ(empty.GetMoveTime(), 0);
  EXPECT_EQ(InfoOf(empty), "");
  EXPECT_EQ(PrincipalVariationOf(empty), "");

  const OthelloMove played(Square("c4"), WHITE_COLOR);
  EXPECT_FALSE(played.IsPass());
  EXPECT_EQ(played.GetColor(), WHITE_COLOR);
  EXPECT_EQ(played.GetEvalInfo(), empty.GetEvalInfo());

  const OthelloMove full = FullMove();
  // SquareType takes row then column, so g7 is (7, 7).
  EXPECT_EQ(full.GetSquare(), SquareType(7, 7));
  EXPECT_EQ(full.GetEvalInfo().score, -1234);
  EXPECT_EQ(full.GetEvalDepth(), 21);
  EXPECT_EQ(full.GetMoveTime(), 42);
  EXPECT_EQ(PrincipalVariationOf(full), "h8 -- a1");
  EXPECT_EQ(InfoOf(full), "annotation");
}

TEST(OthelloMoveTest, MoveStrings) {
  EXPECT_EQ(OthelloMove().GetMoveString(), "--");
  // The text is the column letter followed by the row digit: (4, 3) is c4 and (5, 6) is f5.
  EXPECT_EQ(OthelloMove(SquareType(4, 3), BLACK_COLOR).GetMoveString(), "c4");
  EXPECT_EQ(OthelloMove(SquareType(5, 6), BLACK_COLOR).GetMoveString(), "f5");
  EXPECT_EQ(OthelloMove(SquareType(8, 8), WHITE_COLOR).GetMoveString(), "h8");
}

TEST(OthelloMoveTest, TextsKeep63Characters) {
  const std::string longest(63, 'x');
  OthelloMove move;
  move.SetPrincipalVariationString(longest.c_str());
  // 63 characters fill the store, and the two extra ones are cut.
  move.SetInfoString((longest + "yz").c_str());
  EXPECT_EQ(PrincipalVariationOf(move), longest);
  EXPECT_EQ(InfoOf(move), longest);
  // A null pointer leaves the variation as it was.
  move.SetPrincipalVariationString(nullptr);
  EXPECT_EQ(PrincipalVariationOf(move), longest);

  const OthelloMove copy = move;
  EXPECT_EQ(PrincipalVariationOf(copy), longest);
  // The constructor also cuts its variation text to 63 characters.
  OthelloMove constructed(Square("a1"), BLACK_COLOR, {}, (longest + "!").c_str(), "", 0, 0);
  EXPECT_EQ(PrincipalVariationOf(constructed), longest);

  char small[6];
  // A 6-byte buffer takes five characters and the terminator.
  move.GetPrincipalVariationString(small, sizeof small);
  EXPECT_STREQ(small, "xxxxx");
  // A cut never leaves half of a UTF-8 character.
  move.SetInfoString((std::string(62, 'x') + "é").c_str());
  EXPECT_EQ(InfoOf(move), std::string(62, 'x'));
}

TEST(OthelloMoveTest, CopyEvalInfoKeepsSquareAndColour) {
  OthelloMove move(Square("d3"), BLACK_COLOR);
  // CopyEvalInfo takes the evaluation, the depths, the time and both texts, but the receiving move
  // keeps its own square and colour.
  move.CopyEvalInfo(FullMove());
  EXPECT_EQ(move.GetSquare(), Square("d3"));
  EXPECT_EQ(move.GetColor(), BLACK_COLOR);
  OthelloMove expected = FullMove();
  EXPECT_EQ(move.GetEvalInfo(), expected.GetEvalInfo());
  EXPECT_EQ(move.GetEvalDepth(), 21);
  EXPECT_EQ(move.GetMoveTime(), 42);
  EXPECT_EQ(PrincipalVariationOf(move), "h8 -- a1");
  EXPECT_EQ(InfoOf(move), "annotation");
}

TEST(OthelloMoveTest, TransformsMapSquareAndVariation) {
  // Each case gives a transform and its inverse as member pointers, and a null inverse means three
  // more quarter turns. Starting from d3, the down diagonal gives c4, the up diagonal f5 and the
  // quarter turn c5, and the variation d3 c5 follows the square.
  const struct {
    const char *what;
    void (OthelloMove::*transform)();
    void (OthelloMove::*inverse)();
    const char *square;
    const char *variation;
  } cases[] = {
      {"down diagonal", &OthelloMove::TransposeInDownDiagonal, &OthelloMove::TransposeInDownDiagonal, "c4", "c4 e3"},
      {"up diagonal", &OthelloMove::TransposeInUpDiagonal, &OthelloMove::TransposeInUpDiagonal, "f5", "f5 d6"},
      {"quarter turn", &OthelloMove::Rotate90Degrees, nullptr, "c5", "c5 e6"},
  };
  for (const auto &c : cases) {
    OthelloMove move(Square("d3"), BLACK_COLOR);
    move.SetPrincipalVariationString("d3 c5");
    (move.*c.transform)();
    EXPECT_EQ(move.GetMoveString(), c.square) << c.what;
    EXPECT_EQ(PrincipalVariationOf(move), c.variation) << c.what;
    if (c.inverse != nullptr)
      (move.*c.inverse)();
    else
      for (int turn = 0; turn < 3; turn++)
        (move.*c.transform)();
    EXPECT_EQ(move.GetMoveString(), "d3") << c.what;
    EXPECT_EQ(PrincipalVariationOf(move), "d3 c5") << c.what;
  }
}

TEST(OthelloMoveTest, TransformsKeepPassesAndOtherText) {
  OthelloMove pass(SquareType(), WHITE_COLOR);
  // Passes and text that names no square, here x9, pass through unchanged, while a1 turns to a8
  // and h8 to h1.
  pass.SetPrincipalVariationString("-- a1 -- h8 x9");
  pass.Rotate90Degrees();
  EXPECT_TRUE(pass.IsPass());
  EXPECT_EQ(PrincipalVariationOf(pass), "-- a8 -- h1 x9");

  // Every move of a full-length variation is transformed, the last one included.
  std::string variation;
  // 21 moves with 20 spaces fill 62 characters, inside the 63-character store, so the last a1 is
  // stored whole.
  for (int i = 0; i < 21; i++)
    variation += i == 0 ? "a1" : " a1";
  OthelloMove move;
  move.SetPrincipalVariationString(variation.c_str());
  move.TransposeInUpDiagonal();
  std::string expected;
  for (int i = 0; i < 21; i++)
    expected += i == 0 ? "h8" : " h8";
  EXPECT_EQ(PrincipalVariationOf(move), expected);
}

TEST(OthelloMoveTest, RecordRoundTripKeepsEveryField) {
  MoveEvaluationType extremes;
  // Values at the edges of their ranges, along with 63-character texts, must survive a write and a
  // read.
  extremes.type = MoveEvaluationType::UNSET;
  extremes.result = MoveEvaluationType::WIN;
  extremes.score = -2'147'483'647;
  extremes.probability = 1e-300;
  extremes.depth = -1;
  const OthelloMove moves[] = {
      FullMove(),
      OthelloMove(),
      OthelloMove(Square("a8"), BLACK_COLOR, extremes, std::string(63, 'p').c_str(), std::string(63, 'i').c_str(),
                  2'147'483'647, -5),
  };
  for (const OthelloMove &written : moves) {
    FILE *file = std::tmpfile();
    // std::tmpfile gives a scratch file. FWrite must write exactly RECORD_SIZE bytes, and FRead
    // with false reads the current form back.
    ASSERT_TRUE(written.FWrite(file));
    EXPECT_EQ(std::ftell(file), OthelloMove::RECORD_SIZE);
    std::rewind(file);
    OthelloMove read;
    ASSERT_TRUE(read.FRead(file, false));
    std::fclose(file);
    ExpectSameMove(read, written);
  }
}

TEST(OthelloMoveTest, RecordLayout) {
  FILE *file = std::tmpfile();
  ASSERT_TRUE(FullMove().FWrite(file));
  // MoveRecord builds the expected bytes field by field, so the whole record can be compared at
  // once.
  const Bytes record = ContentsOf(file);
  std::fclose(file);
  ASSERT_EQ(record.size(), 233u);
  Bytes expected;
  MoveRecord fields;
  // White is stored as 1, and the square as row times ten plus column, so g7 is 77. Type 3 and
  // result 2 are the codes of SELECTIVE and LOSS as set by FullMove.
  fields.color = 1;
  fields.square = 77;
  fields.searchDepth = 21;
  fields.moveTime = 42;
  fields.info = "annotation";
  fields.type = 3;
  fields.result = 2;
  fields.score = -1234;
  fields.probability = 0.955;
  fields.evalDepth = 17;
  fields.book = 1;
  fields.principalVariation = "h8 -- a1";
  fields.AppendTo(expected);
  EXPECT_EQ(record, expected);
  // These spot-check the layout: the score at byte 88, the book flag at 104, and the 64-byte
  // variation from 105.
  EXPECT_EQ(Int32At(record, 88), -1234);
  EXPECT_EQ(record[104], 1);
  EXPECT_EQ(TextAt(record, 105, 64), "h8 -- a1");
}

TEST(OthelloMoveTest, ReadsOlderRevisionRecord) {
  Bytes bytes;
  MoveRecord fields;
  fields.color = 1;
  fields.square = 36;
  fields.searchDepth = 8;
  fields.moveTime = 3;
  fields.info = std::string(100, 'i');
  fields.principalVariation = "e3 f6";
  // The older form is 272 bytes and has no evaluation; FRead with true consumes exactly those
  // bytes.
  fields.AppendOldFormTo(bytes);
  ASSERT_EQ(bytes.size(), 272u);
  FILE *file = FileWith(bytes);
  OthelloMove move;
  ASSERT_TRUE(move.FRead(file, true));
  EXPECT_EQ(std::ftell(file), 272);
  std::fclose(file);
  // Square code 36 is row 3, column 6, which is f3.
  EXPECT_EQ(move.GetSquare(), Square("f3"));
  EXPECT_EQ(move.GetColor(), WHITE_COLOR);
  EXPECT_EQ(move.GetEvalDepth(), 8);
  EXPECT_EQ(move.GetMoveTime(), 3);
  // The 100-character info is cut to 63 on reading.
  EXPECT_EQ(InfoOf(move), std::string(63, 'i'));
  EXPECT_EQ(PrincipalVariationOf(move), "e3 f6");
  EXPECT_EQ(move.GetEvalInfo().type, MoveEvaluationType::NONE);
}

TEST(OthelloMoveTest, ScoresBeyondTheBoardAreNeverKept) {
  // A file's evaluation of 2^31 - 1, and one from anywhere else: 64 discs at most either way.
  MoveRecord fields;
  fields.color = 1;
  fields.square = 34;
  fields.type = MoveEvaluationType::MIDGAME;
  // The largest int as a midgame score is clamped to 64 discs, 64 * 128, when read.
  fields.score = 2'147'483'647;
  Bytes bytes;
  fields.AppendTo(bytes);
  FILE *file = FileWith(bytes);
  OthelloMove read;
  ASSERT_TRUE(read.FRead(file, false));
  std::fclose(file);
  EXPECT_EQ(read.GetEvalInfo().score, 64 * 128);
  MoveEvaluationType evaluation;
  evaluation.score = -27000;
  // The constructor and SetEvalInfo clamp as well, while -63 * 128 is within range and kept.
  EXPECT_EQ(OthelloMove(Square("c4"), BLACK_COLOR, evaluation, "", "", 0, 0).GetEvalInfo().score, -64 * 128);
  evaluation.score = 70 * 128;
  read.SetEvalInfo(evaluation);
  EXPECT_EQ(read.GetEvalInfo().score, 64 * 128);
  evaluation.score = -63 * 128;
  read.SetEvalInfo(evaluation);
  EXPECT_EQ(read.GetEvalInfo().score, -63 * 128);
  // A finished game's midgame score is a result, kept as it is; in any other kind it is not.
  evaluation.type = MoveEvaluationType::MIDGAME;
  evaluation.score = -29010;
  read.SetEvalInfo(evaluation);
  EXPECT_EQ(read.GetEvalInfo().score, -29010);
  evaluation.type = MoveEvaluationType::EXACT;
  read.SetEvalInfo(evaluation);
  EXPECT_EQ(read.GetEvalInfo().score, -64 * 128);
}

TEST(OthelloMoveTest, DamagedRecordsAreRefused) {
  // Builds a full current-form record with only the colour and the square set.
  const auto record = [](std::int32_t color, std::int32_t square) {
    MoveRecord fields;
    fields.color = color;
    fields.square = square;
    Bytes bytes;
    fields.AppendTo(bytes);
    return bytes;
  };
  Bytes truncated = record(0, 34);
  // One byte short of the 233 a record needs.
  truncated.resize(232);
  const struct {
    const char *what;
    Bytes bytes;
  } cases[] = {
      {"record of 232 bytes", truncated},
      {"empty file", {}},
      {"square on the top ring", record(0, 5)},
      {"square on the right ring", record(0, 19)},
      {"square on the bottom ring", record(0, 91)},
      {"colour 2", record(2, 34)},
      {"colour -1", record(-1, 34)},
  };
  // Each damaged record makes FRead fail and leaves the move exactly as FullMove made it. In row
  // times ten plus column, codes 5, 19 and 91 lie on the ring around the cells.
  for (const auto &c : cases) {
    FILE *file = FileWith(c.bytes);
    OthelloMove move = FullMove();
    EXPECT_FALSE(move.FRead(file, false)) << c.what;
    std::fclose(file);
    ExpectSameMove(move, FullMove());
  }
  // Code 0 is accepted and reads as a pass.
  FILE *file = FileWith(record(1, 0));
  OthelloMove move;
  EXPECT_TRUE(move.FRead(file, false));
  std::fclose(file);
  EXPECT_TRUE(move.IsPass());
}

// A code that is no cell index is no square: it is reported on the standard error stream and the
// move reads as a pass.
TEST(OthelloMoveTest, CodesOutsideTheCellsReadAsPasses) {
  // Codes 100, -1 and the largest int are neither cells nor ring codes. FRead still succeeds,
  // reports each one on standard error and keeps the colour it read.
  for (const std::int32_t code : {100, -1, 2147483647}) {
    SCOPED_TRACE(code);
    MoveRecord fields;
    fields.color = 1;
    fields.square = code;
    Bytes bytes;
    fields.AppendTo(bytes);
    FILE *file = FileWith(bytes);
    OthelloMove move = FullMove();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(move.FRead(file, false));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Illegal argument to SquareType: " + std::to_string(code) + "\n");
    std::fclose(file);
    EXPECT_TRUE(move.IsPass());
    EXPECT_EQ(move.GetColor(), WHITE_COLOR);
  }
}

}  // namespace
