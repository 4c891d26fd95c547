// Building the tool bar and labelling its buttons.
#include "CommandToolBar.h"

#include <fcntl.h>

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/toolbar.h>
#include <wx/wfstream.h>

#include "CommandId.h"
#include "CommandMenus.h"
#include "CommandTable.h"
#include "CompactToolBar.h"
#include "ToolBarButtons.h"
#include "model/ProgramGlobals.h"
#include "storage/RegularFile.h"
#include "texts/Language.h"

namespace {

// A framed light square: the button is still there and clickable.
wxImage PlaceholderPicture() {
  // With last = 23, the inside runs from 3 to 20 on each axis: an 18-pixel square framed in grey
  // 110 and filled with grey 225. The 3-pixel margin around it is fully transparent.
  wxImage image(TOOL_PICTURE_SIZE, TOOL_PICTURE_SIZE);
  // Gives the image an alpha channel before each pixel's alpha is set below.
  image.SetAlpha();
  const int last = TOOL_PICTURE_SIZE - 1;
  for (int y = 0; y < TOOL_PICTURE_SIZE; y++) {
    for (int x = 0; x < TOOL_PICTURE_SIZE; x++) {
      const bool inside = x >= 3 && x <= last - 3 && y >= 3 && y <= last - 3;
      const bool edge = inside && (x == 3 || y == 3 || x == last - 3 || y == last - 3);
      const unsigned char grey = edge ? 110 : 225;
      image.SetRGB(x, y, grey, grey, grey);
      image.SetAlpha(x, y, inside ? 255 : 0);
    }
  }
  return image;
}

}  // namespace

wxBitmap LoadToolPicture(const wxString &name) {
  // From the home directory, which need not be the working directory.
  const wxString folder = globalHomeDirectory.empty() ? wxString() : globalHomeDirectory + "/";
  // With an empty home directory the path stays relative: bitmaps/<name>.bmp.
  const wxString path = folder + "bitmaps/" + name + ".bmp";
  wxImage image;
  {
    // A damaged file must not bring up the library's error box.
    wxLogNull quiet;
    wxFileInputStream file(OpenRegularDescriptor(path.utf8_str().data(), O_RDONLY));
    if (file.IsOk())
      image.LoadFile(file, wxBITMAP_TYPE_BMP);
  }
  // A picture of any other size is also replaced, so every button matches the bitmap size set on
  // the bar.
  if (!image.IsOk() || image.GetWidth() != TOOL_PICTURE_SIZE ||
      image.GetHeight() != TOOL_PICTURE_SIZE)
    image = PlaceholderPicture();
  return wxBitmap(image);
}

// The compact style and the bitmap size are set before any tool is added, and Realize follows the
// last AddTool so the buttons are laid out. Buttons get no text here; LabelCommandToolBar gives
// them their tool tips.
wxToolBar *CreateCommandToolBar(wxFrame *frame) {
  wxToolBar *bar = frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxNO_BORDER, ID_TOOL_BAR);
  bar->SetMargins(2, 2);
  MakeToolBarCompact(bar);
  bar->SetToolBitmapSize(wxSize(TOOL_PICTURE_SIZE, TOOL_PICTURE_SIZE));
  for (const ToolButton &button : ToolBarButtons()) {
    bar->AddTool(button.id, wxEmptyString, LoadToolPicture(button.bitmap));
    if (button.separatorAfter)
      bar->AddSeparator();
  }
  bar->Realize();
  return bar;
}

// Uses the command's menu label slot, so a button's tool tip and its menu item show the same
// words.
void LabelCommandToolBar(wxToolBar *bar, const Language &language) {
  for (const ToolButton &button : ToolBarButtons())
    bar->SetToolShortHelp(button.id, StripAmps(language.Text(CommandLabelSlot(button.id))));
}
