// The dialog in which the user edits the information of a game.
#include "window/dialogs/GameInfoDialog.h"

#include "model/OthelloGame.h"
#include "texts/TextSlot.h"

namespace {

wxString InformationOf(const OthelloGame &game) {
  char buffer[OthelloGame::INFO_SIZE];
  game.GetGameInfo(buffer, sizeof buffer);
  // Files from older programs may hold Latin-1: shown as such rather than dropped.
  const wxString text = wxString::FromUTF8(buffer);
  return text.empty() && buffer[0] != '\0' ? wxString::From8BitData(buffer) : text;
}

}  // namespace

GameInfoDialog::GameInfoDialog(wxWindow *parent, const Language &language, OthelloGame *game_)
    : FreeTextDialog(parent, language, TXT_ENTER_ANNOTATION, InformationOf(*game_),
                     OthelloGame::INFO_SIZE - 1),
      game(game_) {}

void GameInfoDialog::Store(const char *text) { game->SetGameInfo(text); }
