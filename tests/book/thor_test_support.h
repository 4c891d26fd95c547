// A fixture that starts every Thor test from a freshly set-up module, with a folder for its files.
#pragma once

#include <gtest/gtest.h>

#include "book/thor.h"
#include "thor_files.h"

namespace thor_test {

class ThorTest : public ::testing::Test {
 protected:
  void SetUp() override { init_thor_database(); }

  // Loads a player and a tournament file of count generated names each.
  void load_names(int players, int tournaments) {
    ASSERT_EQ(read_player_database(write_player_file(folder, players).c_str()), 1);
    ASSERT_EQ(read_tournament_database(write_tournament_file(folder, tournaments).c_str()), 1);
  }

  ScratchDirectory folder;
};

// The engine's 100-cell board of a reference board.
inline const int *cells(const ReferenceBoard &board) { return board.cells.data(); }

}  // namespace thor_test
