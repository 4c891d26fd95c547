// The renderer of the textures and glyphs shipped in the source tree's data/bitmaps, made the one
// renderer of the program while the object lives; the display's services are the game
// model's meanwhile, as in the program.
#pragma once

#include <memory>

#include "model/DisplayServices.h"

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
  DisplayServices previousServices;
};
