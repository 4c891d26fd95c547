// The dialog of the order in which the database matches are sorted.
#include "window/dialogs/SortOrderDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "display/panels/Font.h"
#include "model/ThorData.h"
#include "texts/TextSlot.h"

namespace {

constexpr int border = 10;
constexpr int order_list_width = 320;
constexpr int order_list_height = 130;
// Above and below the text of each line of a GTK list.
constexpr int row_padding = 10;

SortOrder OrderOf(const ThorData &data) {
  SortOrder order;
  data.GetSortOrder(order.data());
  return order;
}

}  // namespace

SortOrderDialog::SortOrderDialog(wxWindow *parent, const Language &language, ThorData *data_)
    : ModalDialog(parent, language, TXT_SORTING_ORDER), data(data_), editor(OrderOf(*data_)) {
  const Font font(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  list = new wxListBox(this, wxID_ANY, wxDefaultPosition,
                       FromDIP(wxSize(order_list_width, order_list_height)));
  list->SetFont(font);
  // Every key in sight, so that none hides below the fold.
  const int rows = ThorData::sort_key_count * (list->GetTextExtent("Ag").y + Pixels(row_padding));
  list->SetMinSize(wxSize(-1, std::max(FromDIP(order_list_height), rows)));
  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(list, wxSizerFlags(1).Expand().Border(wxALL, Pixels(border)));
  column->Add(CreateOkCancelRow(Pixels(border)), wxSizerFlags().Centre());
  RedrawList();
  FinishLayout(column);

  list->Bind(wxEVT_LISTBOX_DCLICK, &SortOrderDialog::OnSortOptionList, this);
  Bind(wxEVT_BUTTON, &SortOrderDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &SortOrderDialog::OnCancel, this, wxID_CANCEL);
}

void SortOrderDialog::RedrawList() {
  wxArrayString lines;
  for (const int code : editor.Current())
    lines.push_back(SortKeyText(code, GetLanguage()));
  list->Set(lines);
}

void SortOrderDialog::OnSortOptionList(wxCommandEvent &) {
  const int line = list->GetSelection();
  editor.MoveUp(line);
  RedrawList();
  // The moved key stays chosen, so double clicks in a row carry it to the top.
  if (line >= 1)
    list->SetSelection(line - 1);
}

void SortOrderDialog::OnOK(wxCommandEvent &) {
  if (!editor.Changed()) {
    EndModal(0);
    return;
  }
  data->SetSortOrder(editor.Current().data());
  EndModal(1);
}

void SortOrderDialog::OnCancel(wxCommandEvent &) { EndModal(0); }
