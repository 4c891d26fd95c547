// The renderer's still discs: plain, on a plain colour, dimmed and marked with the last-move bead;
// and the empty square they lie on.
#include <algorithm>
#include <cmath>
#include <vector>

#include "display/renderer/AntiAliasMap.h"
#include "display/renderer/Lighting.h"
#include "display/renderer/Renderer.h"
#include "display/renderer/Supersampling.h"
#include "engine/myrandom.h"

using namespace lighting;

namespace {

// The bit of the engine's random number that shows the empty square through a dimmed disc's pixel.
constexpr long DITHER_BIT = 0x2000;

// Each of the pictures is size × size.
bool IsSize(const RgbPicture &picture, int size) {
  return picture.Width() == size && picture.Height() == size;
}

}  // namespace

void Renderer::ValidateDiscImages(int size, int n, const Bitmap &background) const {
  // The cache is reused when both pictures have this size and were drawn on the board; n is not
  // compared, so a different n at the same size reuses them.
  if (!discImagesStale && IsSize(blackDiscImage, size) && IsSize(whiteDiscImage, size))
    return;
  const double r = discRadius, c = discCentre, w = bevelWidth;
  // Half a pixel's diagonal in square units; for size 40 it is ≈ 0.0177.
  const double halfDiagonal = 0.707106781 / size;
  // A pixel whose centre is within r - halfDiagonal - w lies wholly on the flat top, and one
  // beyond r + halfDiagonal lies wholly off the disc; for size 40 these radii are ≈ 0.362 and
  // 0.428.
  const double inner2 = sqr(r - halfDiagonal - w), outer2 = sqr(r + halfDiagonal);
  // The shadow circle's centre is the disc centre moved by the shadow offset of the top face's
  // height.
  const double shadowX = c + discThickness * SHADOW_X, shadowY = c + discThickness * SHADOW_Y;
  // The top's normal is (0, 0, 1), so the projection is cos 0.5 ≈ 0.878 and the intensity ≈ 0.939.
  const double flatTop = BouknightIntensity(LightSourceProjection(0, 0, 1));
  const Supersampler sampler(size, n);

  RgbPicture black(size, size), white(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const unsigned char *blackTexel = BitmapPixel(blackTexture, x, y);
      const unsigned char *whiteTexel = BitmapPixel(whiteTexture, x, y);
      const unsigned char *boardTexel = BitmapPixel(background, x, y);
      const double px = PixelCentre(x, size), py = PixelCentre(y, size);
      const double d2 = sqr(px - c) + sqr(py - c);
      const double s2 = sqr(px - shadowX) + sqr(py - shadowY);
      // The whole pixel is on the flat top, so one shade serves without sampling.
      if (d2 <= inner2) {
        StoreShade(Lit(blackTexel, flatTop), black.Pixel(x, y));
        StoreShade(Lit(whiteTexel, flatTop), white.Pixel(x, y));
        continue;
      }
      // The pixel is clear of both the disc and its shadow circle, so the board texel is copied
      // unlit.
      if (d2 > outer2 && s2 > outer2) {
        black.SetPixel(x, y, boardTexel);
        white.SetPixel(x, y, boardTexel);
        continue;
      }
      // The lambda returns the black and white disc shades of one sub-sample; the sub-sample
      // indices are not needed here.
      const auto shades = [&](double sx, double sy, int, int) -> std::array<Shade, 2> {
        const double rho2 = sqr(sx - c) + sqr(sy - c);
        if (rho2 <= r * r && rho2 < sqr(r - w))
          return {Lit(blackTexel, flatTop), Lit(whiteTexel, flatTop)};
        if (rho2 <= r * r) {
          // The rounded rim: the normal tilts outwards from the flat top to the edge.
          const double rho = std::sqrt(rho2);
          // t runs from 0 at the rim's inner edge to 1 at the disc edge, and nz = √(1 - t²) gives
          // a quarter-circle profile. At rho = r - w / 2, t is 0.5 and nz ≈ 0.866. The 0.000001
          // keeps the root positive at t = 1.
          const double t = (rho - (r - w)) / w;
          const double nz = std::sqrt(1 - t * t + 0.000001);
          const double p = LightSourceProjection(t * (sx - c) / rho, t * (sy - c) / rho, nz);
          const double intensity = BouknightIntensity(p);
          const double specular =
              discSpecularCoefficient * 255 * PhongIntensity(nz, p, discSpecularExponent);
          return {Lit(blackTexel, intensity, specular), Lit(whiteTexel, intensity, specular)};
        }
        // Outside the disc, sub-samples within radius r of the shadow centre get only ambient
        // light.
        const Shade board = sqr(sx - shadowX) + sqr(sy - shadowY) <= r * r
                                ? Lit(boardTexel, AMBIENT)
                                : Plain(boardTexel);
        return {board, board};
      };
      // One pass fills both pictures, so the geometry is computed once per sub-sample.
      sampler.Sample<2>(x, y, shades, {black.Pixel(x, y), white.Pixel(x, y)});
    }
  }
  blackDiscImage = std::move(black);
  whiteDiscImage = std::move(white);
  discImagesStale = false;
}

void Renderer::ValidateEmptyImage(int size) const {
  // The empty square depends only on size, not on n.
  if (IsSize(emptySquareImage, size))
    return;
  RgbPicture empty(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      empty.SetPixel(x, y, BitmapPixel(boardTexture, x, y));
  emptySquareImage = std::move(empty);
}

RgbPicture Renderer::ApplyMark(const RgbPicture &picture, int size, int n) const {
  // The cached picture is copied so that it stays unmarked.
  RgbPicture marked = picture;
  const int samples = size * n;
  // The bead's shadow as one span of sub-sample columns per sub-sample row, widened as the bead's
  // points are met in the pass below.
  std::vector<int> first(samples, samples), last(samples, -1);
  const Supersampler sampler(size, n);
  // A pixel is visited only if some sub-sample position on this axis lies within 1.5 bead radii of
  // the bead centre; other pixels keep their copied colour.
  const auto near = [&](int pixel) {
    for (int i = 0; i < n; ++i)
      if (std::abs(sampler.Position(pixel, i) - markCentre) <= 1.5 * markRadius)
        return true;
    return false;
  };
  for (int y = 0; y < size; ++y) {
    if (!near(y))
      continue;
    for (int x = 0; x < size; ++x) {
      if (!near(x))
        continue;
      const unsigned char *own = picture.Pixel(x, y);
      const auto shade = [&](double sx, double sy, int column, int row) -> std::array<Shade, 1> {
        if (sqr(sx - markCentre) + sqr(sy - markCentre) > sqr(markRadius)) {
          // The spans are tested as they stand when the sub-sample is reached, so only shadow
          // thrown by bead points met earlier counts.
          const bool inShadow = first[row] <= column && column <= last[row];
          return {Lit(own, inShadow ? AMBIENT : 1.0)};
        }
        const double u = (sx - markCentre) / markRadius, v = (sy - markCentre) / markRadius;
        // The bead is a hemisphere; the max guards against rounding below zero at its edge.
        const double nz = std::sqrt(std::max(1 - u * u - v * v, 0.0));
        const double p = LightSourceProjection(u, v, nz);
        const double specular =
            255 * markSpecularCoefficient * PhongIntensity(nz, p, markSpecularExponent);
        // The first two components take the capped specular, and the third takes 192 times the
        // diffuse light plus the specular, capped at 255.
        const double highlight = std::min(specular, 255.0);
        const double height = markRadius * nz;
        // The shadow point is converted to a sub-sample index by rounding; points that fall
        // outside the picture are dropped below.
        const int shadowColumn =
            static_cast<int>(std::floor((sx + height * SHADOW_X) * samples + 0.5));
        const int shadowRow =
            static_cast<int>(std::floor((sy + height * SHADOW_Y) * samples + 0.5));
        if (shadowColumn >= 0 && shadowColumn < samples && shadowRow >= 0 && shadowRow < samples) {
          first[shadowRow] = std::min(first[shadowRow], shadowColumn);
          last[shadowRow] = std::max(last[shadowRow], shadowColumn);
        }
        return {
            Shade{highlight, highlight, std::min(192 * BouknightIntensity(p) + specular, 255.0)}};
      };
      sampler.Sample<1>(x, y, shade, {marked.Pixel(x, y)});
    }
  }
  return marked;
}

RgbPicture Renderer::ApplyDim(const RgbPicture &picture, int size) const {
  RgbPicture dimmed = picture;
  // my_random is drawn once per pixel in row order, size² draws in all, whatever the outcome. The
  // caller must have made emptySquareImage this size.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (my_random() & DITHER_BIT)
        dimmed.SetPixel(x, y, emptySquareImage.Pixel(x, y));
  return dimmed;
}

RgbPicture Renderer::RenderDisc(const RgbPicture &plain, int size, int n, bool dim,
                                bool mark) const {
  if (!dim)
    return mark ? ApplyMark(plain, size, n) : plain;
  // ApplyDim reads emptySquareImage, so the cache must match this size first.
  ValidateEmptyImage(size);
  // The mark goes on after the dimming, so the bead is never dithered.
  RgbPicture dimmed = ApplyDim(plain, size);
  return mark ? ApplyMark(dimmed, size, n) : dimmed;
}

RgbPicture Renderer::RenderBlackDisc(int size, int n, bool dim, bool mark) const {
  // Validate before the cached picture is read; RenderDisc returns a copy or a new picture.
  ValidateDiscImages(size, n, boardTexture);
  return RenderDisc(blackDiscImage, size, n, dim, mark);
}

RgbPicture Renderer::RenderWhiteDisc(int size, int n, bool dim, bool mark) const {
  ValidateDiscImages(size, n, boardTexture);
  return RenderDisc(whiteDiscImage, size, n, dim, mark);
}

void Renderer::ValidateDiscImagesOnMono(int size, int n, const wxColour &background) const {
  // Both discs are rendered over the colour; the next board disc is rendered afresh.
  discImagesStale = true;
  ValidateDiscImages(size, n, UniformBitmap(16, 16, background));
  discImagesStale = true;
}

wxImage Renderer::RenderBlackDiscOnMono(int size, int n, wxColour background) const {
  ValidateDiscImagesOnMono(size, n, background);
  return blackDiscImage.ToImage();
}

wxImage Renderer::RenderWhiteDiscOnMono(int size, int n, wxColour background) const {
  ValidateDiscImagesOnMono(size, n, background);
  return whiteDiscImage.ToImage();
}

RgbPicture Renderer::RenderEmptySquare(int size) const {
  ValidateEmptyImage(size);
  return emptySquareImage;
}
