// A picture as a plain buffer of red, green and blue bytes: the board graphics are composed here
// without a display and become a wxImage only to be shown or saved.
#pragma once

#include <vector>

class wxImage;

// Three bytes per pixel, rows from the top, each row from the left.
class RgbPicture {
 public:
  // An empty picture, 0 × 0: what a cache holds before its first rendering.
  RgbPicture() = default;
  // A black picture; negative sizes count as 0.
  RgbPicture(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsEmpty() const { return width == 0 || height == 0; }

  unsigned char *Pixel(int x, int y) { return data.data() + 3 * (y * width + x); }
  const unsigned char *Pixel(int x, int y) const { return data.data() + 3 * (y * width + x); }
  void SetPixel(int x, int y, const unsigned char *rgb);
  void Fill(int x, int y, int w, int h, const unsigned char *rgb);

  // Copies the source with its upper-left corner at (x, y); what falls outside is left out.
  void Draw(const RgbPicture &source, int x, int y);
  // The rectangle of this picture, which must lie inside it.
  RgbPicture Crop(int x, int y, int w, int h) const;

  // A wxImage that owns a copy of the pixels; std::bad_alloc when its buffer cannot be allocated.
  wxImage ToImage() const;
  // The pixels of an image; its alpha, if any, is dropped.
  static RgbPicture FromImage(const wxImage &image);

  friend bool operator==(const RgbPicture &, const RgbPicture &) = default;

 private:
  int width = 0;
  int height = 0;
  std::vector<unsigned char> data;
};
