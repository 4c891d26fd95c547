// The replaceable services of the board display.
#include "DisplayServices.h"

namespace {

// Fallbacks return false, 1 or null, or do nothing, so a caller gets a defined answer when no
// window layer is installed.
bool no_position(const OthelloBoard &, const char *, int) { return false; }
bool no_game_png(const OthelloGame &, const char *, int, int) { return false; }
int no_game_eps(const OthelloGame &, const char *, bool, int, double, FrameType) { return 1; }
int no_position_eps(const OthelloGame &, const char *, double, bool, bool, FrameType) { return 1; }
std::unique_ptr<HtmlBoardPictures> no_html_pictures() { return nullptr; }
void no_clock(OthelloClock &) {}

// Every service set: the given one, or the one that does nothing.
DisplayServices complete(const DisplayServices &services) {
  // Each member is filled on its own, so a caller may install only some services and keep
  // fallbacks for the rest.
  const auto either = [](auto given, auto fallback) { return given != nullptr ? given : fallback; };
  DisplayServices result;
  result.bmpPosition = either(services.bmpPosition, no_position);
  result.pngPosition = either(services.pngPosition, no_position);
  result.pngGame = either(services.pngGame, no_game_png);
  result.epsGame = either(services.epsGame, no_game_eps);
  result.epsPosition = either(services.epsPosition, no_position_eps);
  result.htmlBoardPictures = either(services.htmlBoardPictures, no_html_pictures);
  result.statusBarClock = either(services.statusBarClock, no_clock);
  return result;
}

// Every member holds a fallback from the start, so InstalledDisplayServices hands out no null
// member.
DisplayServices current_services = complete({});

}  // namespace

// The previous full set is returned so that a caller, such as a test, can put it back.
DisplayServices SetDisplayServices(const DisplayServices &services) {
  const DisplayServices previous = current_services;
  current_services = complete(services);
  return previous;
}

const DisplayServices &InstalledDisplayServices() { return current_services; }
