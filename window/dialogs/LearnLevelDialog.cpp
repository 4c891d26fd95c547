// The dialog of the book-learning parameters.
#include "window/dialogs/LearnLevelDialog.h"

#include <wx/spinctrl.h>

#include "texts/TextSlot.h"

// Passes the deviation, exact and wld pointers to DepthDialog in that order, so the deviation
// value is the one behind FirstSpin.
LearnLevelDialog::LearnLevelDialog(wxWindow *parent, const Language &language, int *deviation,
                                   int *exact, int *wld)
    : DepthDialog(parent, language, TXT_LEARNING_PARAMETERS, deviation, exact, wld) {
  // Every step of the first spin, by arrow key or typing, is forwarded to FirstDepthChanged.
  FirstSpin()->Bind(wxEVT_SPINCTRL, &LearnLevelDialog::OnDeviationSpin, this);
}

void LearnLevelDialog::OnDeviationSpin(wxSpinEvent &) { FirstDepthChanged(); }
