// A choice dialog's list grown to its rows, as GTK lays them out.
#include "window/dialogs/WholeChoiceList.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include "display/AutomationReport.h"
#include "display/panels/ScreenFittedText.h"

namespace {

using ListRef = wxWeakRef<wxListBox>;

wxListBox *ListOf(const wxDialog &dialog) {
  for (wxWindow *child : dialog.GetChildren())
    if (auto *list = dynamic_cast<wxListBox *>(child))
      return list;
  return nullptr;
}

// When the list's vertical scroll bar shows; the horizontal one stays as the library made it.
void SetVerticalScrollBar(wxListBox &list, GtkPolicyType policy) {
  auto *scrolled = GTK_SCROLLED_WINDOW(list.GetHandle());
  GtkPolicyType across = GTK_POLICY_NEVER;
  gtk_scrolled_window_get_policy(scrolled, &across, nullptr);
  gtk_scrolled_window_set_policy(scrolled, across, policy);
}

// The list's vertical scrolling: its page is the height shown, its range the height of all rows.
void GrowToRows(wxListBox &list, GtkAdjustment *rows) {
  const int shown = static_cast<int>(std::lround(gtk_adjustment_get_page_size(rows)));
  const int needed = static_cast<int>(std::lround(gtk_adjustment_get_upper(rows)));
  ReportToAutomation("choices", wxString::Format("%d %d", shown, needed));
  auto *dialog = dynamic_cast<wxDialog *>(wxGetTopLevelParent(&list));
  if (needed <= shown || dialog == nullptr || dialog->GetSizer() == nullptr)
    return;
  const int wanted = list.GetSize().GetHeight() + needed - shown;
  const int most = ScreenAreaOf(dialog).GetHeight() / 2;
  // Rows beyond half the screen are scrolled to; the list is then high enough for its scroll bar.
  if (wanted > most)
    SetVerticalScrollBar(list, GTK_POLICY_AUTOMATIC);
  const int height = std::min(wanted, most);
  if (height <= list.GetSize().GetHeight())
    return;
  list.SetMinSize(wxSize(list.GetMinSize().GetWidth(), height));
  dialog->GetSizer()->SetSizeHints(dialog);
}

void OnRowsChanged(GtkAdjustment *rows, gpointer data) {
  // Laid out again later: GTK is in the middle of laying out the list now.
  if (wxListBox *list = *static_cast<ListRef *>(data))
    list->CallAfter([list, rows] { GrowToRows(*list, rows); });
}

void ForgetList(gpointer data, GClosure *) { delete static_cast<ListRef *>(data); }

}  // namespace

void ShowEveryChoiceWhole(wxDialog &dialog) {
  wxListBox *list = ListOf(dialog);
  if (list == nullptr || !GTK_IS_SCROLLED_WINDOW(list->GetHandle()))
    return;
  // The library keeps the scroll bar shown in a list it makes lower than the scroll bar needs,
  // which GTK reports as a critical when it first lays the list out: none until the rows are laid
  // out and the list has grown to them.
  SetVerticalScrollBar(*list, GTK_POLICY_NEVER);
  GtkAdjustment *rows = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(list->GetHandle()));
  g_signal_connect_data(rows, "changed", G_CALLBACK(OnRowsChanged), new ListRef(list), ForgetList,
                        GConnectFlags(0));
}
