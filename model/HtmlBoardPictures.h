// The square and frame pictures from which an exported HTML page assembles its boards.
#pragma once

#include <string>
#include <vector>

// Made at square size 24 by the installed display services (DisplayServices.h): the board display
// draws the pictures.
class HtmlBoardPictures {
 public:
  virtual ~HtmlBoardPictures() = default;

  // Sets the side of a square in pixels; the frame and the whole board follow it.
  virtual void SetSquareSize(int pixels) = 0;
  // The side of the whole board picture: eight squares, nine grid lines and two frame widths.
  virtual int GetBoardSize() const = 0;
  // Writes every picture named below as a PNG file into the directory, which ends in "/"; a picture
  // that cannot be written is left out. Returns the paths of those left out, in their order.
  virtual std::vector<std::string> CreateImageFiles(const std::string &directory) = 0;

  // Bare file names: the top and bottom frame strips, the left and right frame pieces of a row
  // (1 to 8), and the squares with a black disc, a white disc, each of them as the last move, and
  // without a disc.
  virtual std::string GetNorthFileName() const = 0;
  virtual std::string GetSouthFileName() const = 0;
  virtual std::string GetWestFileName(int row) const = 0;
  virtual std::string GetEastFileName(int row) const = 0;
  virtual std::string GetBlackFileName() const = 0;
  virtual std::string GetWhiteFileName() const = 0;
  virtual std::string GetBlackLastFileName() const = 0;
  virtual std::string GetWhiteLastFileName() const = 0;
  virtual std::string GetEmptyFileName() const = 0;
};
