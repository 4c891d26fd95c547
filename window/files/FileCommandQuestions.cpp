// The file choosers and export options of the File menu's commands.
#include "window/files/FileCommandQuestions.h"

#include <array>
#include <cassert>
#include <initializer_list>

#include "display/FileChooser.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"
#include "window/commands/CommandId.h"
#include "window/commands/CommandMenus.h"

namespace {

// Put before a label slot's text when programLabel is set. The trailing blank separates it from
// that text.
constexpr const char *PROGRAM_LABEL = "Gvorna ";

// A file chooser as the command table describes it: the message's slots (the second, when given,
// after a blank), the label's slot and whether "Gvorna " precedes it, the extensions listed.
struct SelectorSpec {
  // The CommandId that FileSelectorOf matches. No id appears twice in SELECTORS, so the first
  // matching row is the only one.
  int id;
  int messageSlot;
  int messageSecondSlot;  // 0: none
  int labelSlot;          // 0: every file, no label
  bool programLabel;
  // A row that lists one extension leaves the second element null, and Wildcard skips it. The text
  // import lists none, and Wildcard returns before reading them because its label slot is 0.
  std::array<const char *, 2> extensions;  // the second may be null
  FileGroup group;
  // Only save as has both the Games group and saving set, so FileSelectorOf marks only that
  // chooser as adding the native extension.
  bool saving;
  // Set exactly on the eight export rows, which are also the only rows that save in the Exports
  // group.
  bool offersBaseName;
};

// FileSelectorOf scans this table from the start, so the order of rows changes nothing. Load and
// save as share the Games directory, the three imports share the Imports directory, and the eight
// exports share the Exports directory.
constexpr SelectorSpec SELECTORS[] = {
    {ID_LOAD_GAME, TXT_LOAD_GAME, 0, TXT_GAME_FILES, true, {"kvn"}, FileGroup::Games, false, false},
    {ID_SAVE_GAME_AS,
     TXT_SAVE_GAME_AS,
     0,
     TXT_GAME_FILES,
     true,
     {"kvn"},
     FileGroup::Games,
     true,
     false},
    {ID_IMPORT_TEXT,
     TXT_IMPORT,
     TXT_IMPORT_TEXT_GAME,
     0,
     false,
     {},
     FileGroup::Imports,
     false,
     false},
    {ID_IMPORT_SGF,
     TXT_IMPORT,
     TXT_IMPORT_SGF_GAME,
     TXT_SGF_FILES,
     false,
     {"sgf"},
     FileGroup::Imports,
     false,
     false},
    {ID_IMPORT_PGN,
     TXT_IMPORT,
     TXT_IMPORT_PGN_GAME,
     TXT_PGN_FILES,
     false,
     {"pgn"},
     FileGroup::Imports,
     false,
     false},
    {ID_EXPORT_GAME_TEXT,
     TXT_EXPORT,
     TXT_EXPORT_GAME_TEXT,
     TXT_GAME_EXPORT,
     true,
     {"txt"},
     FileGroup::Exports,
     true,
     true},
    {ID_EXPORT_GAME_SGF,
     TXT_EXPORT,
     TXT_EXPORT_GAME_SGF,
     TXT_GAME_EXPORT,
     true,
     {"sgf"},
     FileGroup::Exports,
     true,
     true},
    {ID_EXPORT_GAME_HTML,
     TXT_EXPORT,
     TXT_EXPORT_GAME_HTML,
     TXT_GAME_EXPORT,
     true,
     {"htm", "html"},
     FileGroup::Exports,
     true,
     true},
    {ID_EXPORT_GAME_EPS,
     TXT_EXPORT,
     TXT_EXPORT_GAME_EPS,
     TXT_GAME_EXPORT,
     true,
     {"eps"},
     FileGroup::Exports,
     true,
     true},
    {ID_EXPORT_GAME_PNG,
     TXT_EXPORT,
     TXT_EXPORT_GAME_PNG,
     TXT_GAME_EXPORT,
     true,
     {"png"},
     FileGroup::Exports,
     true,
     true},
    {ID_EXPORT_BOARD_EPS,
     TXT_EXPORT,
     TXT_EXPORT_BOARD_EPS,
     TXT_BOARD_EXPORT,
     true,
     {"eps"},
     FileGroup::Exports,
     true,
     true},
    {ID_EXPORT_BOARD_BMP,
     TXT_EXPORT,
     TXT_EXPORT_BOARD_BMP,
     TXT_BOARD_EXPORT,
     true,
     {"bmp"},
     FileGroup::Exports,
     true,
     true},
    {ID_EXPORT_BOARD_PNG,
     TXT_EXPORT,
     TXT_EXPORT_BOARD_PNG,
     TXT_BOARD_EXPORT,
     true,
     {"png"},
     FileGroup::Exports,
     true,
     true},
};

// Builds one filter per non-null extension, all under the same label, joined by "|" with nothing
// after the last. For example, the HTML export gives two filters, htm then html.
wxString Wildcard(const SelectorSpec &spec, const Language &language) {
  // Every file: GTK's "*.*" would hide the names without a dot.
  if (spec.labelSlot == 0)
    return "*";
  // The program label goes only before the label slot's text. The extensions are appended by
  // FileFilter.
  const wxString label = (spec.programLabel ? PROGRAM_LABEL : "") + language.Text(spec.labelSlot);
  wxString wildcard;
  for (const char *extension : spec.extensions)
    if (extension != nullptr)
      wildcard += (wildcard.empty() ? "" : "|") + FileFilter(label, extension);
  return wildcard;
}

// "Gvorna: " and the text of the slot.
wxString Caption(const Language &language, int slot) { return "Gvorna: " + language.Text(slot); }

}  // namespace

// Joins the message slot and the optional second slot with a blank, then strips the menu's
// ampersands from the joined text. For example, the SGF import reads as the import text, a blank,
// then the SGF game text.
FileSelector FileSelectorOf(int commandId, const Language &language) {
  for (const SelectorSpec &spec : SELECTORS) {
    if (spec.id != commandId)
      continue;
    wxString message = language.Text(spec.messageSlot);
    if (spec.messageSecondSlot != 0)
      message += " " + language.Text(spec.messageSecondSlot);
    // True for save as alone, the one chooser whose names receive the native extension.
    const bool savesGame = spec.group == FileGroup::Games && spec.saving;
    return {StripAmps(message), Wildcard(spec, language), spec.group,
            spec.saving,        spec.offersBaseName,      savesGame};
  }
  // A command id without a row stops debug builds here. Otherwise an empty selector is returned.
  assert(false && "a command that asks for a file");
  return {};
}

NumberQuestion PictureSizeQuestion(const Language &language) {
  // Offers 300 pixels by default and accepts 0 to 10000.
  return {language.Text(TXT_SIZE_IN_PIXELS), Caption(language, TXT_CHOOSE_SIZE), 300,
          SMALLEST_PICTURE_PIXELS, LARGEST_PICTURE_PIXELS};
}

NumberQuestion DiagramSizeQuestion(const Language &language) {
  // Offers 144 points by default and accepts 1 to 10000, keeping 0 out.
  return {language.Text(TXT_SIZE_IN_POINTS), Caption(language, TXT_CHOOSE_SIZE), 144,
          SMALLEST_DIAGRAM_POINTS, LARGEST_DIAGRAM_POINTS};
}

NumberQuestion FirstMoveQuestion(const Language &language) {
  // Offers move 1 by default and accepts 1 to 60.
  return {language.Text(TXT_FIRST_MOVE_NUMBER), Caption(language, TXT_CHOOSE_MOVE_NUMBER), 1, 1,
          60};
}

ChoiceQuestion FrameTypeQuestion(const Language &language) {
  // The choices follow FrameType's order, so the index of the chosen answer is the frame type.
  return {language.Text(TXT_CHOOSE_FRAME_TYPE),
          language.Text(TXT_EPS_EXPORT_OPTIONS),
          {language.Text(TXT_FRAME_LOWERCASE), language.Text(TXT_FRAME_UPPERCASE),
           language.Text(TXT_NO_FRAME)}};
}

// Shares Caption's "Gvorna: " prefix with the size and move-number questions.
wxString OverwriteCaption(const Language &language) { return Caption(language, TXT_CONFIRMATION); }
