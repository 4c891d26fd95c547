// The board display's picture writers, which the program installs as the game model's.
#pragma once

#include "model/PictureWriters.h"

// The BMP, PNG and EPS writers of positions and games, and the pieces of HTML boards drawn by the
// board image.
PictureWriters DisplayPictureWriters();
