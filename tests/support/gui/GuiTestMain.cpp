// Entry point of the in-process window tests: starts wxWidgets on the test's X display, turns its
// assertion boxes into test failures and runs every test.
#include <cstdio>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

// A failed assertion would otherwise open a modal box and hang the test.
void FailOnAssertion(const wxString &file, int line, const wxString &function, const wxString &condition,
                     const wxString &message) {
  ADD_FAILURE_AT(file.utf8_str().data(), line) << "wxWidgets assertion in " << function.utf8_str().data() << ": "
                                               << condition.utf8_str().data() << " " << message.utf8_str().data();
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  wxSetAssertHandler(FailOnAssertion);
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "cannot start wxWidgets: is there an X display?\n");
    return 1;
  }
  wxInitAllImageHandlers();
  int result = 0;
  {
    // The tests run the loop's events themselves (support/gui/GuiEvents.h).
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    result = RUN_ALL_TESTS();
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
