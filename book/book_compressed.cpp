// Compressed book files: child counts and moves in preorder, then the values of each node.
#include "book_compressed.h"

#include <algorithm>
#include <cstdio>

#include "book_format.h"
#include "book_io.h"
#include "book_keys.h"
#include "book_walk.h"
#include "engine/callbacks.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "storage/FileReplacement.h"

namespace {

// Most children a node can list: one per legal move.
constexpr int MAX_CHILDREN = 60;

// The tree in preorder as the compressed form stores it.
struct CompressedTree {
  std::vector<int> order;         // node numbers in preorder
  std::vector<int> child_counts;  // per node in preorder
  std::vector<int> moves;         // listed children's moves, each node's together
};

// Walks the subtree depth first, entering a node only while it still carries NODE_UNVISITED. Its
// children's moves are pushed together before any child is entered, and that is the order in which
// CompressedReader::unpack_node consumes them. The mark is toggled only after the whole subtree
// has been walked.
void collect_node(int node_number, CompressedTree &tree) {
  if (!(book.node[node_number].flags & NODE_UNVISITED))
    return;
  tree.order.push_back(node_number);
  const int side = node_side_to_move(book.node[node_number]);
  generate_all(side);
  // ply is read after generate_all, so move_list[ply] holds this position's moves. The chosen
  // children are copied into the local arrays before any recursion.
  const int ply = disks_played;
  int listed_nodes[MAX_CHILDREN];
  int listed_moves[MAX_CHILDREN];
  int listed = 0;
  for (int i = 0; i < move_count[ply]; i++) {
    const int child = find_child_node(side, move_list[ply][i]);
    // Skips moves with no book node and nodes already walked. If two moves lead to the same node,
    // that node is listed only once.
    if (child == -1 || !(book.node[child].flags & NODE_UNVISITED) ||
        std::find(listed_nodes, listed_nodes + listed, child) != listed_nodes + listed)
      continue;
    listed_nodes[listed] = child;
    listed_moves[listed++] = move_list[ply][i];
    tree.moves.push_back(move_list[ply][i]);
  }
  // The count is pushed after this node's moves and before any descendant's count, so child_counts
  // stays in preorder alongside order.
  tree.child_counts.push_back(listed);
  for (int i = 0; i < listed; i++) {
    // The board is moved to the child's position so that the child's side to move and its
    // generated moves are right. It is restored before the next sibling is entered.
    make_move_no_hash(side, listed_moves[i]);
    collect_node(listed_nodes[i], tree);
    unmake_move_no_hash(side, listed_moves[i]);
  }
  toggle_visit_mark(node_number);
}

// The layout is an int32 node count, an int32 move count, then int16 arrays: child counts, moves,
// black/white value pairs, alt moves, alt scores and flags. Keys are not written. For example, 3
// nodes and 2 moves take 8 + 12*3 + 2*2 = 48 bytes. An empty tree writes only the 8 bytes of
// counts.
std::vector<unsigned char> encode_tree(const CompressedTree &tree) {
  std::vector<unsigned char> bytes;
  put_int32(bytes, static_cast<int>(tree.order.size()));
  put_int32(bytes, static_cast<int>(tree.moves.size()));
  for (int count : tree.child_counts)
    put_int16(bytes, count);
  for (int move : tree.moves)
    put_int16(bytes, move);
  for (int n : tree.order) {
    put_int16(bytes, book.node[n].black_value);
    put_int16(bytes, book.node[n].white_value);
  }
  for (int n : tree.order)
    put_int16(bytes, book.node[n].alt_move);
  for (int n : tree.order)
    put_int16(bytes, book.node[n].alt_score);
  for (int n : tree.order)
    put_int16(bytes, book.node[n].flags);
  return bytes;
}

// Reads the parts of a compressed file and replays them.
class CompressedReader {
 public:
  CompressedReader(const std::vector<unsigned char> &bytes, std::vector<BookNode> &nodes)
      : bytes_(bytes), nodes_(nodes) {}

  // Order is checked counts first, then default nodes, then a preorder replay from the node at
  // index 0. A final check confirms that every announced node and move was consumed.
  bool decode(std::string &error) {
    if (!read_counts(error))
      return false;
    // Nodes are filled by index during the replay, so all of them must exist beforehand.
    nodes_.assign(static_cast<std::size_t>(count_), BookNode{});
    if (count_ > 0 && !unpack_node(error))
      return false;
    // The replay reaches only the nodes that the child counts lead to. Announced nodes or moves
    // left over mean the file does not describe a single tree.
    if (next_node_ != count_ || next_move_ != moves_) {
      error = "the tree holds " + std::to_string(next_node_) + " of " + std::to_string(count_) + " nodes";
      return false;
    }
    return true;
  }

 private:
  // Reads the signed 16-bit entry at index within the part starting at part_start. This stays
  // inside the bytes because read_counts has matched the file size against both counts.
  int word(long long part_start, long long index) const {
    return get_int16(&bytes_[static_cast<std::size_t>(part_start + 2 * index)]);
  }

  bool read_counts(std::string &error) {
    if (bytes_.size() < 8) {
      error = "the counts are missing";
      return false;
    }
    count_ = get_int32(&bytes_[0]);
    moves_ = get_int32(&bytes_[4]);
    // Computed in long long so that large announced counts cannot overflow. Each node holds 12
    // bytes: 2 for its count, 4 for its values and 2 each for alt move, alt score and flags. Each
    // move holds 2 bytes.
    const long long expected = 8 + 12LL * count_ + 2LL * moves_;
    if (count_ < 0 || moves_ < 0 || expected != static_cast<long long>(bytes_.size()) ||
        moves_ != (count_ > 0 ? count_ - 1 : 0)) {
      error = "it announces " + std::to_string(count_) + " nodes and " + std::to_string(moves_) +
              " moves, which do not fit its " + std::to_string(bytes_.size()) + " bytes";
      return false;
    }
    // With 3 nodes and 2 moves, the counts start at 8, moves at 14, values at 18, alt moves at 30,
    // alt scores at 36 and flags at 42. The file ends at 48, which matches expected.
    counts_at_ = 8;
    moves_at_ = counts_at_ + 2LL * count_;
    values_at_ = moves_at_ + 2LL * moves_;
    alt_moves_at_ = values_at_ + 4LL * count_;
    alt_scores_at_ = alt_moves_at_ + 2LL * count_;
    flags_at_ = alt_scores_at_ + 2LL * count_;
    return true;
  }

  bool unpack_node(std::string &error) {
    // Nodes are numbered in the order they are reached, which is the writer's preorder.
    const int i = next_node_++;
    BookNode &n = nodes_[static_cast<std::size_t>(i)];
    // Keys are not stored, so they come from the engine board. The board must hold this node's
    // position, which the make/unmake pairs below keep true for children.
    get_hash(&n.hash_val1, &n.hash_val2, &orientation_);
    n.black_value = static_cast<std::int16_t>(word(values_at_, 2LL * i));
    n.white_value = static_cast<std::int16_t>(word(values_at_, 2LL * i + 1));
    n.alt_move = static_cast<std::int16_t>(word(alt_moves_at_, i));
    n.alt_score = static_cast<std::int16_t>(word(alt_scores_at_, i));
    n.flags = static_cast<std::uint16_t>(get_uint16(&bytes_[static_cast<std::size_t>(flags_at_ + 2LL * i)]));
    const int children = word(counts_at_, i);
    if (std::string fault = node_fault(n);
        !fault.empty() || children < 0 || children > MAX_CHILDREN || next_move_ + children > moves_) {
      error = "node " + std::to_string(i) + ": " + (fault.empty() ? "impossible child count" : fault);
      return false;
    }
    // This node's moves are reserved before any child recurses, because the writer placed them
    // ahead of every descendant's moves.
    const int first = next_move_;
    next_move_ += children;
    const int side = node_side_to_move(n);
    for (int c = 0; c < children; c++) {
      const int move = word(moves_at_, first + c);
      // Each move must be a playable square and legal for the side to move. The node's flags must
      // also name a side to move.
      if (!is_playable_square(move) || !valid_move(move, side) ||
          (n.flags & (NODE_BLACK_MOVES | NODE_WHITE_MOVES)) == 0) {
        error = "node " + std::to_string(i) + ": child move " + std::to_string(move) + " is not legal";
        return false;
      }
      // Each child takes the next node number, so this check stops the replay from indexing past
      // nodes_.
      if (next_node_ >= count_) {
        error = "node " + std::to_string(i) + ": more children than nodes";
        return false;
      }
      make_move_no_hash(side, move);
      const bool ok = unpack_node(error);
      // The move is unmade even when the child failed, so the board is back at this node before
      // returning.
      unmake_move_no_hash(side, move);
      if (!ok)
        return false;
    }
    return true;
  }

  const std::vector<unsigned char> &bytes_;
  std::vector<BookNode> &nodes_;
  int count_ = 0;
  int moves_ = 0;
  int next_node_ = 0;
  int next_move_ = 0;
  int orientation_ = 0;
  long long counts_at_ = 0, moves_at_ = 0, values_at_ = 0, alt_moves_at_ = 0, alt_scores_at_ = 0, flags_at_ = 0;
};

}  // namespace

bool decode_compressed_book(const std::vector<unsigned char> &bytes, std::vector<BookNode> &nodes, std::string &error) {
  reset_visit_marks();
  CompressedReader reader(bytes, nodes);
  if (reader.decode(error))
    return true;
  // The reason from the reader is prefixed here, so callers see a single message.
  error = "Damaged compressed book: " + error;
  return false;
}

void write_compressed_database(const char *file_name) {
  const long long start = time_now();
  std::printf("Writing compressed database... ");
  std::fflush(stdout);
  reset_visit_marks();
  // All nodes are marked before the walk, so only nodes reachable from the root are written.
  mark_all_nodes();
  CompressedTree tree;
  const int root = walk_root();
  if (root != -1)
    collect_node(root, tree);
  const std::vector<unsigned char> bytes = encode_tree(tree);
  // The file is replaced whole. A failure ends the program through fatal_error.
  if (!ReplaceFile(file_name, bytes))
    fatal_error("%s '%s'\n", "Could not create database file", file_name);
  std::printf("done (took %d s)\n\n", seconds_since(start));
}

void unpack_compressed_database(const char *compressed_name, const char *binary_name) {
  std::printf("Uncompressing compressed database... ");
  std::fflush(stdout);
  const long long start = time_now();
  std::vector<unsigned char> bytes;
  if (!read_whole_file(compressed_name, bytes))
    fatal_error("%s '%s'\n", "Could not open database file", compressed_name);
  std::vector<BookNode> nodes;
  std::string error;
  // Decoding rebuilds the keys by replaying the moves from the engine board's position.
  if (!decode_compressed_book(bytes, nodes, error))
    fatal_error("%s: %s", error.c_str(), compressed_name);
  // The nodes are written in the binary form in the order decoded, which is preorder.
  const std::vector<unsigned char> binary = encode_binary_book(nodes.data(), static_cast<int>(nodes.size()));
  if (!ReplaceFile(binary_name, binary))
    fatal_error("%s '%s'\n", "Could not create database file", binary_name);
  std::printf("done (took %d s)\n\n", seconds_since(start));
}
