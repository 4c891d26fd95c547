// The File menu's questions without a display: each command's chooser, the order of the export
// questions and where a cancel ends them, the directories remembered, the names used as chosen
// but for the native extension of a saved game, and the question before it replaces a file.
#include "window/files/FileCommandFlows.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "support/ScratchDirectory.h"
#include "texts/English.h"
#include "texts/Francais.h"
#include "window/commands/CommandId.h"
#include "window/settings/Settings.h"

namespace {

// Answers the questions from a script and records what was asked: "file", "number", "choice" or
// "yes/no" with the message. A question beyond the script is cancelled.
class ScriptedQuestions : public UserQuestions {
 public:
  using Answer = std::variant<std::string, int, bool>;
  // The answers are queued in script order; each question, of whatever kind, takes the front one.
  explicit ScriptedQuestions(std::vector<Answer> script) : answers(script.begin(), script.end()) {}

  // The whole question is kept so that tests can check its directory, offered name and saving
  // flag. An unscripted question answers the empty string, which the flows take as a cancel: the
  // cancelled cases below use nothing and remember nothing.
  std::string AskFile(const FileQuestion &question) override {
    files.push_back(question);
    asked.push_back("file");
    return Next<std::string>().value_or("");
  }
  // Kept whole for the range checks in SizesTakePicturesFromZeroAndDiagramsFromOne; the message
  // goes into `asked` so that the order of questions can be compared as text.
  std::optional<int> AskNumber(const NumberQuestion &question) override {
    numbers.push_back(question);
    asked.push_back("number " + question.message.utf8_string());
    return Next<int>();
  }
  std::optional<int> AskChoice(const ChoiceQuestion &question) override {
    asked.push_back("choice " + question.message.utf8_string());
    return Next<int>();
  }
  // An unscripted yes/no answers No rather than cancelling; the caption is not looked at.
  bool AskYesNo(const wxString &message, const wxString &) override {
    asked.push_back("yes/no " + message.utf8_string());
    return Next<bool>().value_or(false);
  }

  // One entry per question, in the order asked. Its size counts the questions: with a script of n
  // answers, a size of n + 1 means the question after the script was the last one asked.
  std::vector<std::string> asked;
  std::vector<FileQuestion> files;
  std::vector<NumberQuestion> numbers;

 private:
  // Pops the front answer whatever its kind, so a wrongly typed answer still uses up its place.
  // The question then gets no answer, as if cancelled, and the test is marked failed.
  template <typename T>
  std::optional<T> Next() {
    // An empty script cancels every later question.
    if (answers.empty())
      return std::nullopt;
    const Answer answer = answers.front();
    answers.pop_front();
    if (!std::holds_alternative<T>(answer))
      ADD_FAILURE() << "the script answers a question of another kind";
    return std::holds_alternative<T>(answer) ? std::optional<T>(std::get<T>(answer)) : std::nullopt;
  }

  std::deque<Answer> answers;
};

// Three distinct directories, one per group, so a test can tell which one a chooser started in and
// which one was changed afterwards.
Settings Directories() {
  Settings options;
  options.gameDirectory = "/games";
  options.importDirectory = "/imports";
  options.exportDirectory = "/exports";
  return options;
}

// At namespace scope, so the capture-less lambdas in
// ACancelledOptionEndsTheExportButTheDirectoryIsRemembered can use it.
const English english;

TEST(FileSelectors, MessagesWildcardsAndGroupsOfEveryCommand) {
  struct Case {
    int id;
    const char *message;
    const char *wildcard;
    FileGroup group;
    bool saving;
  };
  // HTML offers two filters, one per extension, and the text import takes any name.
  const Case cases[] = {
      {ID_LOAD_GAME, "Load game", "Gvorna Game Files (*.kvn)|*.kvn;*.KVN", FileGroup::Games, false},
      {ID_SAVE_GAME_AS, "Save game as", "Gvorna Game Files (*.kvn)|*.kvn;*.KVN", FileGroup::Games, true},
      {ID_IMPORT_TEXT, "Import text game", "*", FileGroup::Imports, false},
      {ID_IMPORT_SGF, "Import SGF game", "SGF Files (*.sgf)|*.sgf;*.SGF", FileGroup::Imports, false},
      {ID_IMPORT_PGN, "Import PGN game", "PGN Files (*.pgn)|*.pgn;*.PGN", FileGroup::Imports, false},
      {ID_EXPORT_GAME_TEXT, "Export game as text", "Gvorna Game Export (*.txt)|*.txt;*.TXT", FileGroup::Exports, true},
      {ID_EXPORT_GAME_SGF, "Export game as SGF", "Gvorna Game Export (*.sgf)|*.sgf;*.SGF", FileGroup::Exports, true},
      {ID_EXPORT_GAME_HTML, "Export game as HTML",
       "Gvorna Game Export (*.htm)|*.htm;*.HTM|Gvorna Game Export (*.html)|*.html;*.HTML", FileGroup::Exports, true},
      {ID_EXPORT_GAME_EPS, "Export game as EPS", "Gvorna Game Export (*.eps)|*.eps;*.EPS", FileGroup::Exports, true},
      {ID_EXPORT_GAME_PNG, "Export game as PNG", "Gvorna Game Export (*.png)|*.png;*.PNG", FileGroup::Exports, true},
      {ID_EXPORT_BOARD_EPS, "Export board as EPS", "Gvorna Board Export (*.eps)|*.eps;*.EPS", FileGroup::Exports, true},
      {ID_EXPORT_BOARD_BMP, "Export board as BMP", "Gvorna Board Export (*.bmp)|*.bmp;*.BMP", FileGroup::Exports, true},
      {ID_EXPORT_BOARD_PNG, "Export board as PNG", "Gvorna Board Export (*.png)|*.png;*.PNG", FileGroup::Exports, true},
  };
  for (const Case &c : cases) {
    const FileSelector selector = FileSelectorOf(c.id, english);
    EXPECT_EQ(selector.message, c.message) << c.id;
    EXPECT_EQ(selector.wildcard, c.wildcard) << c.id;
    EXPECT_EQ(selector.group, c.group) << c.id;
    EXPECT_EQ(selector.saving, c.saving) << c.id;
    // Only the export commands offer the game's base name.
    EXPECT_EQ(selector.offersBaseName, c.group == FileGroup::Exports) << c.id;
  }
  // Every language's labels, and no mnemonic left in a message.
  const Francais french;
  // The French label must lose its '&' just as the English one does.
  EXPECT_EQ(FileSelectorOf(ID_LOAD_GAME, french).message.Find('&'), wxNOT_FOUND);
  // The filter's label comes from the language's own text, not from the English one.
  EXPECT_TRUE(FileSelectorOf(ID_IMPORT_SGF, french).wildcard.StartsWith(french.Text(186) + " (*.sgf)|"));
}

// Save as adds ".kvn" unless the last part of the name already ends in ".kvn" or ".KVN". Mixed
// case is not recognised: "/g/game.Kvn" becomes "/g/game.Kvn.kvn". A ".kvn" on a directory does
// not count: "/g/x.kvn/game" becomes "/g/x.kvn/game.kvn". Every other command uses the name
// exactly as chosen.
TEST(FileSelectors, SaveAsAddsTheNativeExtensionAndEveryOtherCommandTakesTheNameAsChosen) {
  const struct {
    int id;
    const char *chosen;
    const char *used;
  } cases[] = {
      {ID_SAVE_GAME_AS, "/g/game", "/g/game.kvn"},
      {ID_SAVE_GAME_AS, "/g/game.kvn", "/g/game.kvn"},
      {ID_SAVE_GAME_AS, "/g/game.KVN", "/g/game.KVN"},
      {ID_SAVE_GAME_AS, "/g/game.kvn.bak", "/g/game.kvn.bak"},  // a backup name stays
      {ID_SAVE_GAME_AS, "/g/game.Kvn", "/g/game.Kvn.kvn"},
      {ID_SAVE_GAME_AS, "/g/x.kvn/game", "/g/x.kvn/game.kvn"},
      {ID_EXPORT_GAME_TEXT, "/x/report", "/x/report"},
      {ID_EXPORT_GAME_SGF, "/x/game", "/x/game"},
      {ID_EXPORT_GAME_HTML, "/x/game.html", "/x/game.html"},
      {ID_EXPORT_GAME_HTML, "/x/game.sgf", "/x/game.sgf"},
      {ID_EXPORT_GAME_EPS, "/x/game", "/x/game"},
      {ID_EXPORT_GAME_PNG, "/x/game.kvn", "/x/game.kvn"},
      {ID_EXPORT_BOARD_EPS, "/x/board.EPS", "/x/board.EPS"},
      {ID_EXPORT_BOARD_BMP, "/x/board", "/x/board"},
      {ID_EXPORT_BOARD_PNG, "/x/board.bmp", "/x/board.bmp"},
      {ID_LOAD_GAME, "/i/game", "/i/game"},
      {ID_IMPORT_TEXT, "/i/game", "/i/game"},
      {ID_IMPORT_SGF, "/i/game", "/i/game"},
      {ID_IMPORT_PGN, "/i/game", "/i/game"},
      // A name whose bytes are not UTF-8 (file names in Latin-1) is used by its bytes.
      {ID_SAVE_GAME_AS, "/g/caf\xe9", "/g/caf\xe9.kvn"},
      {ID_LOAD_GAME, "/g/game-\xff\xfe.kvn", "/g/game-\xff\xfe.kvn"},
      {ID_EXPORT_GAME_TEXT, "/x/caf\xe9", "/x/caf\xe9"},
  };
  for (const auto &c : cases) {
    Settings options = Directories();
    ScriptedQuestions questions({std::string(c.chosen)});
    EXPECT_EQ(AskCommandFile(c.id, questions, english, options, ""), c.used) << c.chosen;
    // None of these paths exist, so no question about replacing a file follows the chooser.
    EXPECT_EQ(questions.asked.size(), 1u) << "no file to replace";
  }
}

// Load, save as, the imports and the text and SGF exports start in their group's directory, hand
// the file to the command, and only then remember its directory; a cancel uses and remembers
// nothing.
TEST(FileCommandFlows, CommandsThatAskOnlyTheirFileRememberItsDirectoryAfterUsingIt) {
  // Member pointers let one loop read and check the directory field of each command's group.
  const struct {
    int id;
    std::string Settings::*directory;
  } cases[] = {
      {ID_LOAD_GAME, &Settings::gameDirectory},         {ID_SAVE_GAME_AS, &Settings::gameDirectory},
      {ID_IMPORT_TEXT, &Settings::importDirectory},     {ID_IMPORT_SGF, &Settings::importDirectory},
      {ID_IMPORT_PGN, &Settings::importDirectory},      {ID_EXPORT_GAME_TEXT, &Settings::exportDirectory},
      {ID_EXPORT_GAME_SGF, &Settings::exportDirectory},
  };
  const Settings before = Directories();
  for (const auto &c : cases) {
    Settings options = before;
    // Already ending in ".kvn", so even Save as uses the name unchanged and every command is
    // handed the same path.
    ScriptedQuestions questions({std::string("/elsewhere/game.kvn")});
    std::vector<std::string> used;
    // Read inside the callback: a value still equal to the old directory shows that the new one is
    // stored only after the file has been used.
    std::string directoryWhileUsed;
    UseCommandFile(c.id, questions, english, options, "", [&](const std::string &path) {
      used.push_back(path);
      directoryWhileUsed = options.*c.directory;
    });
    ASSERT_EQ(questions.files.size(), 1u);
    EXPECT_EQ(questions.files[0].directory, before.*c.directory) << c.id;
    EXPECT_EQ(used, std::vector<std::string>{"/elsewhere/game.kvn"}) << c.id;
    EXPECT_EQ(directoryWhileUsed, before.*c.directory) << c.id << ": remembered after the file is used";
    // The remembered directory is the chosen path without its last part and without a trailing
    // slash.
    EXPECT_EQ(options.*c.directory, "/elsewhere") << c.id;
    // The other groups keep theirs.
    for (std::string Settings::*other :
         {&Settings::gameDirectory, &Settings::importDirectory, &Settings::exportDirectory})
      if (other != c.directory)
        EXPECT_EQ(options.*other, before.*other) << c.id;

    // A second run on the same settings with an empty script: the chooser is cancelled, so the
    // callback is not called and the directory from the first run stays.
    ScriptedQuestions cancelled({});
    UseCommandFile(c.id, cancelled, english, options, "", [&](const std::string &path) { used.push_back(path); });
    EXPECT_EQ(used.size(), 1u) << c.id << ": nothing used after a cancel";
    EXPECT_EQ(options.*c.directory, "/elsewhere") << c.id;
  }
}

TEST(FileCommandFlows, ExportsOfferTheGamesNameWithoutAnExtension) {
  Settings options = Directories();
  const struct {
    int id;
    std::string baseName;
    const char *offered;
  } cases[] = {
      // The chooser selects an offered name up to its extension, and a name typed over it would
      // keep it: "game.html" typed over "final.htm" became "game.html.htm".
      {ID_EXPORT_GAME_TEXT, "/games/final", "final"},
      {ID_EXPORT_GAME_HTML, "/games/final", "final"},
      {ID_EXPORT_BOARD_BMP, "/games/my game", "my game"},
      {ID_EXPORT_GAME_SGF, "", ""},  // a game without a native file name
  };
  // Each chooser is cancelled here; only the question it received is looked at.
  for (const auto &c : cases) {
    ScriptedQuestions questions({});
    AskCommandFile(c.id, questions, english, options, c.baseName);
    ASSERT_EQ(questions.files.size(), 1u);
    // Only the last part of the base name is offered, its directory dropped; with no base name the
    // offer is empty.
    EXPECT_EQ(questions.files[0].defaultName, c.offered);
    // Exports start in the export directory, not in the directory of the game's own file.
    EXPECT_EQ(questions.files[0].directory, "/exports");
    EXPECT_TRUE(questions.files[0].saving);
  }
  // The offered name accepted is written as it stands.
  std::vector<std::string> written;
  const auto write = [&written](const std::string &path) { written.push_back(path); };
  // A name without an extension is written as it stands, and its directory replaces the remembered
  // export directory.
  ScriptedQuestions questions({std::string("/out/final")});
  UseCommandFile(ID_EXPORT_GAME_SGF, questions, english, options, "/games/final", write);
  EXPECT_EQ(written, std::vector<std::string>{"/out/final"});
  EXPECT_EQ(options.exportDirectory, "/out");
  // A name in another encoding is offered and remembered by its bytes.
  options.exportDirectory = "/caf\xe9";
  ScriptedQuestions foreign({std::string("/caf\xe9/game-\xff")});
  UseCommandFile(ID_EXPORT_GAME_TEXT, foreign, english, options, "/games/game-\xff", write);
  EXPECT_EQ(foreign.files[0].directory, "/caf\xe9");
  EXPECT_EQ(foreign.files[0].defaultName, "game-\xff");
  EXPECT_EQ(written.back(), "/caf\xe9/game-\xff");
  EXPECT_EQ(options.exportDirectory, "/caf\xe9");
}

TEST(FileCommandFlows, SavesAskBeforeTheAddedExtensionReplacesAFile) {
  // Real files are needed because the question about replacing a file depends on what exists on
  // disk.
  const ScratchDirectory scratch;
  scratch.write("kept.kvn", "old");
  Settings options = Directories();
  std::vector<std::string> saved;
  const auto save = [&saved](const std::string &path) { saved.push_back(path); };

  // The chooser asked about "kept" only: the program asks about "kept.kvn". No abandons the save,
  // and the folder is not remembered.
  ScriptedQuestions refused({std::string(scratch.path("kept")), false});
  UseCommandFile(ID_SAVE_GAME_AS, refused, english, options, "", save);
  // First the chooser, then the yes/no about replacing the file.
  ASSERT_EQ(refused.asked.size(), 2u);
  // The question names the path with the added extension, the file that would actually be
  // overwritten.
  EXPECT_NE(refused.asked[1].find(scratch.path("kept.kvn")), std::string::npos) << refused.asked[1];
  EXPECT_TRUE(saved.empty());
  // A refused replacement abandons the save before the directory would be remembered.
  EXPECT_EQ(options.gameDirectory, "/games");

  ScriptedQuestions accepted({std::string(scratch.path("kept")), true});
  UseCommandFile(ID_SAVE_GAME_AS, accepted, english, options, "", save);
  EXPECT_EQ(saved, std::vector<std::string>{scratch.path("kept.kvn")});
  // The directory is stored only once the save has gone ahead.
  EXPECT_EQ(options.gameDirectory, scratch.root().string());

  // No question where the chooser asked already or nothing is replaced.
  for (const char *name : {"kept.kvn", "new"}) {
    ScriptedQuestions questions({std::string(scratch.path(name))});
    EXPECT_TRUE(AskCommandFile(ID_SAVE_GAME_AS, questions, english, options, ""));
    EXPECT_EQ(questions.asked.size(), 1u) << name;
  }
  ScriptedQuestions cancelled({});
  // A cancelled chooser gives no result.
  EXPECT_FALSE(AskCommandFile(ID_SAVE_GAME_AS, cancelled, english, options, ""));

  // An export adds nothing to the name, so the chooser asked about the file it writes: the
  // next question is the export's own.
  scratch.write("page.htm", "old");
  // "page" does not exist even though "page.htm" does; the HTML export writes "page" itself. Its
  // No then leads to the size question, which the script does not answer.
  ScriptedQuestions page({std::string(scratch.path("page")), false});
  const std::optional<HtmlExport> exported = AskHtmlExport(page, english, options, "");
  EXPECT_EQ(page.asked[1], "yes/no " + english.Text(189).utf8_string());
  EXPECT_FALSE(exported) << "the size question cancelled";
}

TEST(FileCommandFlows, GameEpsAsksSizeFrameBackgroundsAndFirstMoveInTurn) {
  Settings options = Directories();
  // File, size in points, frame choice, disc backgrounds and first move, in the order they are
  // asked.
  ScriptedQuestions questions({std::string("/out/game.eps"), 200, 1, true, 21});
  const std::optional<GameEpsExport> eps = AskGameEpsExport(questions, english, options, "");
  ASSERT_TRUE(eps);
  EXPECT_EQ(eps->path, "/out/game.eps");
  EXPECT_EQ(eps->points, 200);
  // Choice index 1 gives FRAME_UPPER_CASE.
  EXPECT_EQ(eps->frame, FRAME_UPPER_CASE);
  EXPECT_TRUE(eps->discBackgrounds);
  EXPECT_EQ(eps->firstMove, 21);
  // Compared as a whole, so any reordering or extra question fails.
  EXPECT_EQ(questions.asked,
            (std::vector<std::string>{"file", "number Size in points:", "choice Choose frame type:",
                                      "yes/no " + english.Text(196).utf8_string(), "number First move number:"}));
}

// The exports that ask more than their file remember its directory as soon as it is chosen: a
// cancel at any later question ends the export but keeps the directory.
TEST(FileCommandFlows, ACancelledOptionEndsTheExportButTheDirectoryIsRemembered) {
  using Answers = std::vector<ScriptedQuestions::Answer>;
  using Export = std::function<bool(UserQuestions &, Settings &)>;
  // No extension, so no export adds one and no question about replacing a file comes up.
  const std::string file("/chosen/picture");
  const struct {
    const char *name;
    Export ask;
    // Game EPS, for instance, is cancelled at the size, at the frame choice and, after its four
    // answers, at the first move.
    std::vector<Answers> scripts;  // each stops before a different question, which is cancelled
  } cases[] = {
      {"HTML",
       [](UserQuestions &q, Settings &o) { return AskHtmlExport(q, english, o, "").has_value(); },
       {{file, false}}},
      {"game EPS",
       [](UserQuestions &q, Settings &o) { return AskGameEpsExport(q, english, o, "").has_value(); },
       {{file}, {file, 144}, {file, 144, 0, false}}},
      {"game PNG",
       [](UserQuestions &q, Settings &o) { return AskGamePngExport(q, english, o, "").has_value(); },
       {{file}, {file, 300}}},
      {"board EPS",
       [](UserQuestions &q, Settings &o) { return AskBoardEpsExport(q, english, o, "").has_value(); },
       {{file}, {file, 144}}},
      {"board BMP",
       [](UserQuestions &q, Settings &o) {
         return AskBoardPictureExport(ID_EXPORT_BOARD_BMP, q, english, o, "").has_value();
       },
       {{file}}},
      {"board PNG",
       [](UserQuestions &q, Settings &o) {
         return AskBoardPictureExport(ID_EXPORT_BOARD_PNG, q, english, o, "").has_value();
       },
       {{file}}},
  };
  for (const auto &c : cases) {
    for (const Answers &script : c.scripts) {
      Settings options = Directories();
      ScriptedQuestions questions(script);
      EXPECT_FALSE(c.ask(questions, options)) << c.name;
      // Exactly one question beyond the script: the cancelled one ended the flow.
      EXPECT_EQ(questions.asked.size(), script.size() + 1) << c.name << ": the cancel ends the export";
      // The directory is kept even though the export was abandoned later.
      EXPECT_EQ(options.exportDirectory, "/chosen") << c.name;
    }
    Settings options = Directories();
    // A cancel at the chooser itself changes no directory.
    ScriptedQuestions cancelled({});
    EXPECT_FALSE(c.ask(cancelled, options)) << c.name;
    EXPECT_EQ(options.exportDirectory, "/exports") << c.name;
  }
}

TEST(FileCommandFlows, BoardEpsAsksAboutFlippedDiscsOnlyAfterMarkingTheLastMove) {
  Settings options = Directories();
  // Frame index 2 gives FRAME_NONE. A No to marking the last move skips the question about flipped
  // discs, which leaves four questions in all.
  ScriptedQuestions no({std::string("/out/b.eps"), 144, 2, false});
  const std::optional<BoardEpsExport> plain = AskBoardEpsExport(no, english, options, "");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->markLastMove);
  EXPECT_FALSE(plain->markFlippedDiscs);
  EXPECT_EQ(plain->frame, FRAME_NONE);
  EXPECT_EQ(no.asked.size(), 4u);

  // A Yes to the last move brings one more question, the one about flipped discs, and that is the
  // last question asked.
  ScriptedQuestions yes({std::string("/out/b.eps"), 144, 0, true, true});
  const std::optional<BoardEpsExport> marked = AskBoardEpsExport(yes, english, options, "");
  ASSERT_TRUE(marked);
  EXPECT_TRUE(marked->markLastMove && marked->markFlippedDiscs);
  EXPECT_EQ(yes.asked.back(), "yes/no Mark last discs flipped?");
}

TEST(FileCommandFlows, HtmlWithTheAppletAsksNoSizeAndPicturesGoBesideThePage) {
  Settings options = Directories();
  // With the applet, no size is asked: two questions in all, and the pixel size stays 0.
  ScriptedQuestions applet({std::string("/site/game.html"), true});
  const std::optional<HtmlExport> compact = AskHtmlExport(applet, english, options, "");
  ASSERT_TRUE(compact);
  EXPECT_TRUE(compact->applet);
  EXPECT_EQ(compact->pixels, 0);
  // Pictures go to the page's own directory, whatever the export directory was before.
  EXPECT_EQ(compact->pictureDirectory, "/site");
  EXPECT_EQ(applet.asked.size(), 2u);

  ScriptedQuestions diagrams({std::string("/pages/game.html"), false, 250});
  const std::optional<HtmlExport> page = AskHtmlExport(diagrams, english, options, "");
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->applet);
  EXPECT_EQ(page->pixels, 250);
  EXPECT_EQ(page->pictureDirectory, "/pages");

  // The size question after No is not scripted and so is cancelled, yet the chosen file's
  // directory is already stored.
  ScriptedQuestions cancelled({std::string("/cancelled/game.html"), false});
  EXPECT_FALSE(AskHtmlExport(cancelled, english, options, ""));
  EXPECT_EQ(options.exportDirectory, "/cancelled");
}

TEST(FileCommandFlows, SizesTakePicturesFromZeroAndDiagramsFromOne) {
  Settings options = Directories();
  ScriptedQuestions questions({std::string("/out/p.png"), 300, 1});
  AskGamePngExport(questions, english, options, "");
  // One number for the pixels and one for the first move; the frame choice is not recorded in
  // `numbers`.
  ASSERT_EQ(questions.numbers.size(), 2u);
  const NumberQuestion &pixels = questions.numbers[0];
  EXPECT_EQ(pixels.caption, "Gvorna: Choose size");
  EXPECT_EQ(pixels.initial, 300);
  // Picture sizes accept 0, unlike diagram sizes below.
  EXPECT_EQ(pixels.minimum, 0);
  EXPECT_EQ(pixels.maximum, 10000);
  const NumberQuestion &first = questions.numbers[1];
  EXPECT_EQ(first.caption, "Gvorna: Choose move number");
  EXPECT_EQ(first.initial, 1);
  EXPECT_EQ(first.minimum, 1);
  // Move numbers run from 1 to 60.
  EXPECT_EQ(first.maximum, 60);

  // Diagram sizes in points start at 1 and are asked with 144 offered.
  const NumberQuestion points = DiagramSizeQuestion(english);
  EXPECT_EQ(points.initial, 144);
  EXPECT_EQ(points.minimum, 1);
  EXPECT_EQ(points.maximum, 10000);
}

}  // namespace
