// The frame that holds the widget under test in the window tests of the side panels.
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include <wx/colour.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

// Each test gets a fresh, shown frame at the top-left corner of the display, filled by a plain
// panel on which the widget under test is placed where the test puts it.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Resizes the frame's client area and waits until its contents have been resized.
  void ResizeFrame(int width, int height);

  wxFrame *frame = nullptr;
  wxPanel *host = nullptr;
};

// The colour of a pixel of a captured picture.
wxColour PixelAt(const wxImage &image, int x, int y);

// Colours in failure messages as #RRGGBB.
void PrintTo(const wxColour &colour, std::ostream *out);
