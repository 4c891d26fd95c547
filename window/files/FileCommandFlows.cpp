// The questions of the File menu's commands in their order, and the requests they make of the
// controller.
#include "window/files/FileCommandFlows.h"

#include <filesystem>
#include <utility>

#include "model/SaveFileName.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"
#include "window/commands/CommandId.h"
#include "window/settings/Settings.h"

namespace {

// The name an export's chooser offers: the game's file name without its native extension, and
// without a folder (the library asserts on a name that holds one); the chooser starts in the
// export directory.
std::string OfferedName(const FileSelector &selector, const std::string &baseName) {
  // A selector that offers no base name, or an empty base name, gives an empty default name;
  // otherwise only the last component stays, so dir/game offers game.
  if (!selector.offersBaseName || baseName.empty())
    return {};
  return std::filesystem::path(baseName).filename().string();
}

// The directory of a chosen file becomes the one its group's choosers start in next time.
void RememberDirectory(FileGroup group, const std::string &path, Settings &options) {
  // For exports/board.png the directory becomes exports; a bare file name leaves an empty
  // directory.
  DirectoryOf(group, options) = std::filesystem::path(path).parent_path().string();
}

// The file of an export that asks more: its directory is remembered as soon as it is chosen, also
// when a later question is cancelled.
std::optional<std::string> AskExportFile(int commandId, UserQuestions &questions,
                                         const Language &language, Settings &options,
                                         const std::string &baseName) {
  // Each export here asks its file through this, so the directory is already stored when a later
  // question is cancelled.
  const std::optional<std::string> path =
      AskCommandFile(commandId, questions, language, options, baseName);
  if (path)
    RememberDirectory(FileGroup::Exports, *path, options);
  return path;
}

// The file and its size, the first questions of the picture and diagram exports.
struct SizedFile {
  std::string path;
  // The number the size question returned, in pixels for a picture and points for a diagram.
  int size;
};
std::optional<SizedFile> AskSizedFile(int commandId, const NumberQuestion &size,
                                      UserQuestions &questions, const Language &language,
                                      Settings &options, const std::string &baseName) {
  const std::optional<std::string> path =
      AskExportFile(commandId, questions, language, options, baseName);
  // A cancelled file question ends the flow before the size is asked.
  if (!path)
    return std::nullopt;
  const std::optional<int> chosen = questions.AskNumber(size);
  if (!chosen)
    return std::nullopt;
  return SizedFile{*path, *chosen};
}

// An EPS diagram's file, size in points and frame.
struct DiagramFile {
  std::string path;
  int points;
  FrameType frame;
};
std::optional<DiagramFile> AskDiagramFile(int commandId, UserQuestions &questions,
                                          const Language &language, Settings &options,
                                          const std::string &baseName) {
  const std::optional<SizedFile> diagram = AskSizedFile(commandId, DiagramSizeQuestion(language),
                                                        questions, language, options, baseName);
  if (!diagram)
    return std::nullopt;
  // The index of the entry chosen is cast to FrameType, so the entries of FrameTypeQuestion must
  // follow the order of the enumeration.
  const std::optional<int> frame = questions.AskChoice(FrameTypeQuestion(language));
  if (!frame)
    return std::nullopt;
  return DiagramFile{diagram->path, diagram->size, static_cast<FrameType>(*frame)};
}

}  // namespace

// Exports leaves the switch and falls to the return below it, as would any value outside the
// enumeration, so every group gets a directory.
const std::string &DirectoryOf(FileGroup group, const Settings &options) {
  switch (group) {
    case FileGroup::Games: return options.gameDirectory;
    case FileGroup::Imports: return options.importDirectory;
    case FileGroup::Exports: break;
  }
  return options.exportDirectory;
}

std::string &DirectoryOf(FileGroup group, Settings &options) {
  // The const overload finds the field; casting the constness away is allowed because options
  // itself is not const here, and the reference is written through, as RememberDirectory does.
  return const_cast<std::string &>(DirectoryOf(group, std::as_const(options)));
}

std::optional<std::string> AskCommandFile(int commandId, UserQuestions &questions,
                                          const Language &language, const Settings &options,
                                          const std::string &baseName) {
  // The command's selector decides the message, the wildcard, the group whose directory the
  // chooser starts in, whether a base name is offered, whether it saves and whether a native
  // extension is added.
  const FileSelector selector = FileSelectorOf(commandId, language);
  const std::string chosen =
      questions.AskFile({selector.message, selector.wildcard, DirectoryOf(selector.group, options),
                         OfferedName(selector, baseName), selector.saving});
  // An empty path is a cancel.
  if (chosen.empty())
    return std::nullopt;
  // Without a native extension to add, the path is taken as chosen, with no overwrite question
  // here.
  if (!selector.addsNativeExtension)
    return chosen;
  // PathToSave is given the chosen path and a callback that asks its question yes or no under the
  // overwrite caption; its result is returned as is.
  return PathToSave(chosen, [&](const wxString &question) {
    return questions.AskYesNo(question, OverwriteCaption(language));
  });
}

void UseCommandFile(int commandId, UserQuestions &questions, const Language &language,
                    Settings &options, const std::string &baseName,
                    const std::function<void(const std::string &path)> &use) {
  const std::optional<std::string> path =
      AskCommandFile(commandId, questions, language, options, baseName);
  if (!path)
    return;
  use(*path);
  // The directory is remembered only after use returns, so a use that throws leaves it as it was.
  RememberDirectory(FileSelectorOf(commandId, language).group, *path, options);
}

std::optional<HtmlExport> AskHtmlExport(UserQuestions &questions, const Language &language,
                                        Settings &options, const std::string &baseName) {
  const std::optional<std::string> path =
      AskExportFile(ID_EXPORT_GAME_HTML, questions, language, options, baseName);
  if (!path)
    return std::nullopt;
  // Yes to the applet question skips the picture size, which is then 0. The export directory
  // passed is already the chosen file's, AskExportFile having stored it.
  if (questions.AskYesNo(language.Text(TXT_ASK_JAVA_APPLET), language.Text(TXT_HTML_OPTIONS)))
    return HtmlExport{*path, options.exportDirectory, true, 0};
  // A cancelled size cancels the whole export, though the directory stays remembered.
  const std::optional<int> pixels = questions.AskNumber(PictureSizeQuestion(language));
  if (!pixels)
    return std::nullopt;
  return HtmlExport{*path, options.exportDirectory, false, *pixels};
}

std::optional<GameEpsExport> AskGameEpsExport(UserQuestions &questions, const Language &language,
                                              Settings &options, const std::string &baseName) {
  const std::optional<DiagramFile> diagram =
      AskDiagramFile(ID_EXPORT_GAME_EPS, questions, language, options, baseName);
  if (!diagram)
    return std::nullopt;
  // A yes-or-no question cannot be cancelled: closing it answers no and the flow goes on.
  const bool backgrounds = questions.AskYesNo(language.Text(TXT_ASK_DISC_BACKGROUNDS),
                                              language.Text(TXT_EPS_EXPORT_OPTIONS));
  const std::optional<int> firstMove = questions.AskNumber(FirstMoveQuestion(language));
  if (!firstMove)
    return std::nullopt;
  return GameEpsExport{diagram->path, diagram->points, diagram->frame, backgrounds, *firstMove};
}

std::optional<GamePngExport> AskGamePngExport(UserQuestions &questions, const Language &language,
                                              Settings &options, const std::string &baseName) {
  const std::optional<SizedFile> picture = AskSizedFile(
      ID_EXPORT_GAME_PNG, PictureSizeQuestion(language), questions, language, options, baseName);
  if (!picture)
    return std::nullopt;
  const std::optional<int> firstMove = questions.AskNumber(FirstMoveQuestion(language));
  if (!firstMove)
    return std::nullopt;
  return GamePngExport{picture->path, picture->size, *firstMove};
}

std::optional<BoardEpsExport> AskBoardEpsExport(UserQuestions &questions, const Language &language,
                                                Settings &options, const std::string &baseName) {
  const std::optional<DiagramFile> diagram =
      AskDiagramFile(ID_EXPORT_BOARD_EPS, questions, language, options, baseName);
  if (!diagram)
    return std::nullopt;
  const wxString &caption = language.Text(TXT_EPS_EXPORT_OPTIONS);
  const bool lastMove = questions.AskYesNo(language.Text(TXT_ASK_MARK_LAST_MOVE), caption);
  // Flipped discs are asked about only when the last move is marked; otherwise they are not
  // marked.
  const bool flippedDiscs =
      lastMove && questions.AskYesNo(language.Text(TXT_ASK_MARK_FLIPPED), caption);
  return BoardEpsExport{diagram->path, diagram->points, diagram->frame, lastMove, flippedDiscs};
}

// The command id picks the selector; only the file and its size are asked.
std::optional<BoardPictureExport> AskBoardPictureExport(int commandId, UserQuestions &questions,
                                                        const Language &language, Settings &options,
                                                        const std::string &baseName) {
  const std::optional<SizedFile> picture = AskSizedFile(commandId, PictureSizeQuestion(language),
                                                        questions, language, options, baseName);
  if (!picture)
    return std::nullopt;
  return BoardPictureExport{picture->path, picture->size};
}
