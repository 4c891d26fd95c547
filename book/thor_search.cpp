// The Thor position search. Games are rejected by cheap tests in a fixed order (filter result,
// black's disc count, the side of the next move, the opening tree, incrementally kept occupancy
// masks, the corner configuration); only the few that pass all of them are replayed and coded.
#include "thor_search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "thor_board.h"
#include "thor_database.h"
#include "thor_filter.h"
#include "thor_names.h"
#include "thor_opening_tree.h"
#include "thor_symmetry.h"

namespace {

// Black holding 32 of the 64 discs is a draw; that count also stands for an empty result.
constexpr int draw_score = 32;

// Matches are dropped into their place of the sort order and gathered in that order, touching only
// the places used: a search costs no sort and nothing in proportion to the games it rejects.
struct SortedPlaces {
  std::vector<ThorGame *> games;        // by sort position; null between searches
  std::vector<std::uint64_t> occupied;  // bit p: games[p] holds a match

  // sort_order must lie below the size set by refresh_filter_and_sort, which numbers every loaded
  // game.
  void place(ThorGame &game) {
    const auto p = static_cast<std::size_t>(game.sort_order);
    games[p] = &game;
    occupied[p / 64] |= std::uint64_t{1} << (p % 64);
  }

  // Moves the placed games, in sort order, to the list and empties every place.
  void gather(std::vector<ThorGame *> &list) {
    list.clear();
    for (std::size_t word = 0; word < occupied.size(); word++)
      for (; occupied[word] != 0; occupied[word] &= occupied[word] - 1) {
        // countr_zero gives the lowest occupied place, and x &= x - 1 clears it. Each place is
        // therefore visited once, in rising order, which is the sort order, and the places are
        // left empty for the next search.
        const std::size_t p = 64 * word + std::countr_zero(occupied[word]);
        list.push_back(games[p]);
        games[p] = nullptr;
      }
  }
};

struct SearchResults {
  SortedPlaces places;
  std::vector<ThorGame *> matches;  // of the last search, in sort order
  int match_count = 0;
  int black_wins = 0;
  int draws = 0;
  int white_wins = 0;
  double black_average = 0.0;  // 0 until the first search
  int black_median = 0;
  // frequency and score are indexed by the searched board's squares.
  int frequency[100] = {};
  double score[100] = {};
};

SearchResults results;

// What the searched position looks like to the cheap tests.
struct SearchedPosition {
  int n;  // moves that lead to it
  int side_to_move;
  std::uint32_t rows_1_4[8];  // occupancy of the eight images
  std::uint32_t rows_5_8[8];
  std::uint32_t corner_descriptor;
  std::uint32_t hash1;
  std::uint32_t hash2;
};

// Brings a half-board mask kept for `moves` moves of the game to n moves.
void advance_shape(const ThorGame &game, int n, const std::array<std::uint32_t, 100> &bits, std::uint32_t &mask,
                   std::int16_t &mask_moves) {
  // mask_moves records how many moves the mask reflects. Discs never leave a square, so occupancy
  // after k moves is the union of the first k move squares: going forward ORs squares in, and
  // going back clears the squares of the undone moves. The mask is kept between searches, so
  // nearby depths cost only a few steps.
  for (; mask_moves < n; mask_moves++)
    mask |= bits[std::abs(game.moves[mask_moves])];
  for (; mask_moves > n; mask_moves--)
    mask &= ~bits[std::abs(game.moves[mask_moves - 1])];
}

bool among(std::uint32_t mask, const std::uint32_t (&variants)[8]) {
  // The game's half-board must equal one of the eight images of the searched half-board; without
  // that, no symmetry can make the two positions the same.
  return std::find(variants, variants + 8, mask) != variants + 8;
}

bool thor_game_matches_position(ThorGame &game, const SearchedPosition &position) {
  const int n = position.n;
  if (n > game.move_count)
    return false;
  // The sign of the game's next move shows who moved there. A game that reached the position with
  // the other side to move is rejected. At the game's end there is no next move, so this test is
  // skipped.
  if (n < game.move_count && (position.side_to_move == BLACK_SQUARE ? game.moves[n] < 0 : game.moves[n] > 0))
    return false;
  // The game's deepest tree node lies at or below depth n, so its line passed through the tree's
  // node at depth n, whose mark already answers the question without a replay.
  if (game.opening_node != nullptr && game.opening_node->matching != ThorUndecided) {
    game.matching_symmetry = static_cast<std::int16_t>(game.opening_node->matching_symmetry);
    return game.opening_node->matching == ThorSamePosition;
  }
  advance_shape(game, n, thor_rows_1_4_bit, game.shape_rows_1_4, game.shape_moves_1_4);
  if (!among(game.shape_rows_1_4, position.rows_1_4))
    return false;
  advance_shape(game, n, thor_rows_5_8_bit, game.shape_rows_5_8, game.shape_moves_5_8);
  if (!among(game.shape_rows_5_8, position.rows_5_8))
    return false;
  // Every bit of the searched position's descriptor must also be set in the game's corner word; a
  // single missing bit rejects the game.
  if ((position.corner_descriptor & ~game.corner_word) != 0)
    return false;
  if (!replay_thor_game_moves(game, n))
    return false;
  compute_thor_patterns(thor_board.data());
  // A symmetry counts only if both codes agree under it. The lowest one is kept, as it is for
  // matches taken from the tree.
  const int symmetries = thor_primary_symmetry_mask(position.hash1) & thor_secondary_symmetry_mask(position.hash2);
  if (symmetries == 0)
    return false;
  game.matching_symmetry = static_cast<std::int16_t>(std::countr_zero(static_cast<unsigned>(symmetries)));
  return true;
}

void refresh_filter_and_sort() {
  if (thor_filter.filter_stale) {
    filter_all_thor_games();
    thor_filter.filter_stale = false;
  }
  const auto total = static_cast<std::size_t>(get_total_game_count());
  // A change in the total number of games also forces a new order, because places are indexed by a
  // sort_order below that total.
  if (thor_filter.sort_stale || results.places.games.size() != total) {
    std::vector<ThorGame *> sorted;
    sorted.reserve(total);
    for (ThorDatabase &database : thor_databases)
      for (ThorGame &game : database.games)
        sorted.push_back(&game);
    sort_thor_matches(sorted);
    for (std::size_t i = 0; i < sorted.size(); i++)
      sorted[i]->sort_order = static_cast<int>(i);
    results.places.games.assign(total, nullptr);
    // One 64-bit word per 64 places, rounded up.
    results.places.occupied.assign((total + 63) / 64, 0);
    thor_filter.sort_stale = false;
  }
}

SearchedPosition describe_position(const int *board, int side_to_move, int n) {
  SearchedPosition position{n, side_to_move, {}, {}, 0, 0, 0};
  std::uint32_t first[8], second[8];
  compute_thor_patterns(board);
  compute_thor_primary_symmetries(first);
  compute_thor_secondary_symmetries(second);
  position.hash1 = first[0];
  position.hash2 = second[0];
  // The tree is marked for this search before any game's opening node is consulted.
  match_opening_tree(n, first, second);
  for (int square = 11; square <= 88; square++)
    if (is_playable_square(square) && (board[square] == BLACK_SQUARE || board[square] == WHITE_SQUARE))
      for (int s = 0; s < 8; s++) {
        // Each occupied square is mapped through symmetry s, so rows_1_4[s] and rows_5_8[s] are
        // the occupancy of image s.
        position.rows_1_4[s] |= thor_rows_1_4_bit[thor_symmetry_map[s][square]];
        position.rows_5_8[s] |= thor_rows_5_8_bit[thor_symmetry_map[s][square]];
      }
  // The descriptor is built from the four corner squares only.
  position.corner_descriptor = thor_corner_descriptor(board[11], board[81], board[18], board[88]);
  return position;
}

// Counts, average and median of black's disc counts from their histogram.
void summarize(const int (&histogram)[65]) {
  const int count = results.match_count;
  results.white_wins = results.draws = results.black_wins = 0;
  long long disc_sum = 0;
  for (int s = 0; s <= 64; s++) {
    (s < draw_score ? results.white_wins : s == draw_score ? results.draws : results.black_wins) += histogram[s];
    disc_sum += static_cast<long long>(s) * histogram[s];
  }
  // With no matches, both the average and the median are 32.
  results.black_average = count > 0 ? static_cast<double>(disc_sum) / count : draw_score;
  if (count == 0) {
    results.black_median = draw_score;
    return;
  }
  // lo is the first count that reaches half of the matches, and hi the first that exceeds half.
  // For example, matches at 30, 30, 34, 34 give lo 30 and hi 34, so the median is 32. Matches at
  // 30, 31, 40 give 31 for both. The division truncates a half.
  int at_most = 0, lo = -1, hi = -1;
  for (int s = 0; s <= 64 && hi < 0; s++) {
    at_most += histogram[s];
    if (lo < 0 && 2 * at_most >= count)
      lo = s;
    if (lo >= 0 && 2 * at_most >= count + 1)
      hi = s;
  }
  results.black_median = (lo + hi) / 2;
}

void clear_results() {
  results.match_count = 0;
  std::fill(std::begin(results.frequency), std::end(results.frequency), 0);
  std::fill(std::begin(results.score), std::end(results.score), 0.0);
}

// The points the side to move scored in a game black ended with the given discs.
double points_for_mover(int black_discs, int side_to_move) {
  if (black_discs == draw_score)
    return 0.5;
  return (black_discs > draw_score) == (side_to_move == BLACK_SQUARE) ? 1.0 : 0.0;
}

const ThorGame *match(int index) {
  return index >= 0 && index < results.match_count ? results.matches[index] : nullptr;
}

}  // namespace

void database_search(const int *board, int side_to_move) {
  clear_results();
  int histogram[65] = {};
  int black = 0, white = 0;
  for (int square = 11; square <= 88; square++) {
    black += is_playable_square(square) && board[square] == BLACK_SQUARE;
    white += is_playable_square(square) && board[square] == WHITE_SQUARE;
  }
  // With no passes, each move adds one disc, so n is the number of moves from the start position.
  const int n = black + white - 4;
  // With no name lists loaded, or fewer than four discs, there is nothing to search, and an empty
  // result is summarized.
  if (get_player_count() == 0 || get_tournament_count() == 0 || n < 0) {
    summarize(histogram);
    return;
  }
  refresh_filter_and_sort();
  const SearchedPosition position = describe_position(board, side_to_move, n);
  for (ThorDatabase &database : thor_databases) {
    const std::size_t count = database.games.size();
    // Each database keeps one row per ply of every game's black disc count, count entries per row,
    // so this is the row for n moves.
    const std::int8_t *black_counts = database.black_counts_by_ply.data() + n * count;
    for (std::size_t i = 0; i < count; i++) {
      ThorGame &game = database.games[i];
      // The disc count comes from a precomputed row, so it rejects first, before the filter result
      // and the position test.
      if (black_counts[i] != black || game.passes_filter == 0 || !thor_game_matches_position(game, position))
        continue;
      results.places.place(game);
      // Only a game that goes on past the position has a next move. That move is mapped through
      // the matching symmetry so that the statistics are kept in the searched board's squares.
      if (n < game.move_count) {
        const int square = thor_symmetry_map[game.matching_symmetry][std::abs(game.moves[n])];
        results.frequency[square]++;
        results.score[square] += points_for_mover(game.actual_black_score, side_to_move);
      }
      histogram[game.actual_black_score]++;
      results.match_count++;
    }
  }
  // Gathering after every database puts matches from all databases into one list in the global
  // sort order.
  results.places.gather(results.matches);
  summarize(histogram);
}

int get_match_count() { return results.match_count; }

int get_black_win_count() { return results.black_wins; }

int get_draw_count() { return results.draws; }

int get_white_win_count() { return results.white_wins; }

double get_black_average_score() { return results.black_average; }

int get_black_median_score() { return results.black_median; }

int get_move_frequency(int square) { return square >= 0 && square < 100 ? results.frequency[square] : 0; }

double get_move_win_rate(int square) {
  const int frequency = get_move_frequency(square);
  // The average points, for the side to move, of the games that played this square next.
  return frequency == 0 ? 0.0 : results.score[square] / frequency;
}

ThorGameInfo get_thor_game(int index) {
  const ThorGame *game = match(index);
  if (game == nullptr)
    return ThorGameInfo{"", "", "", 0, draw_score, draw_score};
  return ThorGameInfo{
      get_player_name(game->black_no),  get_player_name(game->white_no), thor_tournament_name(game->tournament_no),
      game->database->prolog.game_year, game->actual_black_score,        game->perfect_black_score};
}

int get_thor_game_move_count(int index) {
  const ThorGame *game = match(index);
  return game == nullptr ? -1 : game->move_count;
}

int get_thor_game_move(int index, int move_index) {
  const ThorGame *game = match(index);
  if (game == nullptr || move_index < 0 || move_index >= game->move_count)
    return -1;
  // A single move is given in the searched board's orientation, whatever the symmetry.
  return thor_symmetry_map[game->matching_symmetry][std::abs(game->moves[move_index])];
}

void get_thor_game_moves(int index, int *move_count, int *moves) {
  const ThorGame *game = match(index);
  *move_count = game == nullptr ? 0 : game->move_count;
  if (game == nullptr)
    return;
  // Only the symmetries that keep the start position give the game as played from it.
  const int s = game->matching_symmetry;
  const bool keeps_start = s == 0 || s == 2 || s == 5 || s == 7;
  for (int k = 0; k < game->move_count; k++)
    moves[k] = thor_symmetry_map[keeps_start ? s : 0][std::abs(game->moves[k])];
}

int print_thor_matches(std::FILE *stream, int limit) {
  // A negative limit gives a negative count, so nothing is printed and 0 is returned.
  const int count = std::min(results.match_count, limit);
  if (count > 0)
    std::fputs("\n", stream);
  for (int i = 0; i < count; i++)
    print_thor_game(stream, *results.matches[i], 0);
  return std::max(count, 0);
}

void print_thor_game(std::FILE *stream, const ThorGame &game, int display_moves) {
  std::fprintf(stream, "%s  %d\n", thor_tournament_name(game.tournament_no), game.database->prolog.game_year);
  std::fprintf(stream, "%s %s %s\n", get_player_name(game.black_no), "vs", get_player_name(game.white_no));
  std::fprintf(stream, "%d - %d   ", game.actual_black_score, 64 - game.actual_black_score);
  std::fprintf(stream, "[ %d - %d %s ]\n", game.perfect_black_score, 64 - game.perfect_black_score, "perfect");
  if (display_moves)
    for (int k = 0; k < 60; k++) {
      std::fprintf(stream, " %d", std::abs(game.moves[k]));
      if (k % 20 == 19)
        std::fputs("\n", stream);
    }
  std::fputs("\n", stream);
}

// Drops every result, including the sort places, which the next search rebuilds because their size
// no longer matches the game count.
void reset_thor_search() { results = SearchResults{}; }
