// The database matches window: the games of the loaded Thor databases that pass through the
// position shown, with their results and next moves, the moves played most often from there, and
// on request each next move's frequency or win rate on its square of the board. A double click
// takes the game of a row over into the main window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "display/panels/ListboxPanel.h"
#include "display/windows/CloseGuard.h"
#include "display/windows/ThorMatchTexts.h"
#include "model/ColorType.h"

class Language;
class Listbox;
class OthelloBoard;
class OthelloBoardPanel;
class TextField;
class ThorData;
class ThorPanelOwner;
class wxBoxSizer;

class OthelloThorPanel : public wxFrame, public ListboxPanel {
 public:
  // A frame of the parent, not yet shown and empty until the first probe. The board panel shows
  // the texts on squares; the database model tells what is loaded and how many games to list.
  OthelloThorPanel(wxWindow *parent, ThorPanelOwner *owner, OthelloBoardPanel *boardPanel,
                   ThorData *data);

  // Searches the position and shows what was found, writing the next moves' frequencies or win
  // rates (win rates when both are asked for) on the board. Nothing changes unless game, player
  // and tournament databases are all loaded. The way from the start position to the position,
  // when known, is what a game found with its colours exchanged is imported along.
  void ProbePosition(const OthelloBoard &board, ColorType sideToMove, bool showFrequencies,
                     bool showWinRates,
                     const std::optional<std::vector<int>> &lineToPosition = std::nullopt);

  // The language of the texts from the next probe on. The title, the texts shown until then and
  // the list's copy command keep the language they were made in.
  void SetLanguage(const Language *language_) { language = language_; }

  // Lays the window out again for the labels' new widths at an unchanged size.
  void ResetSizers();

  // The list's clicks: a double click on a game's row imports that game.
  void Select(Listbox *list) override;
  void DoubleClick(Listbox *list) override;

  const Listbox *GetList() const { return list; }
  // The matches of the position last probed.
  int GetMatchCount() const { return matchCount; }

 private:
  void CreateControls();
  void BuildSizers();
  // The counts, results and next moves of a probe.
  void ShowListingTexts(const ThorListing &listing);
  void WriteOnBoard(const std::vector<SquareNote> &notes);
  // Scrolls the first row whose first word begins with the character to the top.
  void ScrollToInitial(wxChar typed);

  void OnCloseWindow(wxCloseEvent &event);
  void OnCharHook(wxKeyEvent &event);

  ThorPanelOwner *owner;
  const Language *language;
  OthelloBoardPanel *boardPanel;
  ThorData *data;
  Listbox *list = nullptr;
  TextField *matchCountLabel = nullptr;
  TextField *blackWinsLabel = nullptr;
  TextField *drawsLabel = nullptr;
  TextField *whiteWinsLabel = nullptr;
  TextField *averageLabel = nullptr;
  std::array<TextField *, NEXT_MOVE_LABELS> nextMoveLabels{};
  // The moves of each listed game, as the rows show them.
  std::vector<std::string> listedMoves;
  int matchCount = 0;
  CloseGuard closeGuard{this};
};
