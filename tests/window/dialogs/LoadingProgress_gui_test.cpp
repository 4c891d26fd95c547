// The progress box of several databases loading: the window that had the keyboard has it again
// once the box has closed.
#include <gtest/gtest.h>

#include <memory>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "DialogDriver.h"
#include "support/gui/GuiEvents.h"
#include "window/dialogs/LoadingProgress.h"

namespace {

// A frame of its own, active, with a child that has the keyboard and counts the keys it gets.
class KeyboardFrame {
 public:
  KeyboardFrame() : frame(new wxFrame(nullptr, wxID_ANY, "Gvorna", wxPoint(0, 0), wxSize(400, 300))) {
    child = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 200), wxWANTS_CHARS);
    child->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent &) { keys++; });
    frame->Show();
    RunEventsUntil([this] { return frame->IsShownOnScreen(); });
    Activate();
    child->SetFocus();
    RunPendingEvents();
  }
  ~KeyboardFrame() { frame->Destroy(); }

  // Without a window manager nothing gives a window the keyboard back; a user's click would.
  void Activate() {
    frame->Raise();
    RunEventsUntil([this] { return frame->IsActive(); }, std::chrono::seconds(1));
  }

  // Keys typed that reached the child.
  int Type(int count) {
    const int before = keys;
    wxUIActionSimulator simulator;
    for (int i = 0; i < count; i++)
      simulator.Char('a');
    RunEventsUntil([&] { return keys >= before + count; }, std::chrono::seconds(2));
    return keys - before;
  }

  wxFrame *frame;
  wxWindow *child;
  int keys = 0;
};

TEST(LoadingProgress, TheKeyboardComesBackAfterSeveralDatabases) {
  KeyboardFrame window;
  ASSERT_EQ(window.Type(2), 2);
  {
    LoadingProgress progress(window.frame, "Gvorna: Load database configuration", 3, window.child);
    for (int done = 0; done <= 3; done++)
      progress.Show(done, 3);
  }
  window.Activate();
  EXPECT_EQ(window.Type(2), 2) << "the keys after the progress box went nowhere";
}

TEST(LoadingProgress, OneDatabaseShowsNoBox) {
  KeyboardFrame window;
  {
    LoadingProgress progress(window.frame, "Gvorna: Load game database", 1, window.child);
    progress.Show(0, 1);
    EXPECT_FALSE(wxWindow::FindWindowByLabel("Gvorna: Load game database"));
  }
  EXPECT_EQ(window.Type(1), 1);
}

}  // namespace
