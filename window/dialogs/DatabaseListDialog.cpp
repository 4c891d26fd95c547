// The dialog that lists the loaded Thor databases.
#include "window/dialogs/DatabaseListDialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "display/panels/Font.h"
#include "model/DisplayInterface.h"
#include "model/ErrorReport.h"
#include "texts/TextSlot.h"
#include "window/dialogs/DatabaseListLines.h"

namespace {

// The opening size in device-independent pixels, scaled by FromDIP; the list takes whatever room
// the OK button leaves.
constexpr int width = 400;
constexpr int height = 300;

}  // namespace

DatabaseListDialog::DatabaseListDialog(wxWindow *parent, const Language &language,
                                       const ThorData *data)
    : ModalDialog(parent, language, TXT_LOADED_DATABASES) {
  auto *list = new wxListBox(this, wxID_ANY);
  // wxFONTFAMILY_MODERN asks for a fixed-pitch font.
  list->SetFont(Font(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
  const std::vector<wxString> lines = DatabaseListLines(*data, language);
  list->Set(wxArrayString(lines.size(), lines.data()));
  wxButton *ok = CreateOkButton();

  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(list, wxSizerFlags(1).Expand().Border(wxALL, Pixels(DIALOG_BORDER)));
  column->Add(ok, wxSizerFlags().Centre().Border(wxALL, Pixels(DIALOG_BORDER)));
  FinishLayout(column);
  SetSize(FromDIP(wxSize(width, height)));
  CentreOnParent();
  // With the focus on OK, the keyboard can dismiss the dialog at once.
  ok->SetFocus();
}

void PresentDatabaseList(DisplayInterface *owner, const ThorData &data) {
  // A null owner, or one without a language, falls back to the current language. The dynamic_cast
  // gives a null parent when the owner is not a wxWindow, and the dialog then opens without a
  // parent.
  const Language *language = owner != nullptr ? owner->GetLanguage() : nullptr;
  DatabaseListDialog dialog(dynamic_cast<wxWindow *>(owner),
                            language != nullptr ? *language : CurrentLanguage(), &data);
  dialog.ShowModal();
}
