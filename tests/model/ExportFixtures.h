// What the export tests share: a scratch directory, golden files with the date masked, and a short
// evaluated game that white starts, with a pass, ending with empty squares.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "model/OthelloGame.h"
#include "support/ScratchDirectory.h"

class ExportTest : public ::testing::Test {
 protected:
  std::string Path(const std::string &name) const { return scratch.path(name); }

  static std::string ReadFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
  }

  // The date a report was made: the 24 characters of the runtime library's ctime form after
  // "Date: ", such as "Mon Dec 14 08:47:34 2026".
  static std::string MaskDates(std::string text) {
    const std::string label = "Date: ";
    constexpr std::size_t date_length = 24;
    for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1))
      text.replace(at + label.size(), date_length, "<date>");
    return text;
  }

  // Compares with tests/model/golden/name; GVORNA_UPDATE_GOLDEN=1 rewrites the file instead.
  static void ExpectGolden(const std::string &name, const std::string &actual) {
    const char *source = std::getenv("GVORNA_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "GVORNA_SOURCE_DIR must name the source tree";
    const std::string path = std::string(source) + "/tests/model/golden/" + name;
    if (std::getenv("GVORNA_UPDATE_GOLDEN") != nullptr)
      std::ofstream(path, std::ios::binary) << actual;
    EXPECT_EQ(actual, ReadFile(path)) << "golden file " << path;
  }

  // White starts from a position of its own; black wins 15-0 after white has to pass once. The
  // moves carry evaluations of every kind.
  OthelloGame GoldenGame() const {
    const std::string path = Path("golden-source.sgf");
    std::ofstream(path) << "(;GM[2]FF[4]SZ[8]AB[c3][e4][f4][d5][f6]AW[d4][c5][e5]PL[W]"
                           ";W[g7];B[h8];W[e3];B[b5];W[b2];B[f2];B[a1])";
    OthelloGame game;
    EXPECT_TRUE(game.ImportSgfGame(path.c_str()));
    using E = MoveEvaluationType;
    const struct {
      MoveEvaluationType evaluation;
      const char *variation;
      int depth;
    } evaluated[] = {
        {{E::MIDGAME, E::UNDETERMINED, -160, 0, 12, false}, "h8 e3 b5", 12},
        {{E::EXACT, E::WIN, 15 * 128, 1, 14, false}, "h8 e3 b5 b2", 14},
        {{E::NONE, E::UNDETERMINED, 0, 0, 0, true}, "", 0},
        {{E::SELECTIVE, E::WIN, 512, 0.955, 16, false}, "b2 f2", 16},
        {{E::EXACT, E::DRAW, 0, 1, 18, false}, "f2 -- a1", 18},
        {{E::FORCED, E::UNDETERMINED, 0, 0, 0, false}, "", 0},
        {{E::PASS, E::UNDETERMINED, 0, 0, 0, false}, "", 0},
        {{E::EXACT, E::WIN, 15 * 128, 1, 20, false}, "a1", 20},
    };
    for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
      OthelloMove &move = game.GetMove(n);
      move.SetEvalInfo(evaluated[n - 1].evaluation);
      move.SetPrincipalVariationString(evaluated[n - 1].variation);
      move.SetEvalDepth(evaluated[n - 1].depth);
    }
    game.SetGameInfo("Club match\nround 2");
    game.SetOpeningName("Corner opening");
    return game;
  }

 private:
  ScratchDirectory scratch;
};
