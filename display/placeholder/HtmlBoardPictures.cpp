// Stand-in for the board painter's HTML pictures: the geometry and file names of the real ones,
// but no picture is written.
#include "../HtmlBoardPictures.h"

#include <string>

namespace {

class PlaceholderPictures : public HtmlBoardPictures {
 public:
  void SetSquareSize(int pixels) override { squareSize = pixels; }
  // For the default square size of 24 the frame is 16 pixels, so the board is 8 × 24 + 9 + 2 × 16
  // = 233 pixels.
  int GetBoardSize() const override { return 8 * squareSize + 9 + 2 * FrameThickness(); }
  // Nothing is written, so the names below refer to files this class never creates.
  void CreateImageFiles(const std::string &) override {}

  std::string GetNorthFileName() const override { return Strip('u'); }
  std::string GetSouthFileName() const override { return Strip('d'); }
  std::string GetWestFileName(int row) const override { return Piece('l', row); }
  std::string GetEastFileName(int row) const override { return Piece('r', row); }
  std::string GetBlackFileName() const override { return Square("b"); }
  std::string GetWhiteFileName() const override { return Square("w"); }
  std::string GetBlackLastFileName() const override { return Square("bl"); }
  std::string GetWhiteLastFileName() const override { return Square("wl"); }
  std::string GetEmptyFileName() const override { return Square("e"); }

 private:
  // Integer division: 24 gives 16, and 10 gives 20 / 3 = 6.
  int FrameThickness() const { return 2 * squareSize / 3; }
  std::string Strip(char side) const {
    // With the defaults this is the letter followed by "233x16.png".
    return side + std::to_string(GetBoardSize()) + "x" + std::to_string(FrameThickness()) + ".png";
  }
  std::string Piece(char side, int row) const {
    // With the defaults, row 3 gives the letter followed by "3_16x24.png".
    return side + std::to_string(row) + "_" + std::to_string(FrameThickness()) + "x" +
           std::to_string(squareSize) + ".png";
  }
  // With the defaults, "b" gives "b24.png".
  std::string Square(const char *kind) const { return kind + std::to_string(squareSize) + ".png"; }

  // Used by every name and size until SetSquareSize is called.
  int squareSize = 24;
};

}  // namespace

std::unique_ptr<HtmlBoardPictures> MakeHtmlBoardPictures() {
  return std::make_unique<PlaceholderPictures>();
}
