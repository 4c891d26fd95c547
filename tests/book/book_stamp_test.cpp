// The stamp a copy of the program keeps of the book it wrote, by which it reads the book again
// before its next write once another copy has written: also when the other copy puts its book in
// place at once, before this one has looked. The system's rename is wrapped in this test program
// (its link options), so that the other copy's replacement can come right after this copy's own.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "book/book_file.h"
#include "book/book_io.h"
#include "book/book_nodes.h"
#include "book_fixture.h"

extern "C" int __real_rename(const char *from, const char *to);

namespace {

// The path whose next replacement the other copy follows at once with its book's bytes.
std::string followedPath;
std::vector<unsigned char> otherCopysBook;

}  // namespace

extern "C" int __wrap_rename(const char *from, const char *to) {
  const int result = __real_rename(from, to);
  if (result == 0 && !followedPath.empty() && followedPath == to) {
    const std::string path = std::exchange(followedPath, "");
    const std::string aside = path + ".other";
    std::ofstream(aside, std::ios::binary)
        .write(reinterpret_cast<const char *>(otherCopysBook.data()),
               static_cast<std::streamsize>(otherCopysBook.size()));
    EXPECT_EQ(__real_rename(aside.c_str(), path.c_str()), 0);
  }
  return result;
}

namespace {

TEST(BookStamp, ABookAnotherCopyPutInPlaceAtOnceIsReadBeforeTheNextWrite) {
  prepare_book_module();
  const ScratchDirectory scratch;
  const std::string name = scratch.path("book.bin");
  const auto write = [&] { return quietly([&] { return write_binary_database(name.c_str()); }); };
  // The other copy's book holds a longer line than this copy's.
  add_line("f5d6c3d3");
  const int otherCopysNodes = book.book_size;
  ASSERT_TRUE(write());
  ASSERT_TRUE(read_whole_file(name.c_str(), otherCopysBook));
  init_vbk(0);
  add_line("f5");
  ASSERT_NE(book.book_size, otherCopysNodes);

  followedPath = name;
  ASSERT_TRUE(write());
  std::vector<unsigned char> shown;
  ASSERT_TRUE(read_whole_file(name.c_str(), shown));
  ASSERT_EQ(shown, otherCopysBook) << "the other copy's book did not follow this one's";
  EXPECT_TRUE(quietly([&] { return reread_changed_book(name.c_str()); }))
      << "the other copy's book was taken for this one's";
  EXPECT_EQ(book.book_size, otherCopysNodes);
}

}  // namespace
