// The surroundings the settings file's fuzz target and its seeds are read in: a fixed directory
// and year, and two screens side by side, so that the window's place is checked against both.
#pragma once

#include "window/settings/Settings.h"

inline SettingsContext fuzz_settings_context() {
  SettingsContext context;
  context.currentDirectory = "/home/player/games";
  context.currentYear = 2025;
  context.screens = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
  return context;
}
