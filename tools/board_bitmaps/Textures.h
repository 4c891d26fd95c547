// The board's textures: flat colours with fine noise for the discs and the cloth (the renderer does
// the shading) and rosewood with its grain along x for the frame. All tile seamlessly.
#pragma once

#include "display/renderer/RgbPicture.h"

RgbPicture MakeBlackDiscTexture();
RgbPicture MakeWhiteDiscTexture();
RgbPicture MakeClothTexture();
RgbPicture MakeRosewoodTexture();
