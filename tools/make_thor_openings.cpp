// Builds the Thor opening tree's table of lines (book/thor_opening_list.cpp) from a folder of Thor
// game files: every game's opening, turned so that it begins with f5, goes into a tree of move
// sequences; the lines played by at least a minimum number of games are written depth first, each
// leaf weighted so that at every branch the weights stand in the proportion the games chose.
//
//   make_thor_openings FOLDER OUTPUT [MIN_GAMES [MAX_DEPTH]]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "book/thor.h"
#include "book/thor_symmetry.h"
#include "engine/constants.h"

namespace {

struct LineNode {
  int games = 0;
  std::map<int, std::unique_ptr<LineNode>> children;  // by square of the move
};

struct Options {
  int min_games = 60;
  int max_depth = 30;
};

// The start-preserving symmetry that turns a first move into f5.
int symmetry_to_f5(int first_move) {
  for (int s : {0, 2, 5, 7})
    if (thor_symmetry_map[s][first_move] == 56)
      return s;
  return -1;
}

// Adds the game's opening up to max_depth moves, stopping at the first pass.
void add_game(LineNode &root, const ThorGame &game, int max_depth) {
  if (game.move_count == 0)
    return;
  const int s = symmetry_to_f5(std::abs(game.moves[0]));
  LineNode *node = &root;
  root.games++;
  for (int k = 0; k < std::min<int>(game.move_count, max_depth); k++) {
    if ((game.moves[k] < 0) != (k % 2 == 1))
      break;
    auto &child = node->children[thor_symmetry_map[s][std::abs(game.moves[k])]];
    if (!child)
      child = std::make_unique<LineNode>();
    node = child.get();
    node->games++;
  }
}

struct Entry {
  int branch_depth;
  int frequency;
  std::string moves;
};

struct Writer {
  const Options &options;
  std::vector<Entry> entries;
  std::vector<int> line;
  int branch_depth = 0;  // where the next line leaves the previous one

  // Kept children, the most played first (equal counts in square order).
  std::vector<std::pair<int, const LineNode *>> kept_children(const LineNode &node) const {
    std::vector<std::pair<int, const LineNode *>> kept;
    for (const auto &[square, child] : node.children)
      if (child->games >= options.min_games)
        kept.emplace_back(square, child.get());
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto &a, const auto &b) { return a.second->games > b.second->games; });
    return kept;
  }

  void walk(const LineNode &node, double weight) {
    const auto kept = kept_children(node);
    if (kept.empty()) {
      std::string text;
      for (std::size_t k = branch_depth; k < line.size(); k++)
        text += square_text(line[k]);
      entries.push_back({branch_depth, std::max(1, static_cast<int>(std::lround(weight))), text});
      branch_depth = static_cast<int>(line.size());
      return;
    }
    int kept_games = 0;
    for (const auto &child : kept)
      kept_games += child.second->games;
    for (const auto &[square, child] : kept) {
      branch_depth = std::min(branch_depth, static_cast<int>(line.size()));
      line.push_back(square);
      walk(*child, weight * child->games / kept_games);
      line.pop_back();
    }
  }
};

int load_folder(const std::filesystem::path &folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto &item : std::filesystem::directory_iterator(folder, error))
    if (item.path().extension() == ".wtb")
      files.push_back(item.path());
  std::sort(files.begin(), files.end());
  for (const auto &file : files)
    if (!read_game_database(file.c_str()))
      std::fprintf(stderr, "Skipped %s: not a readable game file\n", file.c_str());
  return get_total_game_count();
}

bool write_table(const char *path, const std::vector<Entry> &entries, int games, const Options &options) {
  std::FILE *out = std::fopen(path, "w");
  if (out == nullptr)
    return false;
  std::fprintf(out,
               "// generated, do not edit: made by tools/make_thor_openings from %d public Thor games, the\n"
               "// lines of at most %d moves that at least %d games played (target thor_opening_list).\n"
               "#include \"thor_opening_list.h\"\n\n"
               "const ThorOpeningEntry thor_opening_list[] = {\n",
               games, options.max_depth, options.min_games);
  for (const Entry &entry : entries)
    std::fprintf(out, "    {%d, %d, \"%s\"},\n", entry.branch_depth, entry.frequency, entry.moves.c_str());
  std::fprintf(out, "};\n\nconst int thor_opening_count = sizeof thor_opening_list / sizeof thor_opening_list[0];\n");
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FOLDER OUTPUT [MIN_GAMES [MAX_DEPTH]]\n", argv[0]);
    return 2;
  }
  Options options;
  if (argc > 3)
    options.min_games = std::max(1, std::atoi(argv[3]));
  if (argc > 4)
    options.max_depth = std::clamp(std::atoi(argv[4]), 1, 60);
  init_thor_database();
  const int games = load_folder(argv[1]);
  if (games == 0) {
    std::fprintf(stderr, "No games found in %s\n", argv[1]);
    return 1;
  }
  LineNode root;
  for (const ThorDatabase &database : thor_databases)
    for (const ThorGame &game : database.games)
      add_game(root, game, options.max_depth);
  Writer writer{options, {}, {}, 0};
  writer.walk(root, root.games);
  if (!write_table(argv[2], writer.entries, games, options)) {
    std::fprintf(stderr, "Cannot write %s\n", argv[2]);
    return 1;
  }
  int nodes = 0, depth = 0;
  for (const Entry &entry : writer.entries) {
    nodes += static_cast<int>(entry.moves.size() / 2);
    depth = std::max(depth, entry.branch_depth + static_cast<int>(entry.moves.size() / 2));
  }
  std::printf("%d games: %zu lines, %d nodes, deepest line %d moves\n", games, writer.entries.size(), nodes, depth);
  return 0;
}
