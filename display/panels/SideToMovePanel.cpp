// The small framed panel that shows a disc of the colour to move.
#include "display/panels/SideToMovePanel.h"

#include <wx/dcclient.h>
#include <wx/toplevel.h>

#include "display/renderer/Renderer.h"

SideToMovePanel::SideToMovePanel(wxWindow *parent, wxPoint position, int width)
    : Panel(parent, wxID_ANY, position, wxSize(width, 100),
            wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, "panel") {
  // The colour the discs are rendered on, painted as well: the window's own, around the panel.
  SetOwnBackgroundColour(wxGetTopLevelParent(parent)->GetBackgroundColour());
  ValidateBitmaps();
  Bind(wxEVT_PAINT, &SideToMovePanel::OnPaint, this);
}

void SideToMovePanel::SetWidth(int width) {
  SetSize(width, GetSize().y);
  Refresh();
}

void SideToMovePanel::SetSquareSize(int size) {
  squareSize = size;
  SetSize(GetSize().x, size + 2 * FromDIP(BORDER));
  ValidateBitmaps();
  Refresh();
}

void SideToMovePanel::SetSideToMove(ColorType color) {
  sideToMove = color;
  Refresh();
}

void SideToMovePanel::SetActive(bool active_) {
  active = active_;
  Refresh();
}

void SideToMovePanel::ValidateBitmaps() {
  // No disc is drawn at a size of 0.
  if (squareSize <= 0)
    return;
  const wxColour background = GetBackgroundColour();
  if (!blackPicture.IsOk() || blackPicture.GetWidth() != squareSize)
    blackPicture =
        wxBitmap(theRenderer->RenderBlackDiscOnMono(squareSize, ANTI_ALIASING, background));
  if (!whitePicture.IsOk() || whitePicture.GetWidth() != squareSize)
    whitePicture =
        wxBitmap(theRenderer->RenderWhiteDiscOnMono(squareSize, ANTI_ALIASING, background));
}

void SideToMovePanel::OnPaint(wxPaintEvent &) {
  wxPaintDC dc(this);
  DrawFrame(dc);
  if (!active || squareSize <= 0)
    return;
  const wxSize size = GetSize();
  // Centred, and clipped in a panel smaller than the disc.
  dc.DrawBitmap(sideToMove == BLACK_COLOR ? blackPicture : whitePicture, (size.x - squareSize) / 2,
                (size.y - squareSize) / 2, false);
}
