// The dialog of the user-defined search level.
#include "window/dialogs/CustomLevelDialog.h"

#include <wx/spinctrl.h>

#include "texts/TextSlot.h"

CustomLevelDialog::CustomLevelDialog(wxWindow *parent, const Language &language, int *midgame,
                                     int *exact, int *wld)
    : DepthDialog(parent, language, TXT_LEVEL_CUSTOMIZATION, midgame, exact, wld) {
  // The base class binds only the second and third spins, so this dialog binds the first itself
  // and routes it to the shared reordering.
  FirstSpin()->Bind(wxEVT_SPINCTRL, &CustomLevelDialog::OnMidSpin, this);
}

void CustomLevelDialog::OnMidSpin(wxSpinEvent &) { FirstDepthChanged(); }
