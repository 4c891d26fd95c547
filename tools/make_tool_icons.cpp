// Draws the 24 tool bar pictures into a folder as BMP files:
//   make_tool_icons data/bitmaps
#include <cstdio>
#include <fstream>
#include <string>

#include "icons/ToolIcons.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_tool_icons FOLDER\n");
    return 2;
  }
  // Each icon gets a fresh canvas of IconCanvas::SIZE square pixels, is encoded as a BMP and
  // written to FOLDER/name.bmp.
  for (const ToolIcon &icon : ToolIcons()) {
    IconCanvas canvas;
    icon.draw(canvas);
    const auto bytes = BmpBytes(canvas.Pixels(), IconCanvas::SIZE, IconCanvas::SIZE);
    const std::string path = std::string(argv[1]) + "/" + icon.name + ".bmp";
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // This catches a failed open as well as a failed write; the first failure stops the run with
    // status 1, and the icons already written stay.
    if (!file) {
      std::fprintf(stderr, "make_tool_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
