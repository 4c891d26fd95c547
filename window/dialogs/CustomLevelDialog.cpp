// The dialog of the user-defined search level.
#include "window/dialogs/CustomLevelDialog.h"

#include <wx/spinctrl.h>

#include "texts/TextSlot.h"

CustomLevelDialog::CustomLevelDialog(wxWindow *parent, const Language &language, DepthTriple depths)
    : DepthDialog(parent, language, TXT_LEVEL_CUSTOMIZATION, depths) {
  FirstSpin()->Bind(wxEVT_SPINCTRL, &CustomLevelDialog::OnMidSpin, this);
}

void CustomLevelDialog::OnMidSpin(wxSpinEvent &) { FirstDepthChanged(); }
