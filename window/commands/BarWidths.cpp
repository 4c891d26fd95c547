// The natural width of a bar, asked from GTK.
#include "BarWidths.h"

#include <gtk/gtk.h>

#include <wx/window.h>

int NaturalWidth(wxWindow *bar) {
  GtkWidget *widget = bar->GetHandle();
  if (widget == nullptr)
    return 0;
  int minimum = 0;
  int natural = 0;
  gtk_widget_get_preferred_width(widget, &minimum, &natural);
  return natural > minimum ? natural : minimum;
}
