// Which scroll bars a scrolled window shows at its size, and what GTK's bars need.
#include "display/panels/ScrollBarFit.h"

#include <gtk/gtk.h>

#include <wx/window.h>

namespace {

ScrollBarSize LeastSize(GtkWidget *bar, bool vertical) {
  if (bar == nullptr)
    return {};
  int width = 0;
  int height = 0;
  gtk_widget_get_preferred_width(bar, &width, nullptr);
  gtk_widget_get_preferred_height(bar, &height, nullptr);
  return vertical ? ScrollBarSize{height, width} : ScrollBarSize{width, height};
}

}  // namespace

ScrollBarsShown ScrollBarsThatFit(int width, int height, bool scrollsSideways,
                                  const ScrollBarNeeds &needs) {
  const ScrollBarSize &across = needs.horizontal;
  const ScrollBarSize &down = needs.vertical;
  // Where both bars may show, each runs short of the corner the other's thickness leaves.
  const int belowVertical = scrollsSideways ? across.thickness : 0;
  const bool vertical = height >= down.length + belowVertical && width >= down.thickness;
  const bool horizontal =
      scrollsSideways && width >= across.length + down.thickness && height >= across.thickness;
  return {vertical, horizontal};
}

ScrollBarNeeds MeasureScrollBars(const wxWindow &window) {
  GtkWidget *widget = window.GetHandle();
  if (widget == nullptr || !GTK_IS_SCROLLED_WINDOW(widget))
    return {};
  auto *scrolled = GTK_SCROLLED_WINDOW(widget);
  return {LeastSize(gtk_scrolled_window_get_vscrollbar(scrolled), true),
          LeastSize(gtk_scrolled_window_get_hscrollbar(scrolled), false)};
}
