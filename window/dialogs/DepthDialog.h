// The common part of the level and learning dialogs: three depths entered in spin controls 1 to
// 60, kept ordered as the user changes them.
#pragma once

#include "window/dialogs/DepthOrder.h"
#include "window/dialogs/ModalDialog.h"

class wxSpinCtrl;
class wxSpinEvent;

class DepthDialog : public ModalDialog {
 public:
  static constexpr int lowest_depth = 1;
  static constexpr int highest_depth = 60;

 protected:
  // Shows the caller's three depths (clamped to the range); the order is kept from the first
  // change on. OK stores the depths shown through the pointers, which Cancel leaves alone.
  DepthDialog(wxWindow *parent, const Language &language, int titleSlot, int *first, int *second,
              int *third);

  // Keeps the order after a change of the first spin control; each dialog binds it to its own
  // handler.
  void FirstDepthChanged();
  wxSpinCtrl *FirstSpin() const { return spins[0]; }

  void OnExactSpin(wxSpinEvent &event);
  void OnWldSpin(wxSpinEvent &event);
  void OnOK(wxCommandEvent &event);

 private:
  DepthTriple Shown() const;
  void Display(const DepthTriple &depths);
  void Reorder(DepthSlot changed);

  wxSpinCtrl *spins[3];
  int *const results[3];
};
