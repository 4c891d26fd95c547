// The brute-force oracle of the Thor search tests.
#include "thor_oracle.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <span>

#include "book/thor_search.h"

namespace thor_test {

namespace {

// The smallest symmetry that carries the game's board onto the searched one, or -1.
int carrying_symmetry(const ReferenceBoard &game_board, const ReferenceBoard &searched) {
  // A symmetric position accepts several symmetries, and only the smallest one is used.
  for (int s = 0; s < 8; s++)
    if (searched.is_image_of(game_board, s))
      return s;
  return -1;
}

// Compact: two bytes of year, a byte per move, the next move's byte last.
std::string match_text(int year, std::span<const int> moves, int next_move) {
  std::string text;
  text.reserve(moves.size() + 3);
  // The year goes high byte first so that texts sort by year; 1990 gives bytes 7 and 198. A next
  // move of -1 becomes byte 255.
  text += static_cast<char>(year >> 8);
  text += static_cast<char>(year & 0xFF);
  for (int move : moves)
    text += static_cast<char>(move);
  text += static_cast<char>(next_move);
  return text;
}

void add_match(OracleResult &result, const OracleGame &game, int n, int symmetry, int side_to_move) {
  // Under these four symmetries the moves are reported as their images, and under the others as
  // played, matching how the search hands them out.
  const bool keeps_start = symmetry == 0 || symmetry == 2 || symmetry == 5 || symmetry == 7;
  int moves[60];
  const int count = static_cast<int>(game.moves.size());
  for (int k = 0; k < count; k++)
    moves[k] = keeps_start ? image_square(symmetry, std::abs(game.moves[k])) : std::abs(game.moves[k]);
  int next = -1;
  // A game that ends at the position still counts as a match, but it adds no next move and writes
  // -1 in its text.
  if (n < static_cast<int>(game.moves.size())) {
    next = image_square(symmetry, std::abs(game.moves[n]));
    result.frequency[next]++;
    const int discs = game.black_discs;
    // The mover scores 1 for a win, 0.5 for 32 black discs and 0 otherwise. For example, 40 black
    // discs with white to move gives (true)==(false), so 0.
    result.score[next] += discs == 32 ? 0.5 : (discs > 32) == (side_to_move == 0) ? 1.0 : 0.0;
  }
  result.matches.push_back(match_text(game.year, {moves, moves + count}, next));
}

void summarize(OracleResult &result, std::vector<int> &discs) {
  result.count = static_cast<int>(discs.size());
  std::sort(discs.begin(), discs.end());
  for (int d : discs)
    (d > 32 ? result.black_wins : d == 32 ? result.draws : result.white_wins)++;
  if (!discs.empty()) {
    double sum = 0;
    for (int d : discs)
      sum += d;
    result.average = sum / result.count;
    const std::size_t half = discs.size() / 2;
    // An even count takes the integer mean of the two middle values, so {20, 33} gives 26. With no
    // discs, the average and median keep 32.
    result.median = discs.size() % 2 == 1 ? discs[half] : (discs[half - 1] + discs[half]) / 2;
  }
  // Sorting makes the list comparable with searched_matches whatever order the games were met in.
  std::sort(result.matches.begin(), result.matches.end());
}

}  // namespace

std::vector<OracleResult> oracle_search(const std::vector<OracleGame> &games, const std::vector<Query> &queries) {
  std::vector<OracleResult> results(queries.size());
  std::vector<std::vector<int>> discs(queries.size());
  // Only boards with the query's number of moves and black discs can match it.
  std::multimap<std::pair<int, int>, std::size_t> by_counts;
  for (std::size_t q = 0; q < queries.size(); q++) {
    const ReferenceBoard &board = queries[q].board;
    // The key is the number of moves played (discs on the board minus the starting four) and
    // black's discs. A pass adds no disc, so n counts moves only.
    by_counts.emplace(std::make_pair(board.discs(0) + board.discs(2) - 4, board.discs(0)), q);
  }
  for (const OracleGame &game : games) {
    ReferenceBoard board;
    const int length = static_cast<int>(game.moves.size());
    for (int n = 0; n <= length; n++) {
      const auto [first, last] = by_counts.equal_range({n, board.discs(0)});
      for (auto it = first; it != last; ++it) {
        const Query &query = queries[it->second];
        // Positive moves are black's, and at the game's end either side to move is accepted.
        const bool right_side = n == length || (game.moves[n] > 0) == (query.side_to_move == 0);
        const int symmetry = right_side ? carrying_symmetry(board, query.board) : -1;
        if (symmetry >= 0) {
          add_match(results[it->second], game, n, symmetry, query.side_to_move);
          discs[it->second].push_back(game.black_discs);
        }
      }
      // The board advances only after the queries at n are checked, so n = 0 tests the start
      // position.
      if (n < length)
        board.play_with_pass_rule(std::abs(game.moves[n]));
    }
  }
  for (std::size_t q = 0; q < queries.size(); q++)
    summarize(results[q], discs[q]);
  return results;
}

std::vector<std::string> searched_matches(int n) {
  std::vector<std::string> texts;
  for (int i = 0; i < get_match_count(); i++) {
    int count = 0;
    int moves[60];
    get_thor_game_moves(i, &count, moves);
    // n is the index of the next move, the same move the oracle records for a position of n moves.
    texts.push_back(match_text(get_thor_game(i).year, {moves, moves + count}, get_thor_game_move(i, n)));
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

std::vector<OracleGame> oracle_games_of_file(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<OracleGame> games;
  // A 16-byte header holds the year at bytes 10 and 11, little-endian. Each 68-byte record has
  // black's discs at offset 6, capped at 64, and up to 60 moves from offset 8.
  const int year = bytes[10] | (bytes[11] << 8);
  for (std::size_t offset = 16; offset + 68 <= bytes.size(); offset += 68) {
    OracleGame game;
    game.year = year;
    game.black_discs = std::min<int>(bytes[offset + 6], 64);
    ReferenceBoard board;
    for (int k = 0; k < 60; k++) {
      const int square = bytes[offset + 8 + k];
      // The first move the pass rule refuses ends the game.
      if (!board.play_with_pass_rule(square))
        break;
      // The mover is whoever the pass rule let play; the board says which colour now sits there.
      game.moves.push_back(board.cells[square] == 0 ? square : -square);
    }
    games.push_back(game);
  }
  return games;
}

}  // namespace thor_test
