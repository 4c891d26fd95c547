// The SGF reader: judgement and kept message of a table of trees, the extracted position and main
// line, and files crafted to break it.
#include "model/SgfReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "texts/English.h"
#include "texts/TextSlot.h"

namespace {

// The standard start position with black to play first.
const std::string start = "(;GM[2]FF[4]SZ[8]AB[e4][d5]AW[d4][e5]PL[B]";

// The status of a read together with the parser, whose message, moves, board and side are checked
// after parsing.
struct ReadResult {
  int status;
  SgfParser parser;
};

// Writes the text to an anonymous temporary file, rewinds it so the parser starts at its first
// byte, parses it and closes it.
ReadResult read_sgf(const std::string &text) {
  // Static, because the returned parser keeps a pointer to the language; a local would be gone
  // once this function returns.
  static const English english;
  std::FILE *file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  // The status starts as SGF_OK and the parser as a default value, so each read begins clean.
  ReadResult result{SGF_OK, {}};
  result.parser.file = file;
  result.parser.language = &english;
  result.status = parse_sgf_file(result.parser);
  std::fclose(file);
  return result;
}

// One tree and what the reader must judge of it: the status, the slot of the kept message, and the
// moves of the main line.
struct TreeCase {
  const char *name;
  std::string text;
  int status;
  int message_slot;  // -1: no message
  const char *moves;
};

// Each error case that ends in a kept message shows which message survives: the first error wins
// over later errors and over any earlier warning, and a warning alone is kept when there is no
// error. A pass written as tt is warned about and left out of the moves, so only d6 is recorded.
const TreeCase tree_cases[] = {
    {"plain game", start + ";B[f5];W[d6])", SGF_OK, -1, "f5d6"},
    {"blanks everywhere", " ( ; GM [ 2 ]\nAB[e 4][d5]AW[d4]\r\n[e5]PL[B];B[f\t5]) \n", SGF_OK, -1, "f5"},
    {"upper-case moves kept as written", start + ";B[F5];W[D6])", SGF_OK, -1, "F5D6"},
    {"first variation is the main line", start + ";B[f5](;W[d6];B[c3])(;W[f6]))", SGF_OK, -1, "f5d6c3"},
    {"known values of every kind",
     start + "DT[2001-01-01]V[B+3.5]TM[300]RE[W+12]BM[2]EX[c4]N[x]TE[1]DE[-3]OS[0.5];B[f5])", SGF_OK, -1, "f5"},
    {"composed value", start + "TM[1:2];B[f5])", SGF_OK, -1, "f5"},
    {"escaped bracket and backslash in a text", start + "GC[a\\]b\\\\c];B[f5])", SGF_OK, -1, "f5"},
    {"pass written as tt", start + ";B[tt];W[d6])", SGF_WARNING, TXT_SGF_INVALID_MOVE, "d6"},
    {"set-up point off the board", start + "AB[i5][z5])", SGF_WARNING, TXT_SGF_INVALID_MOVE, ""},
    {"colour without closing bracket", "(;GM[2]AB[e4][d5]AW[d4][e5]PL[B;B[f5])", SGF_WARNING, TXT_SGF_MISSING_BRACKET,
     "f5"},
    {"identifier without value", start + "DT;B[f5])", SGF_WARNING, TXT_SGF_MISSING_VALUE, "f5"},
    {"tree without a node", "(" + start + ";B[f5]))", SGF_WARNING, TXT_SGF_EXPECTING_NODE, "f5"},
    {"empty move", start + ";B[f5];W[];B[d6])", SGF_ERROR, TXT_SGF_CANNOT_PARSE_PROPERTY, ""},
    {"empty move that is only checked", start + "EX[];B[f5])", SGF_ERROR, TXT_SGF_CANNOT_PARSE_PROPERTY, ""},
    {"result without number", start + "RE[B+R])", SGF_ERROR, TXT_SGF_CANNOT_PARSE_PROPERTY, ""},
    {"empty text", start + "PB[];B[f5])", SGF_ERROR, TXT_SGF_CANNOT_PARSE_PROPERTY, ""},
    {"text of blanks only", start + "GC[ \n ];B[f5])", SGF_ERROR, TXT_SGF_CANNOT_PARSE_PROPERTY, ""},
    {"empty number", start + "TM[];B[f5])", SGF_ERROR, TXT_SGF_CANNOT_PARSE_PROPERTY, ""},
    {"unknown property ends the node", start + "XX[1];B[f5])", SGF_ERROR, TXT_SGF_TREE_NOT_CLOSED, ""},
    {"comment is no known property", start + ";B[f5]C[good])", SGF_ERROR, TXT_SGF_TREE_NOT_CLOSED, ""},
    {"escaped bracket and backslash in a known text", start + "PB[a \\] (;B[a1\\]) \\\\];B[f5])", SGF_OK, -1, "f5"},
    {"escaped line end before the end of a text", start + "GC[soft break\\\n];B[f5])", SGF_OK, -1, "f5"},
    {"third letter of an identifier left unread", start + "ABC[e4];B[f5])", SGF_ERROR, TXT_SGF_TREE_NOT_CLOSED, ""},
    {"unknown identifier without value ends the node", start + "XX;B[f5])", SGF_OK, -1, "f5"},
    {"file ends inside an escaped text", start + ";B[f5]GC[d\\]", SGF_ERROR, TXT_SGF_TREE_NOT_CLOSED, "f5"},
    {"lower-case identifier", start + "c[x];B[f5])", SGF_ERROR, TXT_SGF_TREE_NOT_CLOSED, ""},
    {"file ends inside a text", start + "GC[abc", SGF_ERROR, TXT_SGF_TREE_NOT_CLOSED, ""},
    {"file ends inside the tree", start + ";B[f5]", SGF_ERROR, TXT_SGF_TREE_NOT_CLOSED, "f5"},
    {"no side to start", "(;GM[2]AB[e4][d5]AW[d4][e5];B[f5])", SGF_ERROR, TXT_SGF_NEED_PL, "f5"},
    {"empty file", "", SGF_ERROR, TXT_SGF_NEED_PL, ""},
    {"centre square empty", "(;GM[2]AB[e4][d5]PL[B];B[f5])", SGF_ERROR, TXT_SGF_CENTER_NOT_OCCUPIED, "f5"},
    {"characters after the last tree", start + ";B[f5]) x", SGF_ERROR, TXT_SGF_CORRUPT, "f5"},
    {"first error wins over later ones", start + ";B[f5]TM[x]XX", SGF_ERROR, TXT_SGF_CANNOT_PARSE_PROPERTY, ""},
    {"error wins over an earlier warning", start + "AB[z5];B[f5]TM[])", SGF_ERROR, TXT_SGF_CANNOT_PARSE_PROPERTY, ""},
};

// The expected message is the English text of the slot; a case with slot -1 must leave the message
// empty.
TEST(SgfReader, JudgesEachTreeAndKeepsOneMessage) {
  const English english;
  for (const TreeCase &c : tree_cases) {
    SCOPED_TRACE(c.name);
    const ReadResult result = read_sgf(c.text);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.parser.message_slot, c.message_slot);
    if (c.message_slot >= 0) {
      EXPECT_EQ(result.parser.message, english.Text(c.message_slot));
    } else {
      EXPECT_TRUE(result.parser.message.empty());
    }
    // The moves are checked only when the read did not fail, since a failed read can stop partway
    // through the tree.
    if (c.status != SGF_ERROR) {
      EXPECT_EQ(result.parser.moves, c.moves);
    }
  }
}

// Files as other programs write them. One that holds only properties of the reader's table reads,
// with escapes, variations at several depths and line ends of both kinds; any other property
// (comments, markup, ratings) ends its node, so the tree is not closed and the file is refused.
const struct {
  // Only files that read are given the moves of their main line; the others are expected to be
  // refused.
  const char *name;
  const char *text;
  int status;
  const char *moves;
} foreign_files[] = {
    {"variations at two depths, the first one followed",
     "(;GM[2]FF[4]SZ[8]AB[e4][d5]AW[d4][e5]PL[B]\r\n"
     ";B[f5];W[f6]\r\n"
     "(;B[e6]N[Main line (as played)];W[f4]\r\n"
     "  (;B[e3];W[f2]GC[A deeper line; see \\\\ below])\r\n"
     "  (;B[g5]N[Also possible]))\r\n"
     "(;B[d3]N[A side line: \\]];W[c5]))\r\n",
     SGF_OK, "f5f6e6f4e3f2"},
    {"game record with information and comments",
     "(;FF[4]GM[2]SZ[8]CA[UTF-8]AP[OtherOthello:3.2]\n"
     "EV[Club championship \\] final]RO[3]PC[Helsinki]DT[2023-06-10]\n"
     "PB[Anna Virtanen]PW[Bo Lund]BR[2100]WR[1950]RE[B+12]TM[1800]KM[0]\n"
     "GN[Round 3: Anna \\\\ Bo]AB[e4][d5]AW[d4][e5]PL[B]\n"
     "C[Notes kept in C:\\\\games\\\\ and a bracket \\] inside.]\n"
     ";B[f5]C[The usual start];W[d6]BL[1790.5]\n"
     ";B[c3]LB[c3:A][d3:B];W[d3]WL[1770]\n"
     ";B[c4]N[Tiger]MN[5])\n",
     SGF_ERROR, ""},
    {"analysis tree with evaluations and markup",
     "(;GM[2]FF[4]AP[Analyser:1.0]SZ[8]PL[B]AW[d4][e5]AB[d5][e4]\n"
     "C[Analysis by the program]GC[Training game]\n"
     ";B[f5]V[0.5];W[d6]V[-1.5]TR[c5][e3]CR[c3]\n"
     "(;B[c5]BM[1]C[Weak])(;B[c3]TE[2]C[Best\\]];W[d3]))\n",
     SGF_ERROR, ""},
};

// The parser's message is printed on a wrong status, so a refusal shows its reason.
TEST(SgfReader, ReadsFilesOfOtherProgramsThatHoldOnlyKnownProperties) {
  for (const auto &file : foreign_files) {
    SCOPED_TRACE(file.name);
    const ReadResult result = read_sgf(file.text);
    EXPECT_EQ(result.status, file.status) << std::string(result.parser.message.utf8_str());
    if (file.status == SGF_OK) {
      EXPECT_EQ(result.parser.moves, file.moves);
      // Each file that reads sets PL[B], so black is the side to start.
      EXPECT_EQ(result.parser.side_to_move, SIDE_BLACK);
    } else {
      // Each refused file holds a property outside the reader's table, such as C, CA or AP, which
      // ends the node early.
      EXPECT_EQ(result.parser.message_slot, TXT_SGF_TREE_NOT_CLOSED);
    }
  }
}

// Set-up properties add to one another across repeats in one node; upper-case E4 names the same
// square as e4. The off-board AB[i5] turns the read into a warning but keeps every other stone.
TEST(SgfReader, ReadsPositionAndSideToStart) {
  const ReadResult result = read_sgf("(;GM[2]AB[E4][d5][c3]AW[d4][e5]AW[f6]PL[W]AB[i5];W[f5])");
  EXPECT_EQ(result.status, SGF_WARNING);
  EXPECT_EQ(result.parser.side_to_move, SIDE_WHITE);
  // The board is 10 by 10 with a border: a square's index is row * 10 + column, with a to h as
  // columns 1 to 8. So e4 is 4 * 10 + 5 = 45 and f6 is 66.
  CellBoard expected{};
  for (int cell = 0; cell < 100; ++cell) {
    const int row = cell / 10, column = cell % 10;
    expected[cell] = row >= 1 && row <= 8 && column >= 1 && column <= 8 ? CELL_EMPTY : CELL_OUTSIDE;
  }
  expected[45] = expected[54] = expected[33] = CELL_BLACK;
  expected[44] = expected[55] = expected[66] = CELL_WHITE;
  EXPECT_EQ(result.parser.board, expected);
  EXPECT_EQ(result.parser.moves, "f5");
}

// Only the first tree gives the moves, but the set-up and PL of the second tree still change the
// board and the side: d4 (44) is white although the first tree places no white stone.
TEST(SgfReader, SetUpAndSideKeepTakingEffectAfterTheMainLine) {
  const ReadResult result = read_sgf("(;GM[2]AB[e4][d5];B[f5])(;AW[d4][e5]PL[B];B[c4])");
  EXPECT_EQ(result.status, SGF_OK);
  EXPECT_EQ(result.parser.side_to_move, SIDE_BLACK);
  EXPECT_EQ(result.parser.board[44], CELL_WHITE);
  EXPECT_EQ(result.parser.moves, "f5");
}

// Seventy moves on a1 are not checked for legality here; the reader stops recording at
// SGF_MAX_MOVES, two characters per move.
TEST(SgfReader, RecordsAtMostSixtyMoves) {
  std::string text = start;
  for (int i = 0; i < 70; ++i)
    text += ";B[a1]";
  const ReadResult result = read_sgf(text + ")");
  EXPECT_EQ(result.status, SGF_OK);
  EXPECT_EQ(result.parser.move_count, SGF_MAX_MOVES);
  EXPECT_EQ(result.parser.moves.size(), 2u * SGF_MAX_MOVES);
}

// One level past the limit and a million levels are both refused as corrupt, so the refusal comes
// no matter how deep the nesting goes.
TEST(SgfReader, DeeplyNestedTreesAreRefusedWithoutExhaustingTheStack) {
  for (const int depth : {SGF_MAX_TREE_DEPTH + 1, 1000000}) {
    SCOPED_TRACE(depth);
    const std::string text = std::string(depth, '(') + ";GM[2]" + std::string(depth, ')');
    const ReadResult result = read_sgf(text);
    EXPECT_EQ(result.status, SGF_ERROR);
    EXPECT_EQ(result.parser.message_slot, TXT_SGF_CORRUPT);
  }
  // SGF_MAX_TREE_DEPTH - 1 opening "(;" plus the "(" of start make exactly SGF_MAX_TREE_DEPTH
  // levels. With a limit of 4, for example, three "(;" and start's bracket give four trees, closed
  // by ")" after f5 and three more.
  std::string allowed;
  for (int i = 1; i < SGF_MAX_TREE_DEPTH; ++i)
    allowed += "(;";
  allowed += start + ";B[f5])" + std::string(SGF_MAX_TREE_DEPTH - 1, ')');
  EXPECT_EQ(read_sgf(allowed).status, SGF_OK);
}

TEST(SgfReader, ArbitraryBytesNeverCrash) {
  // Every prefix of a rich file, and bytes of every value, end in a judgement.
  const std::string rich = start + "GC[a\\]b]V[W-2.5]TM[1:2](;B[f5];W[tt])(;B[e6]))";
  // Each prefix, from the empty text to the whole file, must return; only the bound on the
  // recorded moves is checked.
  for (std::size_t length = 0; length <= rich.size(); ++length) {
    const ReadResult result = read_sgf(rich.substr(0, length));
    EXPECT_LE(result.parser.moves.size(), 2u * SGF_MAX_MOVES);
  }
  // Every byte value from 0 to 255 follows the root's properties, so control and non-ASCII bytes
  // all reach the reader.
  std::string bytes = start;
  for (int c = 0; c < 256; ++c)
    bytes += static_cast<char>(c);
  EXPECT_EQ(read_sgf(bytes).status, SGF_ERROR);
}

}  // namespace
