// The controller in a game between two humans, for the tests of its files.
#pragma once

#include <string>
#include <vector>

#include "ProgramFixture.h"

using Calls = std::vector<std::string>;

class Files : public ProgramFixture {
 protected:
  // A game between two humans with the given moves, in a game session.
  void HumanGame(const std::vector<std::string> &moves) {
    program->SetComputerFunction(INACTIVE_FUNCTION);
    program->InitGameSession();
    PlayUserMoves(moves);
  }
};
