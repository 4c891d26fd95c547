// Times the player and tournament selection dialogs on the Thor databases of a folder (the public
// archive by default): building and filling the dialog, refilling its lists as a pattern is typed
// and cleared, and selecting every name. Needs an X display (tests/support/gui/with-xvfb runs it
// on one of its own). Usage: dialogs_bench [FOLDER]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "bench/WindowBench.h"
#include "model/ThorData.h"
#include "tests/support/gui/WindowChildren.h"
#include "texts/English.h"
#include "window/dialogs/NameSelection.h"
#include "window/dialogs/PlayerSelectionDialog.h"
#include "window/dialogs/TournamentSelectionDialog.h"

namespace {

using window_bench::Clock;
using window_bench::Milliseconds;
using window_bench::Settle;

// Each figure is the best of this many runs: the machine is shared, and the best run is the one
// the least disturbed.
constexpr int runs = 5;

// The best time of the action over the runs, the window system settled after each.
double Best(const std::function<void()> &action) {
  double best = 1e300;
  for (int run = 0; run < runs; run++) {
    const Clock::time_point start = Clock::now();
    action();
    Settle();
    best = std::min(best, Milliseconds(Clock::now() - start));
  }
  return best;
}

// Times one dialog kind: built and shown, then the pattern typed letter by letter and cleared,
// then every name added and removed.
template <typename Dialog>
void TimeDialog(const char *what, wxWindow *parent, const Language &language, ThorData &data, int count,
                const std::string &pattern) {
  std::printf("%s: %d names\n", what, count);
  std::printf("  build, fill and show the dialog   %8.2f ms\n", Best([&] {
                Dialog dialog(parent, language, &data);
                dialog.Show();
                Settle();
              }));
  Dialog dialog(parent, language, &data);
  dialog.Show();
  Settle();
  wxTextCtrl *field = ChildrenOf<wxTextCtrl>(dialog).at(0);
  const wxListBox *complete = ChildrenOf<wxListBox>(dialog).at(1);
  for (std::size_t length = 1; length <= pattern.size(); length++) {
    const wxString typed = pattern.substr(0, length);
    double best = Best([&] {
      field->ChangeValue("");
      field->SetValue(typed);  // raises the change event the dialog filters on
    });
    std::printf("  pattern \"%-10s\" %5u lines     %8.2f ms\n", typed.utf8_str().data(), complete->GetCount(), best);
  }
  const double cleared = Best([&] {
    field->ChangeValue(pattern);
    field->SetValue("");
  });
  std::printf("  pattern cleared, %5u lines          %8.2f ms\n", complete->GetCount(), cleared);
  wxButton *addAll = nullptr;
  wxButton *deleteAll = nullptr;
  for (wxButton *button : ChildrenOf<wxButton>(dialog)) {
    if (button->GetLabel() == language.Text(166))
      addAll = button;
    if (button->GetLabel() == language.Text(164))
      deleteAll = button;
  }
  const auto click = [](wxButton *button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
  };
  std::printf("  add all, then delete all            %8.2f ms\n", Best([&] {
                click(addAll);
                Settle();
                click(deleteAll);
              }));
  dialog.Hide();
}

void TimeFilterWithoutDisplay(const ThorData &data, const std::string &pattern) {
  std::vector<wxString> names;
  for (int i = 0; i < data.GetPlayerCount(); i++)
    names.push_back(data.GetPlayerName(i));
  std::vector<bool> selected(names.size(), false);
  std::printf("players without a display\n");
  std::printf("  copy and sort the names             %8.2f ms\n", Best([&] { NameSelection copy(names, selected); }));
  NameSelection selection(names, selected);
  std::printf("  filter on \"%s\", make the lines  %8.2f ms\n", pattern.c_str(), Best([&] {
                selection.SetPattern(pattern);
                selection.MatchingLines();
              }));
}

// A list of every player filled one line at a time, and as the dialogs fill it.
void TimeListFills(wxWindow *parent, const ThorData &data) {
  wxArrayString lines;
  for (int i = 0; i < data.GetPlayerCount(); i++)
    lines.push_back(" " + data.GetPlayerName(i));
  auto *list = new wxListBox(parent, wxID_ANY, wxDefaultPosition, wxSize(190, 160));
  Settle();
  std::printf("a list of %zu players\n", lines.size());
  std::printf("  filled line by line                 %8.2f ms\n", Best([&] {
                list->Clear();
                for (const wxString &line : lines)
                  list->Append(line);
              }));
  std::printf("  frozen, filled with one Set, thawed %8.2f ms\n", Best([&] {
                list->Freeze();
                list->Set(lines);
                list->Thaw();
              }));
  list->Destroy();
}

}  // namespace

int main(int argc, char **argv) {
  std::filesystem::path folder = argc > 1 ? argv[1] : GVORNA_THOR_DIR;
  if (!std::filesystem::exists(folder / "WTHOR.JOU") || !std::filesystem::exists(folder / "WTHOR.TRN")) {
    std::fprintf(stderr, "dialogs_bench: no WTHOR.JOU and WTHOR.TRN in %s\n", folder.c_str());
    return 1;
  }
  wxApp::SetInstance(new wxApp);
  int wxArgc = 1;
  if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "dialogs_bench: cannot start wxWidgets: is there an X display?\n");
    return 1;
  }
  {
    const English english;
    ThorData data(nullptr);
    data.LoadPlayerDatabase((folder / "WTHOR.JOU").c_str());
    data.LoadTournamentDatabase((folder / "WTHOR.TRN").c_str());
    auto *frame = new wxFrame(nullptr, wxID_ANY, "Gvorna", wxPoint(0, 0), wxSize(900, 700));
    frame->Show();
    Settle();
    std::printf("best of %d runs, wall-clock time, the window system's work included\n", runs);
    TimeDialog<PlayerSelectionDialog>("player selection", frame, english, data, data.GetPlayerCount(), "tamenori");
    TimeDialog<TournamentSelectionDialog>("tournament selection", frame, english, data, data.GetTournamentCount(),
                                          "paris");
    TimeFilterWithoutDisplay(data, "tamenori");
    TimeListFills(frame, data);
    frame->Destroy();
    Settle();
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
