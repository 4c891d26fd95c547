// The frame that holds the widget under test in the window tests of the side panels.
#include "PanelTest.h"

#include <wx/statusbr.h>

#include "support/gui/GuiEvents.h"

void PanelTest::SetUp() {
  frame = new wxFrame(nullptr, wxID_ANY, "panel test", wxPoint(0, 0), wxSize(640, 520));
  host = new wxPanel(frame);
  frame->Show();
  RunEventsUntil([this] { return frame->IsShownOnScreen(); });
  RunPendingEvents();
}

void PanelTest::TearDown() {
  frame->Destroy();
  RunPendingEvents();
}

void PanelTest::ResizeFrame(int width, int height) {
  // The X server resizes the frame, and the size events follow, after a round trip.
  frame->SetClientSize(width, height);
  RunEventsUntil([this, width, height] { return frame->GetClientSize() == wxSize(width, height); });
  // The status bar, laid out by GTK apart from the client area, takes the new width a little later:
  // on a loaded machine often after the wait below.
  RunEventsUntil([this, width] {
    const wxStatusBar *bar = frame->GetStatusBar();
    return bar == nullptr || bar->GetSize().x == width;
  });
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(50));
}

wxColour PixelAt(const wxImage &image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

void PrintTo(const wxColour &colour, std::ostream *out) {
  *out << colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_str().data();
}
