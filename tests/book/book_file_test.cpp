// Book files: round trips through the binary and text forms, the empty book, safe rewriting and
// a table of damaged files that must be refused with a clear reason.
#include "book/book_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "book/book_format.h"
#include "book/book_io.h"
#include "book/book_nodes.h"
#include "book_fixture.h"
#include "storage/FileReplacement.h"
#include "support/FileSizeLimit.h"

namespace {

// SetUp starts capturing stdout and TearDown throws it away, so messages printed by reads and
// writes stay out of the test output.
class BookFile : public ::testing::Test {
 protected:
  void SetUp() override {
    prepare_book_module();
    testing::internal::CaptureStdout();
  }
  void TearDown() override { testing::internal::GetCapturedStdout(); }
  ScratchDirectory scratch;
};

std::vector<unsigned char> file_bytes(const std::string &name) {
  std::vector<unsigned char> bytes;
  // A failed read marks the test failed but lets it go on with whatever bytes were read.
  EXPECT_TRUE(read_whole_file(name.c_str(), bytes));
  return bytes;
}

// A small book with every field used: values, alternatives, marks, private and depth bits.
void make_sample_book() {
  // Six nodes: the start position and one after each of the five moves.
  const std::vector<int> path = add_line("c4c3d3c5b2");
  for (std::size_t i = 0; i < path.size(); i++) {
    BookNode &node = book.node[path[i]];
    node.black_value = static_cast<std::int16_t>(100 * i - 200);
    // A draw white avoids, then white's solved losses by 1, 2, ... discs.
    node.white_value = static_cast<std::int16_t>(i == 0 ? -29999 : -30000 - static_cast<int>(i));
    // The start node gets BOOK_EXHAUSTED, the others the squares 12 to 16.
    node.alt_move = static_cast<std::int16_t>(i == 0 ? BOOK_EXHAUSTED : 11 + static_cast<int>(i));
    node.alt_score = static_cast<std::int16_t>(-64 * static_cast<int>(i));
    node.flags |= NODE_UNVISITED | (i % 2 ? NODE_PRIVATE : 0);
    // Levels 63 down to 58, one per node.
    set_node_level(path[i], 63 - static_cast<int>(i));
  }
}

TEST_F(BookFile, BinaryAndTextFormsRoundTripByteForByte) {
  make_sample_book();
  const std::string first = scratch.path("book.bin");
  const std::string text = scratch.path("book.txt");
  const std::string second = scratch.path("again.bin");
  write_binary_database(first.c_str());
  // An 8-byte header and 18 bytes per node: 8 + 6 * 18 = 116.
  EXPECT_EQ(file_bytes(first).size(), 8u + 18u * 6u);
  read_binary_database(first.c_str());
  write_text_database(text.c_str());
  // Empties the book, so the text file is the only source of what is read next.
  init_vbk(0);
  read_text_database(text.c_str());
  EXPECT_EQ(book.book_size, 6);
  write_binary_database(second.c_str());
  EXPECT_EQ(file_bytes(first), file_bytes(second));
  // Only the three files written are there: no temporary file is left beside them.
  EXPECT_EQ(scratch.entries(), (std::vector<std::string>{"again.bin", "book.bin", "book.txt"}));
}

TEST_F(BookFile, LoadedBookIsIndexed) {
  make_sample_book();
  const std::string name = scratch.path("book.bin");
  write_binary_database(name.c_str());
  init_learn(name.c_str(), 1);
  EXPECT_EQ(book_file_name, name);
  ASSERT_TRUE(play_line("f5f6e6f4g7"));  // the half turn of the last position
  int orientation;
  // Node 5 is the last of the line, found through the symmetry.
  EXPECT_EQ(find_current_node(&orientation), 5);
}

TEST_F(BookFile, EmptyBookLoadsWithRoomToGrow) {
  const std::string name = scratch.path("empty.bin");
  write_binary_database(name.c_str());
  // Four header bytes, then a node count of 0 in four bytes.
  EXPECT_EQ(file_bytes(name), (std::vector<unsigned char>{0x9E, 0x0A, 0x02, 0x0B, 0, 0, 0, 0}));
  read_binary_database(name.c_str());
  EXPECT_EQ(book.book_size, 0);
  // Even an empty book gets room for 1000 nodes and an index of 2000 slots.
  EXPECT_EQ(book.node_capacity, 1000);
  EXPECT_EQ(book.book_index_size, 2000);
}

TEST_F(BookFile, CommittedBookIsValid) {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  if (source == nullptr)
    GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
  std::vector<BookNode> nodes;
  std::string error;
  EXPECT_TRUE(decode_binary_book(file_bytes(std::string(source) + "/data/book.bin"), nodes, error)) << error;
}

// The header followed by a count and records that need not agree, so the damaged cases can state
// any count.
std::vector<unsigned char> binary_with(int count, std::vector<unsigned char> nodes) {
  std::vector<unsigned char> bytes{0x9E, 0x0A, 0x02, 0x0B};
  put_int32(bytes, count);
  bytes.insert(bytes.end(), nodes.begin(), nodes.end());
  return bytes;
}

// One node record with the given best alternative and flags.
std::vector<unsigned char> record(int alt_move, int flags) {
  std::vector<unsigned char> bytes;
  put_int32(bytes, 12345);
  put_int32(bytes, 678);
  put_int16(bytes, 0);
  put_int16(bytes, 0);
  put_int16(bytes, alt_move);
  put_int16(bytes, 0);
  put_int16(bytes, flags);
  return bytes;
}

struct BrokenBinary {
  const char *what;
  std::vector<unsigned char> bytes;
  const char *reason;
};

TEST_F(BookFile, DamagedBinaryBooksAreRefused) {
  const std::vector<unsigned char> good = record(33, NODE_BLACK_MOVES);
  std::vector<unsigned char> two = good;
  two.insert(two.end(), good.begin(), good.end());
  // Each reason is only a part of the message, found with find.
  const BrokenBinary cases[] = {
      {"empty file", {}, "Wrong checksum"},
      {"old version", {0x9E, 0x0A, 0x03, 0x0B, 0, 0, 0, 0}, "Wrong checksum"},
      {"no count", {0x9E, 0x0A, 0x02, 0x0B, 0}, "node count is missing"},
      {"negative count", binary_with(-1, good), "announces -1 nodes"},
      {"count too large", binary_with(3, two), "announces 3 nodes"},
      {"huge count", binary_with(0x7FFFFFFF, good), "announces 2147483647 nodes"},
      {"count too small", binary_with(1, two), "announces 1 nodes"},
      {"partial record", binary_with(1, std::vector<unsigned char>(good.begin(), good.end() - 1)), "holds 17 bytes"},
      {"move off the board", binary_with(1, record(19, NODE_BLACK_MOVES)), "19 is not a square"},
      {"negative move", binary_with(1, record(-3, NODE_BLACK_MOVES)), "-3 is not a square"},
      {"move beyond h8", binary_with(1, record(89, NODE_WHITE_MOVES)), "89 is not a square"},
      {"reserved bits", binary_with(1, record(33, NODE_BLACK_MOVES | 0x100)), "reserved flag bits"},
      {"both sides", binary_with(1, record(33, NODE_BLACK_MOVES | NODE_WHITE_MOVES)), "both sides"},
  };
  for (const BrokenBinary &broken : cases) {
    std::vector<BookNode> nodes;
    std::string error;
    EXPECT_FALSE(decode_binary_book(broken.bytes, nodes, error)) << broken.what;
    EXPECT_NE(error.find(broken.reason), std::string::npos) << broken.what << ": " << error;
  }
}

struct BrokenText {
  const char *what;
  const char *text;
  const char *reason;
};

TEST_F(BookFile, DamagedTextBooksAreRefused) {
  // The text form is two header numbers, the node count, then seven numbers per node.
  const BrokenText cases[] = {
      {"wrong values", "2718\n2819\n0\n", "Wrong checksum"},
      {"no count", "2718\n2818\n", "announces -1 nodes"},
      {"negative count", "2718\n2818\n-5\n", "announces -5 nodes"},
      {"missing node", "2718\n2818\n2\n1 2 0 0 -1 9999 1\n", "announces 2 nodes"},
      {"count beyond any file", "2718\n2818\n1444444444444444444\n1 2 0 0 -1 9999 1\n",
       "announces 1444444444444444444"},
      {"word in a node", "2718\n2818\n1\n1 2 x 0 -1 9999 1\n", "'x' is not a number"},
      {"value beyond 16 bits", "2718\n2818\n1\n1 2 40000 0 -1 9999 1\n", "value out of range"},
      {"flags beyond 16 bits", "2718\n2818\n1\n1 2 0 0 -1 9999 65536\n", "flags out of range"},
      {"key beyond 32 bits", "2718\n2818\n1\n4294967296 2 0 0 -1 9999 1\n", "key out of range"},
      {"move off the board", "2718\n2818\n1\n1 2 0 0 90 9999 1\n", "90 is not a square"},
  };
  for (const BrokenText &broken : cases) {
    std::vector<BookNode> nodes;
    std::string error;
    EXPECT_FALSE(decode_text_book(broken.text, nodes, error)) << broken.what;
    EXPECT_NE(error.find(broken.reason), std::string::npos) << broken.what << ": " << error;
  }
  // Depth bits above 32 read back from text (flags beyond the signed 16-bit range).
  std::vector<BookNode> nodes;
  std::string error;
  ASSERT_TRUE(decode_text_book("2718\n2818\n1\n1 2 0 0 -1 9999 64513\n", nodes, error)) << error;
  // The flags keep the full unsigned 16-bit value.
  EXPECT_EQ(nodes[0].flags, 64513);
}

TEST_F(BookFile, ReadingADamagedBookEndsWithAClearMessage) {
  const std::string name = scratch.path("broken.bin");
  const std::vector<unsigned char> bytes = binary_with(2, record(33, NODE_BLACK_MOVES));
  ASSERT_TRUE(ReplaceFile(name, bytes));
  // EXPECT_EXIT runs the read in a child process; it must exit with code 1, and its message must
  // name the count and the file.
  EXPECT_EXIT(read_binary_database(name.c_str()), testing::ExitedWithCode(1), "announces 2 nodes.*broken.bin");
  EXPECT_EXIT(read_binary_database(scratch.path("missing.bin").c_str()), testing::ExitedWithCode(1),
              "Could not open database file");
}

TEST_F(BookFile, FailedRewriteLeavesTheOldBookAndGoesOn) {
  make_sample_book();
  const std::string name = scratch.path("book.bin");
  ASSERT_TRUE(write_binary_database(name.c_str()));
  const std::vector<unsigned char> before = file_bytes(name);
  // One more node, so the book in memory differs from the file on disk.
  new_book_node(1, 2, NODE_BLACK_MOVES);
  {
    // Half the old size cannot hold the new file, so the write fails partway.
    const FileSizeLimit full_disk(before.size() / 2);
    EXPECT_FALSE(write_binary_database(name.c_str()));
  }
  EXPECT_EQ(file_bytes(name), before);
  EXPECT_EQ(book.book_size, 7) << "the book in memory is kept";
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"book.bin"}) << "a new file left behind";
  EXPECT_TRUE(write_binary_database(name.c_str()));
  // The rewrite now succeeds and holds the extra node.
  EXPECT_GT(file_bytes(name).size(), before.size());
}

}  // namespace
