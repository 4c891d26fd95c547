// The compressed book form: written and unpacked again it gives the same nodes in preorder, and
// damaged files are refused.
#include "book/book_compressed.h"

#include <gtest/gtest.h>

#include "book/book_file.h"
#include "book/book_format.h"
#include "book/book_io.h"
#include "book_fixture.h"

namespace {

// Skipped without the source directory, because the engine setup reads its coefficients from the
// data folder there.
class BookCompressed : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!prepare_book_engine())
      GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
  }
  ScratchDirectory scratch;
};

// Compares the keys, both values and the alternative; flags are left out.
bool same_node(const BookNode &a, const BookNode &b) {
  return a.hash_val1 == b.hash_val1 && a.hash_val2 == b.hash_val2 && a.black_value == b.black_value &&
         a.white_value == b.white_value && a.alt_move == b.alt_move && a.alt_score == b.alt_score;
}

TEST_F(BookCompressed, UnpackedBookHoldsTheSameNodes) {
  for (const char *line : {"c4c3d3c5b2", "c4c3d3c5d6", "c4e3f6e6f5", "d3c5f6", "c4c5"})
    add_line(line);
  book.node[3].alt_move = 44;
  book.node[3].alt_score = -77;
  book.node[2].black_value = 30002;
  // A copy taken before writing, because reading the unpacked file replaces the book in memory.
  const std::vector<BookNode> before(book.node.begin(), book.node.begin() + book.book_size);
  const std::string compressed = scratch.path("book.cmp");
  const std::string unpacked = scratch.path("book.bin");
  // printed_by captures the messages the three calls print, so they do not reach the test output.
  printed_by([&] {
    write_compressed_database(compressed.c_str());
    unpack_compressed_database(compressed.c_str(), unpacked.c_str());
    read_binary_database(unpacked.c_str());
  });
  ASSERT_EQ(book.book_size, static_cast<int>(before.size()));
  // The start node must come back first; the other nodes are looked up by their keys, which does
  // not depend on their order.
  EXPECT_TRUE(same_node(book.node[0], before[0]));
  for (const BookNode &node : before) {
    const int slot = find_book_slot(node.hash_val1, node.hash_val2);
    ASSERT_GE(book.book_index[slot], 0);
    EXPECT_TRUE(same_node(book.node[book.book_index[slot]], node));
  }
}

TEST_F(BookCompressed, DamagedFilesAreRefused) {
  add_line("c4c3");
  const std::string name = scratch.path("book.cmp");
  printed_by([&] { write_compressed_database(name.c_str()); });
  std::vector<unsigned char> good;
  ASSERT_TRUE(read_whole_file(name.c_str(), good));
  // The 8-byte header, 3 nodes of 12 bytes each for the start, c4 and c3, and two 16-bit words: 8
  // + 36 + 4 = 48 bytes.
  ASSERT_EQ(good.size(), 8u + 12u * 3 + 2u * 2);
  struct Damage {
    const char *what;
    std::size_t offset;  // the 16-bit word written there
    int value;
    const char *reason;
  };
  const Damage cases[] = {
      {"child counts do not add up", 10, 0, "tree holds 2 of 3"},
      {"negative child count", 8, -1, "impossible child count"},
      {"move off the board", 14, 19, "child move 19 is not legal"},
      {"move on an occupied square", 14, 44, "child move 44 is not legal"},
      {"best alternative off the board", 8 + 6 + 4 + 12 + 2, 90, "90 is not a square"},
  };
  for (const Damage &damage : cases) {
    std::vector<unsigned char> bytes = good;
    // The value is written low byte first, so -1 becomes 0xFF 0xFF.
    bytes[damage.offset] = static_cast<unsigned char>(damage.value & 0xFF);
    bytes[damage.offset + 1] = static_cast<unsigned char>((damage.value >> 8) & 0xFF);
    std::vector<BookNode> nodes;
    std::string error;
    EXPECT_FALSE(decode_compressed_book(bytes, nodes, error)) << damage.what;
    EXPECT_NE(error.find(damage.reason), std::string::npos) << damage.what << ": " << error;
  }
  // One byte short of the whole file must be refused.
  std::vector<unsigned char> shorter(good.begin(), good.end() - 1);
  std::vector<BookNode> nodes;
  std::string error;
  EXPECT_FALSE(decode_compressed_book(shorter, nodes, error));
  std::vector<unsigned char> empty{0, 0, 0, 0, 0, 0, 0, 0};
  // A header with no nodes is a valid empty book.
  EXPECT_TRUE(decode_compressed_book(empty, nodes, error)) << error;
  EXPECT_TRUE(nodes.empty());
}

}  // namespace
