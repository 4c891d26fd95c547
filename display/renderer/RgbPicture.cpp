// A picture as a plain buffer of red, green and blue bytes.
#include "display/renderer/RgbPicture.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <wx/image.h>

RgbPicture::RgbPicture(int width_, int height_)
    : width(std::max(width_, 0)),
      height(std::max(height_, 0)),
      data(static_cast<std::size_t>(width) * height * 3, 0) {}

void RgbPicture::SetPixel(int x, int y, const unsigned char *rgb) {
  std::memcpy(Pixel(x, y), rgb, 3);
}

void RgbPicture::Fill(int x, int y, int w, int h, const unsigned char *rgb) {
  const int left = std::max(x, 0), right = std::min(x + w, width);
  const int top = std::max(y, 0), bottom = std::min(y + h, height);
  for (int row = top; row < bottom; ++row)
    for (int column = left; column < right; ++column)
      SetPixel(column, row, rgb);
}

void RgbPicture::Draw(const RgbPicture &source, int x, int y) {
  const int left = std::max(x, 0), right = std::min(x + source.width, width);
  const int top = std::max(y, 0), bottom = std::min(y + source.height, height);
  if (left >= right)
    return;
  for (int row = top; row < bottom; ++row)
    std::memcpy(Pixel(left, row), source.Pixel(left - x, row - y), 3 * (right - left));
}

RgbPicture RgbPicture::Crop(int x, int y, int w, int h) const {
  RgbPicture part(w, h);
  part.Draw(*this, -x, -y);
  return part;
}

wxImage RgbPicture::ToImage() const {
  // wxImage allocates its buffer itself (with malloc, as it frees it); the pixels are copied in.
  if (IsEmpty())
    return wxImage();
  wxImage image(width, height, false);
  // wxImage tells a buffer it could not allocate only by being invalid.
  if (!image.IsOk())
    throw std::bad_alloc();
  std::memcpy(image.GetData(), data.data(), data.size());
  return image;
}

RgbPicture RgbPicture::FromImage(const wxImage &image) {
  if (!image.IsOk())
    return RgbPicture();
  RgbPicture picture(image.GetWidth(), image.GetHeight());
  if (!picture.data.empty())
    std::memcpy(picture.data.data(), image.GetData(), picture.data.size());
  return picture;
}
