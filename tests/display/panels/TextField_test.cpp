// Self-sizing labels: their size follows their text and font.
#include "display/panels/TextField.h"

#include <wx/settings.h>

#include "PanelTest.h"
#include "display/panels/Font.h"
#include "support/gui/Screenshot.h"

using TextFieldTest = PanelTest;

TEST_F(TextFieldTest, FitsItselfToItsTextAndFont) {
  const Font font(11, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  // The field is not deleted here; as a wxWidgets child window it is destroyed along with host.
  auto *field = new TextField(host, "Black:", wxPoint(10, 20), font);
  const wxSize first = field->GetSize();
  // The size is exactly the text's extent, with no margin.
  EXPECT_EQ(first, field->GetTextExtent("Black:"));
  // The minimum size tracks the size after every change, so a sizer can't lay the label out
  // smaller than its text.
  EXPECT_EQ(field->GetMinSize(), first);
  EXPECT_EQ(field->GetPosition(), wxPoint(10, 20));
  EXPECT_GT(first.x, 0);
  EXPECT_GT(first.y, 0);

  field->SetText("12 discs, 3 moves");
  EXPECT_GT(field->GetSize().x, first.x);
  EXPECT_EQ(field->GetMinSize(), field->GetSize());
  field->SetText("0");
  EXPECT_LT(field->GetSize().x, first.x);
  EXPECT_EQ(field->GetMinSize(), field->GetSize());
  // Resizing keeps the top-left corner fixed.
  EXPECT_EQ(field->GetPosition(), wxPoint(10, 20));

  const wxSize small = field->GetSize();
  // A font change alone resizes the field, with no new text.
  field->SetFont(Font(16, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
  EXPECT_GT(field->GetSize().y, small.y);
  EXPECT_EQ(field->GetMinSize(), field->GetSize());
}

TEST_F(TextFieldTest, DrawsItsTextOnItsParentsBackground) {
  const Font font(16, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  auto *field = new TextField(host, "Lookahead:", wxPoint(10, 10), font);
  const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT);
  EXPECT_EQ(field->GetForegroundColour(), text);

  // The label's corner is the background the parent shows next to it.
  const wxImage parent = CaptureWindow(host);
  // (5, 5) lies outside the label, which starts at (10, 10), so this is the parent's own
  // background.
  const wxColour background = PixelAt(parent, 5, 5);
  const wxImage picture = CaptureWindow(field);
  SaveScreenshot(field, "text-field");
  ASSERT_EQ(picture.GetSize(), field->GetSize());
  int textPixels = 0;
  for (int y = 0; y < picture.GetHeight(); ++y)
    for (int x = 0; x < picture.GetWidth(); ++x)
      textPixels += PixelAt(picture, x, y) == text;
  EXPECT_GT(textPixels, 20);
  // The corner matching the parent shows that the label draws no background of its own there.
  EXPECT_EQ(PixelAt(picture, 0, 0), background);
}
