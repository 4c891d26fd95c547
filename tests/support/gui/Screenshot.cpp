// Pictures of windows as the test's X display shows them.
#include "support/gui/Screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/window.h>

#include "support/gui/GuiEvents.h"

namespace {

// Long enough for GTK to paint and hand its pixels to the X server.
constexpr std::chrono::milliseconds PAINT_TIME(150);

// Grabs a rectangle of the screen from the X server itself, which holds what is really shown.
wxImage GrabScreen(const wxRect &rect) {
  const wxString file = wxFileName::CreateTempFileName("gvorna-shot");
  const std::string command = "/usr/bin/import -silent -window root -crop " + std::to_string(rect.width) + "x" +
                              std::to_string(rect.height) + "+" + std::to_string(rect.x) + "+" +
                              std::to_string(rect.y) + " +repage png:'" + file.utf8_string() + "'";
  wxImage picture;
  if (std::system(command.c_str()) == 0)
    picture.LoadFile(file, wxBITMAP_TYPE_PNG);
  wxRemoveFile(file);
  return picture;
}

}  // namespace

wxImage CaptureWindow(wxWindow *window) {
  window->Refresh();
  window->Update();
  RunEventsUntil([] { return false; }, PAINT_TIME);
  return GrabScreen(window->GetScreenRect());
}

void SaveScreenshot(wxWindow *window, const std::string &name) {
  const char *folder = std::getenv("GVORNA_SCREENSHOT_DIR");
  if (folder == nullptr || *folder == '\0')
    return;
  CaptureWindow(window).SaveFile(wxString::FromUTF8(std::string(folder) + "/" + name + ".png"), wxBITMAP_TYPE_PNG);
}
