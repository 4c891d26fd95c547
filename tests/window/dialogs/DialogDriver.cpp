// Running the dialogs in the window tests.
#include "DialogDriver.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include "support/gui/GuiEvents.h"

namespace {

// Lets input reach the window: the pointer over it and the X server's events handled.
void Settle() {
  wxYield();
  RunPendingEvents();
}

}  // namespace

wxWindow *TestFrame() {
  static wxFrame *frame = [] {
    auto *created = new wxFrame(nullptr, wxID_ANY, "Gvorna", wxPoint(0, 0), wxSize(900, 700));
    created->Show();
    RunEventsUntil([created] { return created->IsShownOnScreen(); });
    return created;
  }();
  return frame;
}

int RunModal(wxDialog &dialog, const std::function<void()> &script) {
  dialog.CallAfter([&dialog, &script] {
    RunEventsUntil([&dialog] { return dialog.IsShownOnScreen(); });
    // Without a window manager nothing gives a new window the keyboard; a user's click would.
    dialog.Raise();
    RunEventsUntil([&dialog] { return dialog.IsActive(); }, std::chrono::seconds(1));
    Settle();
    script();
    if (dialog.IsModal())
      dialog.EndModal(-1);
  });
  return dialog.ShowModal();
}

wxButton *ButtonLabelled(const wxWindow &window, const wxString &label) {
  for (wxButton *button : ChildrenOf<wxButton>(window))
    if (button->GetLabel() == label)
      return button;
  ADD_FAILURE() << "no button " << label.utf8_string();
  return nullptr;
}

void Click(wxWindow *control) {
  wxUIActionSimulator simulator;
  simulator.MouseMove(control->GetScreenRect().GetPosition() + control->GetSize() / 2);
  Settle();
  simulator.MouseClick();
  Settle();
}

void DoubleClick(wxWindow *control, wxPoint inside) {
  wxUIActionSimulator simulator;
  simulator.MouseMove(control->ClientToScreen(inside));
  Settle();
  simulator.MouseDblClick();
  Settle();
}

void TypeInto(wxWindow *control, const char *text) {
  wxUIActionSimulator simulator;
  simulator.MouseMove(control->GetScreenRect().GetPosition() + control->GetSize() / 2);
  // Focusing a GTK entry selects its text, so only a field without the focus gets it.
  if (wxWindow::FindFocus() != control)
    control->SetFocus();
  Settle();
  simulator.Text(text);
  Settle();
}

void PressKey(wxWindow *window, int key) { PressKeys(window, {key}); }

void PressKeys(wxWindow *window, const std::vector<int> &keys) {
  wxUIActionSimulator simulator;
  simulator.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
  Settle();
  for (const int key : keys)
    simulator.Char(key);
  Settle();
}

void SpinTo(wxSpinCtrl *spin, int value) {
  spin->SetValue(value);
  wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
  event.SetEventObject(spin);
  event.SetPosition(spin->GetValue());
  spin->ProcessWindowEvent(event);
  Settle();
}
