// Board pictures as files: BMP headers, padding and rows, PNG pictures equal to the board drawn,
// picture sizes, no random numbers drawn, and write failures reported.
#include "display/BoardPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/image.h>

#include "display/board/BoardGeometry.h"
#include "display/board/OthelloBoardImage.h"
#include "engine/myrandom.h"
#include "model/OthelloBoard.h"
#include "model/OthelloMove.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"
#include "support/display/ShippedRenderer.h"

namespace {

// Reads the whole file as bytes; a missing file gives an empty string.
std::string ReadFile(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Little-endian: bytes are taken from offset+3 down to offset. For example, 36 00 00 00 gives 0x36
// = 54.
std::int32_t Int32At(const std::string &bytes, int offset) {
  std::uint32_t value = 0;
  for (int at = 3; at >= 0; --at)
    value = value << 8 | static_cast<unsigned char>(bytes[offset + at]);
  return static_cast<std::int32_t>(value);
}

// Little-endian 16-bit value: the byte at offset is the low one.
int Int16At(const std::string &bytes, int offset) {
  return static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1]) << 8;
}

class BoardPicturesTest : public ::testing::Test {
 protected:
  // The position drawn as the writers draw it, without marks.
  RgbPicture Expected(const OthelloBoard &position, int squareSize) {
    OthelloBoardImage image(renderer.Get());
    image.SetSquareSize(squareSize);
    RgbPicture picture(image.GetBoardSize(), image.GetBoardSize());
    image.Draw(picture, position, position);
    return picture;
  }

  ShippedRenderer renderer;
  ScratchDirectory scratch;
  OthelloBoard board;

  // An ASSERT in SetUp stops the test if the move is refused, so every test draws a position after
  // one black move.
  void SetUp() override { ASSERT_TRUE(board.MakeMove(OthelloMove(SquareType(5, 6), BLACK_COLOR))); }
};

}  // namespace

TEST_F(BoardPicturesTest, BmpHeadersAndPaddedRowsBottomUp) {
  // rowSize is 3 × side rounded up to a multiple of 4: 73 → 219 → 220, 45 → 135 → 136, 231 → 693 →
  // 696. Asking for 50 or 44 pixels gives a 45-pixel picture.
  const struct { int pixels, side, rowSize; } cases[] = {{73, 73, 220}, {50, 45, 136}, {240, 231, 696}, {44, 45, 136}};
  for (const auto &c : cases) {
    const std::string path = scratch.path("board.bmp");
    ASSERT_TRUE(BmpDumpPosition(board, path.c_str(), c.pixels));
    const std::string bytes = ReadFile(path);
    // 54 header bytes are the 14-byte file header plus the 40-byte info header.
    ASSERT_EQ(bytes.size(), 54u + static_cast<std::size_t>(c.side) * c.rowSize) << c.pixels;
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Int32At(bytes, 2), static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(Int32At(bytes, 10), 54);
    EXPECT_EQ(Int32At(bytes, 14), 40);
    // A positive height means the rows are stored bottom-up, which the pixel checks below rely on.
    EXPECT_EQ(Int32At(bytes, 18), c.side);
    EXPECT_EQ(Int32At(bytes, 22), c.side);
    EXPECT_EQ(Int16At(bytes, 26), 1);
    EXPECT_EQ(Int16At(bytes, 28), 24);
    // Compression, image size, both resolutions and both colour counts are all zero.
    for (const int offset : {30, 34, 38, 42, 46, 50})
      EXPECT_EQ(Int32At(bytes, offset), 0);

    // The last row of the file is the top of the picture; each pixel blue, green, red.
    const RgbPicture expected = Expected(board, LargestSquareSize(c.pixels, 4));
    for (const auto &[x, y] : {std::pair{0, 0}, {c.side - 1, 0}, {c.side / 2, c.side / 2}, {3, c.side - 1}}) {
      // Picture row y is file row side−1−y. For side 73 and y = 0 the pixel starts at 54 + 72 ×
      // 220 + 3x.
      const std::size_t at = 54 + static_cast<std::size_t>(c.side - 1 - y) * c.rowSize + 3 * x;
      const unsigned char *pixel = expected.Pixel(x, y);
      EXPECT_EQ(static_cast<unsigned char>(bytes[at]), pixel[2]) << x << "," << y;
      EXPECT_EQ(static_cast<unsigned char>(bytes[at + 1]), pixel[1]);
      EXPECT_EQ(static_cast<unsigned char>(bytes[at + 2]), pixel[0]);
    }
    // Only the first stored row's padding is checked; those bytes must be zero.
    for (std::size_t pad = 3 * c.side; pad < static_cast<std::size_t>(c.rowSize); ++pad)
      EXPECT_EQ(bytes[54 + pad], '\0');
  }
}

// The largest board that fits in the size asked for, so never larger, and never below 45 pixels.
TEST_F(BoardPicturesTest, PngIsTheLargestBoardThatFits) {
  // Sides come in steps: any request from 231 to 240 gives 231, 241 gives 241, and anything below
  // 55, even 0, gives 45.
  const struct {
    int pixels, side;
  } cases[] = {{300, 297}, {231, 231}, {235, 231}, {240, 231}, {241, 241}, {200, 195},
               {55, 55},   {54, 45},   {45, 45},   {10, 45},   {0, 45}};
  // wxImage can't load a PNG without this handler; the check keeps it from being added twice.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
    wxImage::AddHandler(new wxPNGHandler);
  for (const auto &c : cases) {
    const std::string path = scratch.path("board.png");
    ASSERT_TRUE(PngDumpPosition(board, path.c_str(), c.pixels));
    wxImage loaded;
    ASSERT_TRUE(loaded.LoadFile(path, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(loaded.GetWidth(), c.side) << c.pixels;
    EXPECT_EQ(loaded.GetHeight(), c.side) << c.pixels;
    EXPECT_TRUE(RgbPicture::FromImage(loaded) == Expected(board, LargestSquareSize(c.pixels, 4))) << c.pixels;
  }
}

TEST_F(BoardPicturesTest, ExportsDrawNoRandomNumbers) {
  // Seeding twice and drawing once in between fixes the first number. If the exports drew any
  // number, the draw after them would differ from it.
  my_srandom(77);
  const long expected = my_random();
  my_srandom(77);
  ASSERT_TRUE(BmpDumpPosition(board, scratch.path("a.bmp").c_str(), 100));
  ASSERT_TRUE(PngDumpPosition(board, scratch.path("a.png").c_str(), 100));
  EXPECT_EQ(my_random(), expected);
}

TEST_F(BoardPicturesTest, WriteFailuresAreReportedAndLeaveNoFile) {
  // Directories that don't exist make the file fail to open.
  const std::string missing = scratch.path("no/such/directory/board");
  EXPECT_FALSE(BmpDumpPosition(board, (missing + ".bmp").c_str(), 100));
  EXPECT_FALSE(PngDumpPosition(board, (missing + ".png").c_str(), 100));
  if (std::filesystem::exists("/dev/full")) {
    // A full disk shows when the data is written, not when the file is opened.
    EXPECT_FALSE(BmpDumpPosition(board, "/dev/full", 100));
    EXPECT_FALSE(PngDumpPosition(board, "/dev/full", 100));
    // A failed write must not remove the path it was given.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  }
}

TEST_F(BoardPicturesTest, APictureThatFailsHalfwayKeepsTheOldOne) {
  using Dump = bool (*)(const OthelloBoard &, const char *, int);
  // The Dump(...) casts give the initializer list one element type, so both writers go through the
  // same checks.
  for (const Dump dump : {Dump(BmpDumpPosition), Dump(PngDumpPosition)}) {
    const std::string path = scratch.path("board");
    ASSERT_TRUE(dump(board, path.c_str(), 100));
    const std::string old = ReadFile(path);
    {
      // The limit, half the 100-pixel file's size, is hit by the 200-pixel picture partway
      // through; the block ends the limit before the file is read back.
      const FileSizeLimit fullDisk(old.size() / 2);
      EXPECT_FALSE(dump(board, path.c_str(), 200));
    }
    EXPECT_EQ(ReadFile(path), old);
    // The failed write leaves no other file in the directory.
    EXPECT_EQ(scratch.entries(), std::vector<std::string>{"board"});
  }
}
