// Openings, games and the parallel match.
#include "match.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "record_file.h"
#include "worker_processes.h"

namespace {

// Written into each worker's result file and checked when it is read back.
constexpr std::uint32_t outcome_file_check = 0x474D5431;  // "GMT1"

// Replays moves from the start; the position reached and the colour to move come back.
bool replay_opening(const SignedMoves &moves, TrainingPosition &position, bool &black_to_move) {
  position = start_position();
  black_to_move = true;
  for (const int move : moves) {
    // A sign that disagrees with the colour to move means a pass: the board is turned and the
    // colour flipped.
    if ((move > 0) != black_to_move) {
      position = passed(position);
      black_to_move = !black_to_move;
    }
    TrainingPosition after;
    // An illegal move returns false, with position left at the move before it.
    if (!play_move(position, std::abs(move), after))
      return false;
    position = after;
    black_to_move = !black_to_move;
  }
  return true;
}

}  // namespace

std::vector<SignedMoves> common_openings(const std::vector<SignedMoves> &games, int plies, int count) {
  struct Seen {
    int games = 0;
    std::size_t first = 0;
  };
  // The key is the canonical bitboards together with the colour to move, so one shape with the
  // other side to move counts apart.
  std::map<std::pair<std::pair<std::uint64_t, std::uint64_t>, bool>, Seen> seen;
  for (std::size_t i = 0; i < games.size(); i++) {
    // Games shorter than plies are skipped.
    if (static_cast<int>(games[i].size()) < plies)
      continue;
    TrainingPosition position;
    bool black_to_move;
    if (!replay_opening(SignedMoves(games[i].begin(), games[i].begin() + plies), position, black_to_move))
      continue;
    const TrainingPosition canonical = canonical_form(position);
    Seen &entry = seen[{{canonical.own, canonical.opp}, black_to_move}];
    // The first game reaching a position is recorded when its count goes from 0 to 1.
    if (entry.games++ == 0)
      entry.first = i;
  }
  std::vector<Seen> ranked;
  for (const auto &[key, entry] : seen)
    ranked.push_back(entry);
  std::sort(ranked.begin(), ranked.end(),
            [](const Seen &a, const Seen &b) { return a.games != b.games ? a.games > b.games : a.first < b.first; });
  std::vector<SignedMoves> openings;
  // Fewer than count distinct positions give fewer openings.
  for (std::size_t i = 0; i < ranked.size() && static_cast<int>(i) < count; i++)
    openings.emplace_back(games[ranked[i].first].begin(), games[ranked[i].first].begin() + plies);
  return openings;
}

bool play_match_game(EnginePlayer &black, EnginePlayer &white, const SignedMoves &opening, int &black_difference) {
  TrainingPosition position;
  bool black_to_move;
  // Both engines start a new game before the first move is asked of either.
  if (!replay_opening(opening, position, black_to_move) || !black.new_game() || !white.new_game())
    return false;
  for (;;) {
    // Passes are made here, so choose_move is only asked when the mover has a legal move; with
    // none for either side the game ends.
    if (!has_legal_move(position)) {
      if (!has_legal_move(passed(position)))
        break;
      position = passed(position);
      black_to_move = !black_to_move;
    }
    const int move = (black_to_move ? black : white).choose_move(position, black_to_move);
    TrainingPosition after;
    // An engine's illegal move ends the game with false.
    if (!play_move(position, move, after))
      return false;
    position = after;
    black_to_move = !black_to_move;
  }
  // The position is seen by the side to move, so black's discs are own when black is to move.
  const int black_discs = std::popcount(black_to_move ? position.own : position.opp);
  const int white_discs = std::popcount(black_to_move ? position.opp : position.own);
  const int empties = 64 - black_discs - white_discs;
  black_difference = black_discs - white_discs +
                     (black_discs > white_discs   ? empties
                      : black_discs < white_discs ? -empties
                                                  : 0);
  return true;
}

MatchSummary summarise(const std::vector<GameOutcome> &outcomes) {
  MatchSummary summary;
  for (const GameOutcome &outcome : outcomes) {
    summary.games++;
    summary.wins += outcome.first_discs > 0;
    summary.draws += outcome.first_discs == 0;
    summary.losses += outcome.first_discs < 0;
    summary.mean_discs += outcome.first_discs;
  }
  // Three wins and two draws give 3 + 0.5 * 2 = 4 points.
  summary.points = summary.wins + 0.5 * summary.draws;
  // An empty list leaves every figure at zero rather than dividing by zero.
  if (summary.games > 0)
    summary.mean_discs /= summary.games;
  return summary;
}

bool run_match(const MatchPlayer &first_player, const MatchPlayer &second_player,
               const std::vector<SignedMoves> &openings, int workers, std::vector<GameOutcome> &outcomes,
               std::string &error) {
  std::string directory = (std::filesystem::temp_directory_path() / "gvorna-match-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, which is why the string's own buffer is passed.
  if (mkdtemp(directory.data()) == nullptr) {
    error = "cannot create a directory for the results";
    return false;
  }
  const auto result_file = [&](int worker) { return directory + "/worker_" + std::to_string(worker); };
  // Games 2k and 2k+1 share opening k: in the even one the first engine has black, in the odd one
  // white. Game 5 is opening 2 with the first engine white.
  const int games = 2 * static_cast<int>(openings.size());
  // Each worker process builds its own two engines and plays games worker, worker + workers and so
  // on, sending results back only through its file.
  const bool played = run_worker_processes(workers, [&](int worker) {
    EnginePlayer first(first_player.coefficient_file, first_player.options);
    EnginePlayer second(second_player.coefficient_file, second_player.options);
    std::vector<GameOutcome> mine;
    for (int game = worker; game < games; game += workers) {
      GameOutcome outcome{game / 2, game % 2 == 0, 0};
      int black_difference;
      if (!play_match_game(outcome.first_black ? first : second, outcome.first_black ? second : first,
                           openings[outcome.opening], black_difference))
        return false;
      outcome.first_discs = outcome.first_black ? black_difference : -black_difference;
      mine.push_back(outcome);
    }
    std::string failure;
    return write_record_file(result_file(worker), outcome_file_check, mine, failure);
  });
  outcomes.clear();
  // The files are read only when every worker succeeded; a read failure stops the loop with error
  // set.
  for (int worker = 0; played && worker < workers; worker++) {
    std::vector<GameOutcome> part;
    if (!read_record_file(result_file(worker), outcome_file_check, part, error))
      break;
    outcomes.insert(outcomes.end(), part.begin(), part.end());
  }
  std::error_code ignored;
  // The directory is removed whether or not the match succeeded, and errors in removing it are
  // ignored.
  std::filesystem::remove_all(directory, ignored);
  if (!played)
    error = "a game could not be completed (an engine failed or played an illegal move)";
  // The order is by opening, the game where the first engine has black before the other.
  std::sort(outcomes.begin(), outcomes.end(), [](const GameOutcome &a, const GameOutcome &b) {
    return a.opening != b.opening ? a.opening < b.opening : a.first_black > b.first_black;
  });
  // Success also needs a result for every game, so a short file counts as failure.
  return played && static_cast<int>(outcomes.size()) == games;
}
