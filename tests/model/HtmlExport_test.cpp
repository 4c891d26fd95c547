// HTML pages: golden applet and picture pages, the rows of games without moves, the applet archive
// beside the page, the result line, a page made from hostile texts that stays text, pages without
// HTML errors, and the files of an export that cannot be written, each named.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExportFixtures.h"
#include "model/ErrorReport.h"
#include "model/OthelloGame.h"
#include "model/ProgramGlobals.h"
#include "support/FileSizeLimit.h"
#include "support/display/ShippedRenderer.h"
#include "texts/TextSlot.h"

namespace {

int count_of(const std::string &text, const std::string &part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// True when every double-quoted JavaScript string on the line is closed on it.
bool strings_closed(const std::string &line) {
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (inString && line[i] == '\\')
      ++i;
    else if (line[i] == '"')
      inString = !inString;
  }
  return !inString;
}

class HtmlExportTest : public ExportTest {
 protected:
  void SetUp() override {
    previousHome = globalHomeDirectory;
    std::filesystem::create_directories(Path("home"));
    std::ofstream(Path("home/Trelvane.jar")) << "applet";
    globalHomeDirectory = wxString::FromUTF8(Path("home"));
  }
  void TearDown() override { globalHomeDirectory = previousHome; }

  std::string Page(const OthelloGame &game, bool applet, const std::string &name = "page.html") {
    const std::string path = Path(name);
    ExportFaults faults;
    EXPECT_TRUE(game.ExportHtmlGame(path.c_str(), Path("").c_str(), applet, 250, &faults));
    EXPECT_EQ(Reports(faults), std::vector<std::string>{});
    return ReadFile(path);
  }

  // The reports the controller shows for the faults.
  static std::vector<std::string> Reports(const ExportFaults &faults) {
    std::vector<std::string> reports;
    for (const ExportFault &fault : faults)
      reports.push_back(file_message(fault.textSlot, fault.path).utf8_string());
    return reports;
  }
  static std::string Writing(const std::string &path) { return "Cannot open file " + path + " for writing."; }

  OthelloGame FromSgf(const std::string &sgf) const {
    const std::string path = Path("source.sgf");
    std::ofstream(path) << sgf;
    OthelloGame game;
    EXPECT_TRUE(game.ImportSgfGame(path.c_str()));
    return game;
  }

  wxString previousHome;
  // Picture pages draw their boards' pieces.
  ShippedRenderer renderer;
};

TEST_F(HtmlExportTest, GoldenPages) {
  const OthelloGame game = GoldenGame();
  ExpectGolden("golden_game_applet.html", MaskDates(Page(game, true)));
  ExpectGolden("golden_game_pictures.html", MaskDates(Page(game, false)));
}

TEST_F(HtmlExportTest, GameWithoutMoves) {
  const std::string page = Page(OthelloGame(), false);
  EXPECT_NE(page.find("img += disp_board( "
                      "\"eeeeeeeeeeeeeeeeeeeeeeeeeeewbeeeeeebweeeeeeeeeeeeeeeeeeeeeeeeeee\" );\n"
                      "flush_img();\nempty_row();\ndocument.writeln( \"</TABLE>\" );"),
            std::string::npos);
  EXPECT_EQ(count_of(page, "flush_data();\n"), 0);
  EXPECT_EQ(count_of(page, "data += "), 0);
  EXPECT_EQ(page.find("How to interpret"), std::string::npos);

  const std::string applet = Page(OthelloGame(), true);
  EXPECT_NE(applet.find("<param name=\"game\" value=\"\">\n"), std::string::npos);
  EXPECT_NE(applet.find("<param name=\"board\" value=\"" + std::string(44, '-') + "O#--------#O" +
                        std::string(44, '-') + "\">\n"),
            std::string::npos);
  EXPECT_NE(applet.find("<param name=\"atmove\" value=\"black\">\n"), std::string::npos);

  // White to start: the seven-column cell of black's half is never flushed without moves.
  const OthelloGame white = FromSgf("(;GM[2]AB[e4][d5]AW[d4][e5]PL[W])");
  const std::string whitePage = Page(white, false);
  EXPECT_NE(whitePage.find("img += \"<TD COLSPAN=7></TD>\";\ndata += \"<TD COLSPAN=7></TD>\";\n"
                           "img += disp_board("),
            std::string::npos);
  EXPECT_EQ(count_of(whitePage, "flush_data();\n"), 0);
}

TEST_F(HtmlExportTest, ResultGivesTheEmptySquaresToTheWinner) {
  EXPECT_NE(Page(GoldenGame(), false).find("<P>\n<STRONG>The game ended 64 - 0.</STRONG><P>\n"), std::string::npos);
  const OthelloGame whiteWins = FromSgf("(;GM[2]AB[f3][e4][d5]AW[c3][d3][d4][e5][c6]PL[W];W[f5];B[b7];W[a8];W[g2])");
  ASSERT_TRUE(whiteWins.IsGameOver());
  EXPECT_NE(Page(whiteWins, true).find("<STRONG>The game ended 0 - 64.</STRONG>"), std::string::npos);
  OthelloGame unfinished;
  unfinished.EnterTextGame("f5d6");
  EXPECT_EQ(Page(unfinished, true).find("The game ended"), std::string::npos);
}

TEST_F(HtmlExportTest, AppletArchiveLandsBesideThePage) {
  const OthelloGame game;
  std::filesystem::create_directories(Path("site"));
  Page(game, true, "site/page.html");
  EXPECT_EQ(ReadFile(Path("site/Trelvane.jar")), "applet");

  // An archive that is not the program's own, a newer one perhaps, is kept.
  for (const char *another : {"another", "applet, newer"}) {
    std::ofstream(Path("site/Trelvane.jar")) << another;
    Page(game, true, "site/other.html");
    EXPECT_EQ(ReadFile(Path("site/Trelvane.jar")), another);
  }

  // A bare file name puts the page and the archive into the working directory.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::create_directories(Path("work"));
  std::filesystem::current_path(Path("work"));
  EXPECT_TRUE(game.ExportHtmlGame("bare.html", ".", true, 250));
  std::filesystem::current_path(previous);
  EXPECT_EQ(ReadFile(Path("work/Trelvane.jar")), "applet");
  EXPECT_FALSE(std::filesystem::exists("/Trelvane.jar"));

  // Picture pages need no applet.
  std::filesystem::create_directories(Path("pictures"));
  Page(game, false, "pictures/page.html");
  EXPECT_FALSE(std::filesystem::exists(Path("pictures/Trelvane.jar")));
}

TEST_F(HtmlExportTest, HostileTextsStayText) {
  OthelloGame game;
  ASSERT_TRUE(game.EnterTextGame("f5d6c3"));
  const char *hostile = "</H3><script>alert(\"x\")</script> & 'q' \\\n</SCRIPT>\xE2\x80\xA8";
  game.SetGameInfo(hostile);
  game.SetOpeningName("\"); alert(1); (\"</CAPTION>");
  game.GetMove(1).SetPrincipalVariationString("\"</TD>'\\ x");
  game.GetMove(1).SetEvalDepth(3);
  game.GetMove(2).SetPrincipalVariationString("\\");

  for (const bool applet : {true, false}) {
    SCOPED_TRACE(applet ? "applet page" : "picture page");
    const std::string page = Page(game, applet);
    EXPECT_NE(page.find("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">"), std::string::npos);
    EXPECT_EQ(count_of(page, "<SCRIPT"), 2);
    EXPECT_EQ(count_of(page, "</SCRIPT>"), 2);
    EXPECT_EQ(count_of(page, "<script"), 0);
    EXPECT_EQ(count_of(page, "</H3>"), 1);
    EXPECT_EQ(count_of(page, "</CAPTION>"), 1);
    EXPECT_NE(page.find("&lt;/H3&gt;&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; "
                        "&#39;q&#39; \\<BR>\n&lt;/SCRIPT&gt;"),
              std::string::npos);
    EXPECT_NE(page.find("&quot;); alert(1); (&quot;&lt;/CAPTION&gt;"), std::string::npos);
    EXPECT_NE(page.find("\"&quot;&lt;/TD&gt;&#39;\\\\x\""), std::string::npos);
    std::istringstream lines(page);
    bool inScript = false;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("<SCRIPT", 0) == 0) {
        inScript = true;
      } else if (line == "</SCRIPT>") {
        inScript = false;
      } else if (inScript) {
        EXPECT_TRUE(strings_closed(line)) << line;
        EXPECT_EQ(line.find("\xE2\x80\xA8"), std::string::npos) << "a line separator ends a literal";
        // A browser ends a script at "</script" in any case, and after "<!--" a "<script" would
        // keep it open past its end.
        std::string lower = line;
        for (char &c : lower)
          c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(lower.find("<script"), std::string::npos) << line;
        EXPECT_EQ(lower.find("</script"), std::string::npos) << line;
        if (line != "<!-- hide begin")
          EXPECT_EQ(line.find("<!--"), std::string::npos) << line;
      }
    }
  }
}

// Both pages read as HTML without an error in a checker from Debian (tidy): every tag is known and
// stands where it may. Its warnings concern the HTML 4 forms of the page (paragraphs without end
// tags, "</" inside script strings, a table without a summary), which browsers read as meant. No
// link leads to an address that does not exist.
TEST_F(HtmlExportTest, PagesHaveNoHtmlErrors) {
  if (std::system("command -v tidy >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "tidy is not installed; scripts/install-deps installs it";
  OthelloGame game = GoldenGame();
  game.SetGameInfo("Club match\n<round> 2 & \"final\"");
  for (const bool applet : {true, false}) {
    SCOPED_TRACE(applet ? "applet page" : "picture page");
    const std::string page = Page(game, applet);
    const std::string report = Path("tidy.txt");
    const std::string command = "tidy -q -errors -utf8 \"" + Path("page.html") + "\" 2>\"" + report + "\"";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_LE(WEXITSTATUS(status), 1) << "tidy exits with 2 for errors\n" << ReadFile(report);
    EXPECT_EQ(page.find("HREF"), std::string::npos);
  }
}

// Where the applet cannot run, the applet page shows the start position with the numbered moves
// and the disc counts, as the text report draws them, and writes no picture for it.
TEST_F(HtmlExportTest, AppletPageShowsTheTextDiagramWithoutTheApplet) {
  const OthelloGame game = GoldenGame();
  std::filesystem::create_directories(Path("site"));
  const std::string page = Page(game, true, "site/club.html");
  const std::size_t applet = page.find("<applet");
  const std::size_t end = page.find("</applet>");
  ASSERT_NE(end, std::string::npos);
  const std::string fallback = page.substr(applet, end - applet);
  const std::size_t pre = fallback.find("<PRE>\n");
  ASSERT_NE(pre, std::string::npos);
  const std::string diagram = fallback.substr(pre + 6);
  ASSERT_TRUE(diagram.ends_with("</PRE>\n"));

  const std::string report = Path("club.txt");
  ASSERT_TRUE(game.ExportAsciiGame(report.c_str()));
  const std::string text = ReadFile(report);
  const std::size_t first = text.find("First move: ");
  const std::size_t counts = text.find("##:() - 15:0\n\n");
  ASSERT_NE(counts, std::string::npos);
  EXPECT_EQ(diagram.substr(0, diagram.size() - 7), text.substr(first, counts + 14 - first));
  EXPECT_EQ(fallback.find("<IMG"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("site")), {}), 2) << "the page and the archive";
}

// The applet archive is written whole or not at all: a copy that fails, as on a full disk, leaves
// none and is named; a later export puts it in place over one cut short, and leaves one that is
// the program's own alone.
TEST_F(HtmlExportTest, AppletArchiveIsWholeOrAbsent) {
  std::string archive;
  for (int i = 0; archive.size() < 300000; ++i)
    archive += std::to_string(i * 7919 % 104729);
  std::ofstream(Path("home/Trelvane.jar"), std::ios::binary) << archive;
  std::filesystem::create_directories(Path("site"));
  const std::string page = Path("site/page.html");
  const std::string jar = Path("site/Trelvane.jar");
  const OthelloGame game = GoldenGame();
  const auto exportPage = [&] {
    ExportFaults faults;
    EXPECT_TRUE(game.ExportHtmlGame(page.c_str(), Path("").c_str(), true, 250, &faults));
    return Reports(faults);
  };
  {
    // The page fits; the archive does not.
    const FileSizeLimit fullDisk(archive.size() / 2);
    EXPECT_EQ(exportPage(), std::vector<std::string>{Writing(jar)});
  }
  EXPECT_FALSE(std::filesystem::exists(jar));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("site")), {}), 1) << "only the page";

  // A jar cut short by an earlier full disk, empty or with its first part only, is replaced.
  for (const std::size_t written : {std::size_t{0}, archive.size() / 3}) {
    SCOPED_TRACE(written);
    std::ofstream(jar, std::ios::binary) << archive.substr(0, written);
    EXPECT_EQ(exportPage(), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(jar), archive);
  }

  // The program's own archive is left as it is: the same file, not written again.
  struct stat before {};
  ASSERT_EQ(::stat(jar.c_str(), &before), 0);
  EXPECT_EQ(exportPage(), std::vector<std::string>{});
  struct stat after {};
  ASSERT_EQ(::stat(jar.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);

  // Without the program's archive there is nothing to copy: the archive it lacks is named.
  std::filesystem::remove(Path("home/Trelvane.jar"));
  std::filesystem::remove(jar);
  EXPECT_EQ(exportPage(), std::vector<std::string>{"Cannot open file " + Path("home/Trelvane.jar") + " for reading."});
}

// A part of the export that cannot be written is named, and the page is written without it:
// one picture, pictures into a directory that does not exist, and a page that cannot be written.
// The applet page has no pictures, so a page of a 250-byte name with a missing picture directory
// is whole.
TEST_F(HtmlExportTest, PartsThatCannotBeWrittenAreNamed) {
  const OthelloGame game = GoldenGame();
  const std::string directory = std::filesystem::path(Path("page.html")).parent_path().string();
  // 250 pixels give squares of 25: a folder stands where the empty square's picture goes.
  const std::string empty = directory + "/e25.png";
  std::filesystem::create_directory(empty);
  ExportFaults faults;
  EXPECT_TRUE(game.ExportHtmlGame(Path("pictures.html").c_str(), directory.c_str(), false, 250, &faults));
  EXPECT_EQ(Reports(faults), std::vector<std::string>{Writing(empty)});
  for (const char *written : {"u241x17.png", "d241x16.png", "b25.png", "bl25.png", "wl25.png"})
    EXPECT_TRUE(std::filesystem::is_regular_file(directory + "/" + written)) << written;
  EXPECT_NE(ReadFile(Path("pictures.html")).find("</HTML>"), std::string::npos);

  const std::string missing = directory + "/missing";
  faults.clear();
  EXPECT_TRUE(game.ExportHtmlGame(Path("pictures.html").c_str(), missing.c_str(), false, 250, &faults));
  ASSERT_EQ(faults.size(), 1u) << "the first picture is named, once";
  EXPECT_EQ(faults[0].textSlot, TXT_CANNOT_OPEN_FOR_WRITING);
  EXPECT_EQ(faults[0].path.rfind(missing + "/", 0), 0u) << faults[0].path;

  faults.clear();
  const std::string longPage = directory + "/" + std::string(246, 'g') + ".htm";
  EXPECT_TRUE(game.ExportHtmlGame(longPage.c_str(), missing.c_str(), true, 250, &faults));
  EXPECT_EQ(Reports(faults), std::vector<std::string>{});
  EXPECT_NE(ReadFile(longPage).find("</HTML>"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(missing));

  faults.clear();
  EXPECT_FALSE(game.ExportHtmlGame((missing + "/page.html").c_str(), directory.c_str(), false, 250, &faults));
  EXPECT_EQ(Reports(faults), std::vector<std::string>{Writing(missing + "/page.html")});
}

}  // namespace
