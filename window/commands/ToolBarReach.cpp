// Which of the tool bar's buttons the bar shows, from GTK's own allocation.
#include "ToolBarReach.h"

#include <gtk/gtk.h>

#include <wx/toolbar.h>

namespace {

// The GTK tool bar in the widget or among its descendants: the library may wrap it.
GtkToolbar *FindToolbar(GtkWidget *widget) {
  if (GTK_IS_TOOLBAR(widget))
    return GTK_TOOLBAR(widget);
  if (!GTK_IS_CONTAINER(widget))
    return nullptr;
  GList *children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkToolbar *found = nullptr;
  for (GList *child = children; child != nullptr && found == nullptr; child = child->next)
    found = FindToolbar(GTK_WIDGET(child->data));
  g_list_free(children);
  return found;
}

}  // namespace

ToolsInReach ToolBarReach(wxToolBar *bar) {
  ToolsInReach reach = {0, 0};
  GtkToolbar *toolbar = bar->GetHandle() ? FindToolbar(bar->GetHandle()) : nullptr;
  if (toolbar == nullptr)
    return reach;
  for (int i = 0; i < gtk_toolbar_get_n_items(toolbar); i++) {
    GtkToolItem *item = gtk_toolbar_get_nth_item(toolbar, i);
    if (GTK_IS_SEPARATOR_TOOL_ITEM(item))
      continue;
    reach.count++;
    // GTK hides the buttons it moves into the overflow menu from the bar.
    if (gtk_widget_get_child_visible(GTK_WIDGET(item)))
      reach.shown++;
  }
  return reach;
}
