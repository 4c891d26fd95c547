// A frame's coming onto the screen, through GTK.
#include "window/frame/FrameShowing.h"

#include <gtk/gtk.h>

#include <utility>

#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace {

struct Placement {
  wxWeakRef<wxTopLevelWindow> frame;
  std::function<void()> placed;
};

gboolean OnConfigure(GtkWidget *, GdkEvent *, gpointer data) {
  auto *placement = static_cast<Placement *>(data);
  // After the library has taken the new place and size in.
  if (wxTopLevelWindow *frame = placement->frame)
    frame->CallAfter(placement->placed);
  return FALSE;
}

void ForgetPlacement(gpointer data, GClosure *) { delete static_cast<Placement *>(data); }

}  // namespace

void LayOutFirstAtLeastSize(wxTopLevelWindow &frame) {
  GtkWidget *widget = frame.GetHandle();
  // Once the window exists on the display, GTK lays it out at its real size by itself.
  if (widget == nullptr || !GTK_IS_WINDOW(widget) || gtk_widget_get_realized(widget))
    return;
  GtkRequisition least;
  gtk_widget_get_preferred_size(widget, &least, nullptr);
  if (least.width <= 0 || least.height <= 0)
    return;
  // Only the recorded allocation changes: the window is created at this size instead of the
  // stand-in, and nothing is laid out now.
  GtkAllocation allocation = {0, 0, least.width, least.height};
  gtk_widget_set_allocation(widget, &allocation);
}

bool IsOnScreen(const wxTopLevelWindow &frame) {
  GtkWidget *widget = frame.GetHandle();
  return frame.IsShown() && widget != nullptr && gtk_widget_get_mapped(widget);
}

void WhenPlacedOnScreen(wxTopLevelWindow &frame, std::function<void()> placed) {
  GtkWidget *widget = frame.GetHandle();
  if (widget == nullptr)
    return;
  g_signal_connect_data(widget, "configure-event", G_CALLBACK(OnConfigure),
                        new Placement{&frame, std::move(placed)}, ForgetPlacement,
                        GConnectFlags(0));
}
