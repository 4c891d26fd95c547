// The renderer of the textures and glyphs shipped in the source tree's data/bitmaps, made the one
// renderer of the program while the object lives.
#pragma once

#include <memory>

class Renderer;

class ShippedRenderer {
 public:
  ShippedRenderer();
  ~ShippedRenderer();
  ShippedRenderer(const ShippedRenderer &) = delete;
  ShippedRenderer &operator=(const ShippedRenderer &) = delete;

  Renderer &Get() { return *renderer; }

 private:
  std::unique_ptr<Renderer> renderer;
  Renderer *previous;
};
