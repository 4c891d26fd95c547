// The main window's File menu: games loaded, saved, entered and imported; games and boards
// exported. The questions and their order are decided in window/files.
#include "window/frame/OthelloWindow.h"

#include "model/OthelloProgram.h"
#include "window/dialogs/EnterGameDialog.h"
#include "window/dialogs/EnterTranscriptDialog.h"
#include "window/files/FileCommandFlows.h"

// Each File menu id is bound to its own handler; the import and export handlers pass event.GetId()
// on, so the shared helpers below can tell the window/files flow which format it is working for.
void OthelloWindow::BindFileCommands() {
  commands.Add(ID_LOAD_GAME, &OthelloWindow::OnLoad);
  commands.Add(ID_SAVE_GAME, &OthelloWindow::OnSave);
  commands.Add(ID_SAVE_GAME_AS, &OthelloWindow::OnSaveAs);
  commands.Add(ID_RELEASE_GAME, &OthelloWindow::OnRelease);
  commands.Add(ID_ENTER_GAME_TEXT, &OthelloWindow::OnEnterGame);
  commands.Add(ID_ENTER_TRANSCRIPT, &OthelloWindow::OnEnterTranscript);
  commands.Add(ID_IMPORT_TEXT, &OthelloWindow::OnImportGameText);
  commands.Add(ID_IMPORT_SGF, &OthelloWindow::OnImportGameSgf);
  commands.Add(ID_IMPORT_PGN, &OthelloWindow::OnImportGamePgn);
  commands.Add(ID_EXPORT_GAME_TEXT, &OthelloWindow::OnExportGameText);
  commands.Add(ID_EXPORT_GAME_SGF, &OthelloWindow::OnExportGameSgf);
  commands.Add(ID_EXPORT_GAME_HTML, &OthelloWindow::OnExportGameHtml);
  commands.Add(ID_EXPORT_GAME_EPS, &OthelloWindow::OnExportGameEps);
  commands.Add(ID_EXPORT_GAME_PNG, &OthelloWindow::OnExportGamePng);
  commands.Add(ID_EXPORT_BOARD_EPS, &OthelloWindow::OnExportBoardEps);
  commands.Add(ID_EXPORT_BOARD_BMP, &OthelloWindow::OnExportBoardBmp);
  commands.Add(ID_EXPORT_BOARD_PNG, &OthelloWindow::OnExportBoardPng);
}

// UseCommandFile gets the command id, the window's questions, language and options, and an empty
// suggested name; it runs the questions for this command and hands the path it settles on to the
// lambda, which loads the game through the controller.
void OthelloWindow::OnLoad(wxCommandEvent &event) {
  UseCommandFile(event.GetId(), *questions, *currentLanguage, options, "",
                 [this](const std::string &path) { controller->LoadGame(path.c_str()); });
}

// A game the controller holds under a file name is saved there without a question; one without a
// name goes through Save As, so the user is asked for one.
void OthelloWindow::OnSave(wxCommandEvent &event) {
  const std::string name = controller->GetFileName();
  if (name.empty())
    OnSaveAs(event);
  else
    controller->SaveGame(name.c_str());
}

// The id is fixed to ID_SAVE_GAME_AS rather than read from the event, because OnSave forwards its
// own event carrying ID_SAVE_GAME; either way the flow asks as for Save As.
void OthelloWindow::OnSaveAs(wxCommandEvent &) {
  UseCommandFile(ID_SAVE_GAME_AS, *questions, *currentLanguage, options, "",
                 [this](const std::string &path) { controller->SaveGame(path.c_str()); });
}

void OthelloWindow::OnRelease(wxCommandEvent &) { controller->ReleaseGame(); }

void OthelloWindow::OnEnterGame(wxCommandEvent &) {
  // The dialog opens with the text accepted last time, kept in enteredGameText between calls.
  EnterGameDialog dialog(this, *currentLanguage, enteredGameText);
  // A zero result from ShowModal returns here, so enteredGameText keeps its previous text and no
  // game is entered.
  if (dialog.ShowModal() == 0)
    return;
  // The dialog offers the accepted text again next time, whether or not it held a game.
  enteredGameText = dialog.GetText();
  controller->EnterTextGame(enteredGameText.c_str());
}

void OthelloWindow::OnEnterTranscript(wxCommandEvent &) {
  EnterTranscriptDialog dialog(this, *currentLanguage);
  // A transcript's moves go to the same EnterTextGame call as typed game text; unlike OnEnterGame,
  // nothing is kept for the next time.
  if (dialog.ShowModal() != 0)
    controller->EnterTextGame(dialog.GetMoves().c_str());
}

void OthelloWindow::OnImportGameText(wxCommandEvent &event) {
  // The three import handlers differ only in the OthelloProgram member they pass; the command id
  // lets the flow ask for the matching kind of file.
  ImportGame(event.GetId(), &OthelloProgram::ImportTextGame);
}

void OthelloWindow::OnImportGameSgf(wxCommandEvent &event) {
  ImportGame(event.GetId(), &OthelloProgram::ImportSgfGame);
}

void OthelloWindow::OnImportGamePgn(wxCommandEvent &event) {
  ImportGame(event.GetId(), &OthelloProgram::ImportPgnGame);
}

// import is a pointer to a member of OthelloProgram, called on controller through ->*; the lambda
// captures it by reference, so UseCommandFile must call the lambda before ImportGame returns.
void OthelloWindow::ImportGame(int commandId, bool (OthelloProgram::*import)(const char *)) {
  UseCommandFile(commandId, *questions, *currentLanguage, options, "",
                 [&](const std::string &path) { (controller->*import)(path.c_str()); });
}

void OthelloWindow::OnExportGameText(wxCommandEvent &event) {
  ExportGameFile(event.GetId(), &OthelloProgram::ExportAsciiGame);
}

void OthelloWindow::OnExportGameSgf(wxCommandEvent &event) {
  ExportGameFile(event.GetId(), &OthelloProgram::ExportSgfGame);
}

void OthelloWindow::ExportGameFile(int commandId, bool (OthelloProgram::*write)(const char *)) {
  // Unlike loading and importing, exports start from the controller's base file name, not from an
  // empty name.
  UseCommandFile(commandId, *questions, *currentLanguage, options, controller->GetBaseFileName(),
                 [&](const std::string &path) { (controller->*write)(path.c_str()); });
}

void OthelloWindow::OnExportGameHtml(wxCommandEvent &) {
  // An empty result from AskHtmlExport skips the export; otherwise its path, picture directory,
  // applet flag and pixel size go to the controller unchanged.
  if (const auto page =
          AskHtmlExport(*questions, *currentLanguage, options, controller->GetBaseFileName()))
    controller->ExportHtmlGame(page->path.c_str(), page->pictureDirectory.c_str(), page->applet,
                               page->pixels);
}

void OthelloWindow::OnExportGameEps(wxCommandEvent &) {
  // The game's EPS picture takes its point size, disc backgrounds, first move and frame from the
  // answers, in that order.
  if (const auto eps =
          AskGameEpsExport(*questions, *currentLanguage, options, controller->GetBaseFileName()))
    controller->ExportEpsGame(eps->path.c_str(), eps->points, eps->discBackgrounds, eps->firstMove,
                              eps->frame);
}

void OthelloWindow::OnExportGamePng(wxCommandEvent &) {
  // The PNG of a game takes only a pixel size and a first move besides the path.
  if (const auto png =
          AskGamePngExport(*questions, *currentLanguage, options, controller->GetBaseFileName()))
    controller->ExportPngGame(png->path.c_str(), png->pixels, png->firstMove);
}

void OthelloWindow::OnExportBoardEps(wxCommandEvent &) {
  // The board's EPS takes marks for the last move and the flipped discs where the game's EPS takes
  // disc backgrounds and a first move.
  if (const auto eps =
          AskBoardEpsExport(*questions, *currentLanguage, options, controller->GetBaseFileName()))
    controller->ExportEpsBoard(eps->path.c_str(), eps->points, eps->markLastMove,
                               eps->markFlippedDiscs, eps->frame);
}

void OthelloWindow::OnExportBoardBmp(wxCommandEvent &event) {
  // BMP and PNG boards share one question flow and differ only in the writer.
  ExportBoardPicture(event.GetId(), &OthelloProgram::ExportBmpBoard);
}

void OthelloWindow::OnExportBoardPng(wxCommandEvent &event) {
  ExportBoardPicture(event.GetId(), &OthelloProgram::ExportPngBoard);
}

void OthelloWindow::ExportBoardPicture(int commandId,
                                       bool (OthelloProgram::*write)(const char *, int)) {
  // AskBoardPictureExport gets the command id so it can tell BMP from PNG; the writer receives the
  // chosen path and pixel size.
  if (const auto picture = AskBoardPictureExport(commandId, *questions, *currentLanguage, options,
                                                 controller->GetBaseFileName()))
    (controller->*write)(picture->path.c_str(), picture->pixels);
}
