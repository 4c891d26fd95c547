// The board display's services, which the program installs as the game model's.
#pragma once

#include "model/DisplayServices.h"

// The BMP, PNG and EPS writers of positions and games, the pieces of HTML boards drawn by the
// board image, and the status bar's clock.
DisplayServices BoardDisplayServices();
