// The book file written by learning and negamax: a write that fails is warned about and the
// program goes on with the old file kept; two copies of the program sharing one book file, as two
// real processes, take turns at it, each learns on top of what the other wrote, and the book they
// leave always loads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "book/book_nodes.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "model/ProgramGlobals.h"
#include "storage/FileLock.h"
#include "support/FileSizeLimit.h"
#include "support/Mount.h"
#include "support/UnprivilegedUser.h"

namespace {

// Whether the book in memory holds the position.
bool InBook(const OthelloBoard &position) {
  for (int cell = 0; cell < 100; cell++)
    board[cell] = OUTSIDE_SQUARE;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const PieceType piece = position.GetPiece(SquareType(row, column));
      board[10 * row + column] =
          piece == BLACK_PIECE ? BLACK_SQUARE : (piece == WHITE_PIECE ? WHITE_SQUARE : EMPTY_SQUARE);
    }
  int orientation;
  return find_current_node(&orientation) != -1;
}

class BookFileWrites : public ProgramFixture {
 protected:
  void Learn(const OthelloGame &game) {
    program->SetGame(game);
    program->LearnCurrentGame();
  }

  // Both copies have read the book; each learns its own game at the same time, and the book a new
  // start reads holds both.
  void LearnTwoGamesAtOnce() {
    const OthelloGame mine = RandomGame(1);
    const OthelloGame theirs = RandomGame(2);
    program->SetComputerFunction(INACTIVE_FUNCTION);
    program->InitGameSession();
    ASSERT_FALSE(InBook(mine.GetBoard()));
    ASSERT_FALSE(InBook(theirs.GetBoard()));
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
      Learn(theirs);
      ::_exit(warnings.empty() ? 0 : 1);
    }
    Learn(mine);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy could not write the book";
    EXPECT_EQ(warnings, std::vector<std::string>{});
    StartProgram();
    EXPECT_TRUE(InBook(mine.GetBoard()));
    EXPECT_TRUE(InBook(theirs.GetBoard()));
    EXPECT_EQ(FileLines("learn.log").size(), 2u);
  }
};

TEST_F(BookFileWrites, TwoCopiesLearningAtOnceKeepBothGames) { LearnTwoGamesAtOnce(); }

// A book with a second name is written in place, so that both names keep showing it: the copies
// take turns at it all the same, and each reads the other's book before it writes.
TEST_F(BookFileWrites, TwoCopiesLearningAtOnceKeepBothGamesInABookWithASecondName) {
  std::filesystem::create_hard_link(directory->path("book.bin"), directory->path("second.bin"));
  LearnTwoGamesAtOnce();
  EXPECT_EQ(directory->read("second.bin"), directory->read("book.bin"));
}

TEST_F(BookFileWrites, ACopyThatLearnsLaterStartsFromTheOtherCopysBook) {
  const OthelloGame first = RandomGame(3);
  const OthelloGame second = RandomGame(4);
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitGameSession();
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    Learn(first);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  // This copy read the book before the other learnt: it reads it again before it learns.
  Learn(second);
  EXPECT_TRUE(InBook(first.GetBoard()));
  StartProgram();
  EXPECT_TRUE(InBook(first.GetBoard()));
  EXPECT_TRUE(InBook(second.GetBoard()));
}

TEST_F(BookFileWrites, ABookThatCannotBeWrittenIsWarnedAboutAndTheProgramGoesOn) {
  StartWithEmptyBook();
  const std::string before = directory->read("book.bin");
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitGameSession();
  {
    const FileSizeLimit fullDisk(before.size() + 100);
    Learn(RandomGame(5));
    program->SetDeviationLevel(1);
    program->NegamaxBook();
  }
  const std::string message = "Cannot open file " + directory->path("book.bin") + " for writing.";
  EXPECT_EQ(warnings, (std::vector<std::string>{message, message}));
  EXPECT_EQ(directory->read("book.bin"), before);
  EXPECT_TRUE(InBook(RandomGame(5).GetBoard())) << "the book in memory keeps what was learnt";
  // The program goes on: a new game is played, and the next write succeeds.
  program->SetComputerFunction(PLAYS_WHITE_FUNCTION);
  program->InitGameSession();
  ASSERT_TRUE(ClickFirstLegalMove());
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  program->NegamaxBook();
  StartProgram();
  EXPECT_TRUE(InBook(RandomGame(5).GetBoard()));
}

// A book with a second name on a disk that runs out while learning writes it: the write is warned
// about, the book keeps its bytes under both names, and the next start reads it whole. On small
// file systems of the usual kinds, filled to the last byte: the game learnt grows the book by
// about a kilobyte, more than their last 1 KB block of it has spare (a tmpfs's 4 KB page has room).
TEST_F(BookFileWrites, AFullDiskLeavesABookWithASecondNameWhole) {
  namespace fs = std::filesystem;
  const std::string before = directory->read("book.bin");
  std::vector<std::string> skipped;
  const FileSystemKind kinds[] = {FileSystemKind::Ext2, FileSystemKind::Ext4};
  for (const FileSystemKind kind : kinds) {
    SCOPED_TRACE(NameOf(kind));
    const fs::path disk = directory->root() / NameOf(kind);
    fs::create_directory(disk);
    const Mount mount(kind, before.size() + (4 << 20), disk);
    if (!mount.Failure().empty()) {
      skipped.push_back(std::string(NameOf(kind)) + ": " + mount.Failure());
      continue;
    }
    fs::copy_file(directory->path("book.bin"), disk / "book.bin");
    fs::create_hard_link(disk / "book.bin", disk / "second.bin");
    globalLearningDirectory = wxString::FromUTF8(disk.string());
    StartProgram();
    program->SetComputerFunction(INACTIVE_FUNCTION);
    program->InitGameSession();
    FillFileSystem(disk / "filler");
    warnings.clear();
    Learn(RandomGame(5));
    EXPECT_EQ(warnings, std::vector<std::string>{"Cannot open file " + (disk / "book.bin").string() + " for writing."});
    for (const char *name : {"book.bin", "second.bin"}) {
      const std::string after = directory->read(std::string(NameOf(kind)) + "/" + name);
      EXPECT_TRUE(after == before) << name << " holds " << after.size() << " bytes";
    }
    StartProgram();
    EXPECT_FALSE(InBook(RandomGame(5).GetBoard())) << "the start read the book as it was";
    globalLearningDirectory.clear();
  }
  std::string reasons;
  for (const std::string &reason : skipped)
    reasons += "\n" + reason;
  if (skipped.size() == std::size(kinds))
    GTEST_SKIP() << "no such file system could be mounted:" << reasons;
  if (!skipped.empty())
    std::cout << "skipped, as no such file system could be mounted:" << reasons << "\n";
}

// The warning box waits for the user; meanwhile the book is free, so that another copy of the
// program that learns or negamaxes is not held up until the box is closed.
TEST_F(BookFileWrites, TheBookIsFreeForOtherCopiesWhileItsWarningIsShown) {
  StartWithEmptyBook();
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitGameSession();
  static std::string book;
  static std::vector<bool> bookFree;
  book = directory->path("book.bin");
  bookFree.clear();
  SetReportPresenter([](const wxString &, const wxString &, ReportKind) {
    FileLock otherCopy(book);
    bookFree.push_back(otherCopy.TryLock());
  });
  {
    const FileSizeLimit fullDisk(directory->read("book.bin").size() + 100);
    Learn(RandomGame(5));
    program->SetDeviationLevel(1);
    program->NegamaxBook();
  }
  EXPECT_EQ(bookFree, (std::vector<bool>{true, true}));
}

// A book file the user may not write is left as it is, though the folder would take a new one.
TEST_F(BookFileWrites, ABookTheUserMayNotWriteIsKept) {
  StartWithEmptyBook();
  const std::string book = directory->path("book.bin");
  const std::string before = directory->read("book.bin");
  std::filesystem::permissions(book, std::filesystem::perms::owner_read);
  LetUnprivilegedUserWrite(directory->root());
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitGameSession();
  const std::optional<bool> refused = RunAsUnprivilegedUser([&] {
    Learn(RandomGame(5));
    return warnings == std::vector<std::string>{"Cannot open file " + book + " for writing."};
  });
  ASSERT_TRUE(refused.has_value()) << "the learning could not run as an unprivileged user";
  EXPECT_TRUE(*refused);
  EXPECT_EQ(directory->read("book.bin"), before);
}

}  // namespace
