// Tighter tool bar buttons through a style sheet for this tool bar alone.
#include "CompactToolBar.h"

#include <gtk/gtk.h>

#include <wx/toolbar.h>

namespace {

constexpr char TOOL_BAR_NAME[] = "gvorna-tool-bar";
constexpr char TOOL_BAR_STYLE[] =
    "#gvorna-tool-bar { padding: 0 2px; }"
    "#gvorna-tool-bar button { padding: 1px; min-width: 0; min-height: 0; }"
    "#gvorna-tool-bar separator { margin: 0 2px; }";

}  // namespace

void MakeToolBarCompact(wxToolBar *bar) {
  GtkWidget *widget = bar->GetHandle();
  if (widget == nullptr)
    return;
  gtk_widget_set_name(widget, TOOL_BAR_NAME);
  // One provider for the whole run: the selector names this tool bar only.
  static GtkCssProvider *provider = nullptr;
  if (provider == nullptr) {
    provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, TOOL_BAR_STYLE, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(widget),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
}
