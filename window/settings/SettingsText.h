// The text of the settings file "kvorna.ini": five text lines, then integers separated by white
// space, in a fixed order.
#pragma once

#include <string>
#include <string_view>

#include "Settings.h"

struct SettingsReading {
  Settings settings;
  // Some value was missing, not a number or outside its range: the settings are the defaults,
  // and the player and tournament ranges read before the damage stay beside the default ranges.
  bool damaged = false;
};

// Reads the file's text. Lines end with LF or CR LF, the last one possibly with neither; the
// window is kept on a screen of the context.
SettingsReading ParseSettings(std::string_view text, const SettingsContext &context);

// The file's text: one value a line, flags as 0 or 1, the ranges last.
std::string FormatSettings(const Settings &settings);
