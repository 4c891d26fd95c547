// The book's node array and its open-addressing index on the first key, probed linearly.
#include "book_nodes.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "book_keys.h"
#include "book_settings.h"
#include "engine/callbacks.h"
#include "engine/constants.h"
#include "engine/moves.h"

// The one table every book module shares; with book_index_size 0 at start, find_book_slot answers
// -1 until create_book_index has run.
BookTable book;

namespace {

// The non-negative remainder of a key, also for -2^31.
int home_slot(int hash_val1) {
  // The remainder is taken in long long and shifted up when negative, so the slot lies in 0 ..
  // book_index_size - 1; for example key -5 with 8 slots gives -5 % 8 = -5, plus 8 = 3. The index
  // must have slots.
  const long long slot = static_cast<long long>(hash_val1) % book.book_index_size;
  return static_cast<int>(slot < 0 ? slot + book.book_index_size : slot);
}

template <typename T>
void resize_or_fail(std::vector<T> &table, int count, const char *what) {
  // A failed allocation goes to fatal_error with the bytes asked for, the element size times
  // count.
  try {
    table.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc &) {
    fatal_error("%s %zu\n", what, sizeof(T) * static_cast<std::size_t>(count));
  }
}

}  // namespace

int new_book_node(int hash_val1, int hash_val2, int flags) {
  // The array grows only when every allocated node is in use; the growth may rebuild the index
  // from the nodes already counted, which is why the new node is written and indexed only
  // afterwards.
  if (book.book_size == book.node_capacity)
    grow_node_capacity();
  const int number = book.book_size;
  book.node[number] = BookNode{
      hash_val1, hash_val2, UNSET_SCORE, UNSET_SCORE, NO_ALTERNATIVE, UNSET_SCORE, static_cast<std::uint16_t>(flags)};
  // Indexed before book_size counts it, so a rebuild during growth and this call never insert the
  // node twice.
  index_book_node(number);
  book.book_size++;
  return number;
}

int find_book_slot(int hash_val1, int hash_val2) {
  if (book.book_index_size == 0)
    return -1;
  int slot = home_slot(hash_val1);
  // An empty slot means the pair is absent, and is where index_book_node would put it. The loop
  // ends because the index always has more slots than the node capacity, so a slot stays free.
  for (;;) {
    const int entry = book.book_index[slot];
    if (entry == -1 || (book.node[entry].hash_val2 == hash_val2 && book.node[entry].hash_val1 == hash_val1))
      return slot;
    slot = slot + 1 == book.book_index_size ? 0 : slot + 1;
  }
}

int find_current_node(int *orientation) {
  int hash_val1;
  int hash_val2;
  get_hash(&hash_val1, &hash_val2, orientation);
  const int slot = find_book_slot(hash_val1, hash_val2);
  return slot == -1 ? -1 : book.book_index[slot];
}

int find_child_node(int side, int move) {
  // The move is made and undone around the lookup so the caller's board is as before; side's move
  // must be legal.
  make_move_no_hash(side, move);
  int orientation;
  const int child = find_current_node(&orientation);
  unmake_move_no_hash(side, move);
  return child;
}

void set_node_capacity(int capacity) {
  resize_or_fail(book.node, capacity, "Book node list: Failed to allocate");
  book.node_capacity = capacity;
  // The index is rebuilt only when the capacity passes 0.8 of its slots, and then gets 2 *
  // capacity slots. For example capacity 50000 with no index: 50000 > 0, so 100000 slots are made
  // and filled from the existing nodes.
  if (capacity > 0.8 * book.book_index_size)
    create_book_index(capacity);
}

void grow_node_capacity() { set_node_capacity(book.node_capacity + NODE_GROWTH); }

void create_book_index(int n) {
  resize_or_fail(book.book_index, 2 * n, "Book hash table: Failed to allocate");
  book.book_index_size = 2 * n;
  rebuild_book_index();
}

void rebuild_book_index() {
  // Every slot is cleared before reinsertion, since old entries would otherwise block the probes
  // of the rebuilt layout.
  for (int &slot : book.book_index)
    slot = -1;
  for (int i = 0; i < book.book_size; i++)
    index_book_node(i);
}

void index_book_node(int node_number) {
  int slot = home_slot(book.node[node_number].hash_val1);
  // Insertion does not look for an equal key pair; the node simply takes the first free slot after
  // its home slot.
  while (book.book_index[slot] != -1)
    slot = slot + 1 == book.book_index_size ? 0 : slot + 1;
  book.book_index[slot] = node_number;
}

void empty_book_index() {
  book.book_index.clear();
  // After this, book_index_size 0 makes find_book_slot and find_current_node answer -1.
  book.book_index.shrink_to_fit();
  book.book_index_size = 0;
}

void start_book_tree() {
  book.node.clear();
  book.node.shrink_to_fit();
  book.book_size = 0;
  book.node_capacity = 0;
}

// The level field has six bits, 0 to 63; set_node_level ORs into it, so a lower level needs
// clear_node_level first.
int get_node_level(int node_number) { return (book.node[node_number].flags & NODE_DEPTH_MASK) >> NODE_DEPTH_SHIFT; }

void set_node_level(int node_number, int depth) {
  book.node[node_number].flags |= static_cast<std::uint16_t>((depth << NODE_DEPTH_SHIFT) & NODE_DEPTH_MASK);
}

void clear_node_level(int node_number) { book.node[node_number].flags &= static_cast<std::uint16_t>(~NODE_DEPTH_MASK); }

int node_side_to_move(const BookNode &book_node) {
  return (book_node.flags & NODE_BLACK_MOVES) ? BLACK_SQUARE : WHITE_SQUARE;
}

// alt_move is kept in canonical form; the inverse symmetry table for the board's orientation turns
// it into a board square. Values rejected by is_playable_square give -1 before the table is read.
int alternative_on_board(const BookNode &book_node, int orientation) {
  if (!is_playable_square(book_node.alt_move))
    return -1;
  return book_symmetry_inverse[orientation][book_node.alt_move];
}

bool is_possible_node_value(int value, bool solved) {
  // A solved node may hold only 0 or a book result score; an unsolved one also UNSET_SCORE, a
  // score of at most WHOLE_BOARD_SCORE in size, or plus or minus AVOIDED_DRAW, the values
  // adjusted_draw passes up.
  const bool result = value == 0 || is_book_result_score(value);
  if (solved)
    return result;
  return result || value == UNSET_SCORE || std::abs(value) <= WHOLE_BOARD_SCORE || std::abs(value) == AVOIDED_DRAW;
}

bool is_possible_alternative_score(int score) { return score == UNSET_SCORE || std::abs(score) <= WHOLE_BOARD_SCORE; }

bool forget_impossible_values(BookNode &book_node) {
  bool forgotten = false;
  const bool solved = (book_node.flags & NODE_SOLVED) != 0;
  if (!is_possible_node_value(book_node.black_value, solved) ||
      !is_possible_node_value(book_node.white_value, solved)) {
    book_node.black_value = book_node.white_value = UNSET_SCORE;
    // Both solved bits go with the values, so no node stays solved with unknown values and
    // negamax_node computes it again.
    book_node.flags &= static_cast<std::uint16_t>(~NODE_SOLVED);
    forgotten = true;
  }
  if (!is_possible_alternative_score(book_node.alt_score)) {
    book_node.alt_score = UNSET_SCORE;
    book_node.alt_move = NO_ALTERNATIVE;
    // The level records the search that gave the alternative, so it is cleared with the score.
    book_node.flags &= static_cast<std::uint16_t>(~NODE_DEPTH_MASK);
    forgotten = true;
  }
  return forgotten;
}

int count_impossible_nodes(const std::vector<BookNode> &nodes) {
  // The lambda takes each node by value: forget_impossible_values changes only the copy, and
  // counting leaves the book untouched.
  return static_cast<int>(
      std::count_if(nodes.begin(), nodes.end(), [](BookNode copy) { return forget_impossible_values(copy); }));
}
