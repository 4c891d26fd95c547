// The tool bar pictures: one for every button, drawn again by the tool as committed, and read by
// the GUI library with their transparency.
#include "icons/ToolIcons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/image.h>
#include <wx/init.h>

#include "window/commands/ToolBarButtons.h"

namespace {

// When the variable is unset, the bitmaps are looked for under the current folder.
std::filesystem::path Bitmaps() {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "data" / "bitmaps";
}

// Each icon is drawn on a fresh canvas and encoded as BMP bytes, the same form as the committed
// file.
std::vector<std::uint8_t> Drawn(const ToolIcon &icon) {
  IconCanvas canvas;
  icon.draw(canvas);
  return BmpBytes(canvas.Pixels(), IconCanvas::SIZE, IconCanvas::SIZE);
}

TEST(ToolIcons, OneForEveryButtonInTheToolBarsOrder) {
  const auto buttons = ToolBarButtons();
  const auto icons = ToolIcons();
  // The icons must match the buttons in count and, below, in order, by name.
  ASSERT_EQ(icons.size(), buttons.size());
  for (std::size_t i = 0; i < icons.size(); i++)
    EXPECT_STREQ(icons[i].name, buttons[i].bitmap);
}

TEST(ToolIcons, CommittedPicturesAreTheToolsOwn) {
  for (const ToolIcon &icon : ToolIcons()) {
    std::ifstream file(Bitmaps() / (std::string(icon.name) + ".bmp"), std::ios::binary);
    ASSERT_TRUE(file) << icon.name;
    const std::vector<std::uint8_t> committed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<std::uint8_t> drawn = Drawn(icon);
    // Sizes must match first, so the byte loop below stays inside both buffers.
    ASSERT_EQ(committed.size(), drawn.size()) << icon.name;
    // Rounding in another build may move a channel by one.
    for (std::size_t i = 0; i < drawn.size(); i++)
      ASSERT_LE(std::abs(committed[i] - drawn[i]), 1) << icon.name << " byte " << i;
  }
}

TEST(ToolIcons, ReadWithTheirTransparency) {
  wxInitializer library;
  // The BMP handler has to be registered before LoadFile can read a BMP.
  wxImage::AddHandler(new wxBMPHandler);
  for (const ToolIcon &icon : ToolIcons()) {
    wxImage image;
    ASSERT_TRUE(image.LoadFile((Bitmaps() / (std::string(icon.name) + ".bmp")).string(), wxBITMAP_TYPE_BMP))
        << icon.name;
    // Every picture is 24 by 24 pixels.
    EXPECT_EQ(image.GetSize(), wxSize(24, 24)) << icon.name;
    ASSERT_TRUE(image.HasAlpha()) << icon.name;
    int opaque = 0;
    for (int y = 0; y < 24; y++)
      for (int x = 0; x < 24; x++)
        opaque += image.GetAlpha(x, y) == 255;
    // More than 50 of the 576 pixels must be fully opaque, so no picture is blank.
    EXPECT_GT(opaque, 50) << icon.name;
    EXPECT_EQ(image.GetAlpha(0, 0), 0) << icon.name << ": the background shows through";
  }
}

}  // namespace
