// Saving through a new file: a save that succeeds keeps the old file's permissions and the links
// that lead to it; one that fails leaves nothing beside the file; a file the user may not write is
// left as it is; writers in two processes never share their new file, so the file is always one
// of theirs, whole. A file that a new file would not replace whole is written in place.
#include "storage/FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "storage/ReplacementLeftovers.h"
#include "storage/ReplacementNames.h"
#include "support/FileSizeLimit.h"
#include "support/HoldingProcess.h"
#include "support/Mount.h"
#include "support/ScratchDirectory.h"
#include "support/UnprivilegedUser.h"

namespace {

// The number of this process's next write of a new file, whatever writes came before it: a
// write given up at once shows its own new file's name, which ends in its number.
unsigned NextWriteNumber(const std::string &path) {
  unsigned next = 0;
  ReplaceFile(path, [&](std::FILE *file) {
    const std::string name =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(::fileno(file))).filename().string();
    next = static_cast<unsigned>(std::stoul(name.substr(name.rfind('-') + 1))) + 1;
    return false;
  });
  return next;
}

// Every name the new file of the next write of this process to the file could take: a write
// tries the next names when one is taken, a hundred at most.
std::vector<std::string> NewFileNames(const ScratchDirectory &scratch, const std::string &name) {
  const unsigned next = NextWriteNumber(scratch.path(name));
  std::vector<std::string> names;
  for (unsigned k = next; k < next + 200; ++k)
    names.push_back(name + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(k));
  return names;
}

TEST(FileReplacement, ReplacesTheFileWithItsPermissionsAndThroughItsLink) {
  ScratchDirectory scratch;
  const std::string path = scratch.write("kept", "old");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink("kept", scratch.path("link"));
  ASSERT_TRUE(ReplaceFile(scratch.path("link"), "new"));
  EXPECT_EQ(scratch.read("kept"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.path("link")));
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(scratch.entries().size(), 2u);
}

TEST(FileReplacement, FailuresLeaveNoNewFile) {
  ScratchDirectory scratch;
  scratch.write("kept", "old");
  EXPECT_FALSE(ReplaceFile(scratch.path("kept"), [](std::FILE *file) {
    std::fputs("half", file);
    return false;
  }));
  EXPECT_FALSE(ReplaceFile(scratch.path("missing/kept"), "new"));
  // Links planted under every name the new file could take are not followed: the write gives up.
  const std::vector<std::string> planted = NewFileNames(scratch, "kept");
  for (const std::string &name : planted)
    std::filesystem::create_symlink("elsewhere", scratch.path(name));
  EXPECT_FALSE(ReplaceFile(scratch.path("kept"), "new"));
  EXPECT_FALSE(std::filesystem::exists(scratch.path("elsewhere")));
  EXPECT_EQ(scratch.read("kept"), "old");
  for (const std::string &name : planted)
    std::filesystem::remove(scratch.path(name));
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"kept"});
}

TEST(FileReplacement, WhatIsNotARegularFileIsNeitherWrittenNorReplacedNorWaitedOn) {
  ScratchDirectory scratch;
  const std::string pipe = scratch.path("game.kvn");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(scratch.path("folder"));
  for (const std::string &path : {pipe, scratch.path("folder"), std::string("/dev/null")})
    EXPECT_FALSE(ReplaceFile(path, "text")) << path;
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_directory(scratch.path("folder")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  // Pipes left under every name the new file could take are not written into either.
  scratch.write("kept", "old");
  for (const std::string &name : NewFileNames(scratch, "kept"))
    ASSERT_EQ(::mkfifo(scratch.path(name).c_str(), 0600), 0);
  EXPECT_FALSE(ReplaceFile(scratch.path("kept"), "new"));
  EXPECT_EQ(scratch.read("kept"), "old");
}

// The user may write into the directory, so a new file could replace the read-only one: the
// write must not, as an open of the file for writing would fail.
TEST(FileReplacement, AFileTheUserMayNotWriteIsLeftAsItIs) {
  namespace fs = std::filesystem;
  ScratchDirectory scratch;
  LetUnprivilegedUserWrite(scratch.root());
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms everyoneWrites = readOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const std::string locked = scratch.write("kvorna.ini", "old");
  fs::permissions(locked, readOnly);
  fs::create_symlink("kvorna.ini", scratch.path("link"));
  const std::string open = scratch.write("game.kvn", "old");
  fs::permissions(open, everyoneWrites);

  const std::optional<bool> asTheUserMeant = RunAsUnprivilegedUser([&] {
    return !ReplaceFile(locked, "new") && !ReplaceFile(scratch.path("link"), "new") && ReplaceFile(open, "new") &&
           ReplaceFile(scratch.path("new.kvn"), "new");
  });
  ASSERT_TRUE(asTheUserMeant.has_value()) << "the write could not run as an unprivileged user";
  EXPECT_TRUE(*asTheUserMeant);
  EXPECT_EQ(scratch.read("kvorna.ini"), "old");
  EXPECT_EQ(fs::status(locked).permissions(), readOnly);
  EXPECT_TRUE(fs::is_symlink(scratch.path("link")));
  EXPECT_EQ(scratch.read("game.kvn"), "new");
  EXPECT_EQ(fs::status(open).permissions(), everyoneWrites);
  EXPECT_EQ(scratch.entries(), (std::vector<std::string>{"game.kvn", "kvorna.ini", "link", "new.kvn"}));
}

// Whose a file is, as seen by the writer: the writer's own, or another's, which only root can
// give.
enum class Owner { Writer, Other };
enum class Group { Writer, Other, WritersOther };
enum class Outcome { Renamed, WrittenInPlace, Refused };

// Another user and group than the writer's, and a group the writer belongs to besides its own.
constexpr uid_t OTHER_USER = 0;
constexpr gid_t OTHER_GROUP = 0;
constexpr gid_t WRITERS_OTHER_GROUP = 100;

struct WriteCase {
  const char *behaviour;
  Owner owner;
  Group group;
  bool secondName;        // a hard link to the file beside the folder
  bool folderWritable;    // by the writer
  bool folderGivesGroup;  // the folder passes the other group on to new files
  bool fileWritable;      // by the writer
  Outcome outcome;
};

constexpr WriteCase WRITE_CASES[] = {
    {"a plain file is replaced", Owner::Writer, Group::Writer, false, true, false, true, Outcome::Renamed},
    {"a file with a second name is written in place, so that both names show the new contents", Owner::Writer,
     Group::Writer, true, true, false, true, Outcome::WrittenInPlace},
    {"another user's file is written in place, so that it stays theirs", Owner::Other, Group::Writer, false, true,
     false, true, Outcome::WrittenInPlace},
    {"a file of a group not the writer's is written in place, so that it keeps its group", Owner::Writer, Group::Other,
     false, true, false, true, Outcome::WrittenInPlace},
    {"a file of another group of the writer's is replaced by one given that group", Owner::Writer, Group::WritersOther,
     false, true, false, true, Outcome::Renamed},
    {"a file of the group its folder gives new files is replaced", Owner::Writer, Group::Other, false, true, true, true,
     Outcome::Renamed},
    {"a writable file in a folder that takes no new file is written in place", Owner::Writer, Group::Writer, false,
     false, false, true, Outcome::WrittenInPlace},
    {"a file the user may not write is left as it is in such a folder too", Owner::Writer, Group::Writer, false, false,
     false, false, Outcome::Refused},
};

// Whether the case needs an owner or a group that only root can give.
bool NeedsRoot(const WriteCase &c) {
  return c.owner != Owner::Writer || c.group != Group::Writer || c.folderGivesGroup;
}

uid_t UserOf(Owner owner) {
  if (owner == Owner::Other)
    return OTHER_USER;
  return RunsAsRoot() ? UNPRIVILEGED_USER : ::geteuid();
}

gid_t GroupOf(Group group) {
  switch (group) {
    case Group::Other: return OTHER_GROUP;
    case Group::WritersOther: return WRITERS_OTHER_GROUP;
    case Group::Writer: break;
  }
  return RunsAsRoot() ? UNPRIVILEGED_GROUP : ::getegid();
}

// The file's owner, group, permissions and names are those it had, and only a replacement gives
// it another inode; no new file is left in its folder.
TEST(FileReplacement, TheFileKeepsItsNamesOwnerAndGroupWhetherReplacedOrWrittenInPlace) {
  namespace fs = std::filesystem;
  const std::string OLD = "the old contents, longer than the new";
  const std::string NEW = "new";
  std::vector<std::string> skipped;
  for (const WriteCase &c : WRITE_CASES) {
    SCOPED_TRACE(c.behaviour);
    if (NeedsRoot(c) && !RunsAsRoot()) {
      skipped.push_back(c.behaviour);
      continue;
    }
    ScratchDirectory scratch;
    LetUnprivilegedUserWrite(scratch.root());
    const fs::path folder = scratch.root() / "shared";
    fs::create_directory(folder);
    const std::string path = scratch.write("shared/game.kvn", OLD);
    if (c.secondName)
      fs::create_hard_link(path, scratch.path("second.kvn"));
    if (RunsAsRoot()) {
      ASSERT_EQ(::chown(path.c_str(), UserOf(c.owner), GroupOf(c.group)), 0);
      ASSERT_EQ(::chown(folder.c_str(), OTHER_USER, OTHER_GROUP), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), c.fileWritable ? 0666 : 0444), 0);
    ASSERT_EQ(::chmod(folder.c_str(), (c.folderWritable ? 0777 : 0555) | (c.folderGivesGroup ? S_ISGID : 0)), 0);
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    const std::optional<bool> written =
        RunAsUnprivilegedUser([&] { return ReplaceFile(path, NEW); }, {WRITERS_OTHER_GROUP});
    ASSERT_TRUE(written.has_value()) << "the write could not run as an unprivileged user";
    struct stat after;
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(*written, c.outcome != Outcome::Refused);
    EXPECT_EQ(scratch.read("shared/game.kvn"), c.outcome == Outcome::Refused ? OLD : NEW);
    EXPECT_EQ(after.st_ino == before.st_ino, c.outcome != Outcome::Renamed);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    if (c.secondName)
      EXPECT_EQ(scratch.read("second.kvn"), scratch.read("shared/game.kvn"));
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    EXPECT_EQ(scratch.entries("shared"), std::vector<std::string>{"game.kvn"});
  }
  for (const std::string &behaviour : skipped)
    std::cout << "skipped, as only root can give a file another owner or group: " << behaviour << "\n";
}

// The file is only written once its new contents are whole and have room on the disk.
TEST(FileReplacement, AFileWrittenInPlaceStaysWholeWhenItsWriteFails) {
  ScratchDirectory scratch;
  const std::string OLD = "old";
  const std::string path = scratch.write("book.bin", OLD);
  std::filesystem::create_hard_link(path, scratch.path("second.bin"));
  EXPECT_FALSE(ReplaceFile(path, [](std::FILE *file) {
    std::fputs("half", file);
    return false;
  }));
  // A file already past the size limit is not written over with new contents that pass it too.
  const std::string LARGE(1000, 'o');
  const std::string large = scratch.write("large.bin", LARGE);
  std::filesystem::create_hard_link(large, scratch.path("second large.bin"));
  {
    const FileSizeLimit fullDisk(100);
    EXPECT_FALSE(ReplaceFile(path, std::string(1000, 'n')));
    EXPECT_FALSE(ReplaceFile(large, std::string(500, 'n')));
  }
  EXPECT_EQ(scratch.read("book.bin"), OLD);
  EXPECT_EQ(scratch.read("second.bin"), OLD);
  EXPECT_EQ(scratch.read("large.bin"), LARGE);
  EXPECT_EQ(scratch.read("second large.bin"), LARGE);
  EXPECT_EQ(scratch.entries(), (std::vector<std::string>{"book.bin", "large.bin", "second large.bin", "second.bin"}));
}

// Bytes that no two files of a test share by chance.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (char &byte : bytes)
    byte = static_cast<char>(generator());
  return bytes;
}

// Where the disk runs out while a file is written in place (it has a second name), the write fails
// and the file keeps its old length and bytes under both names; new contents no longer than the
// old need no room. On small file systems of the usual kinds filled to the last byte, or, where
// the machine mounts none, with a file size limit.
TEST(FileReplacement, AFullDiskLeavesAFileWrittenInPlaceAsItWasUnderEveryName) {
  namespace fs = std::filesystem;
  const std::string OLD = RandomBytes(300 * 1024, 1);
  const std::string LONGER = RandomBytes(1024 * 1024, 2);
  const std::string SHORTER = RandomBytes(200 * 1024, 3);
  const std::optional<FileSystemKind> disks[] = {FileSystemKind::Ext2, FileSystemKind::Ext4, FileSystemKind::SizedTmpfs,
                                                 std::nullopt};
  std::vector<std::string> skipped;
  for (const std::optional<FileSystemKind> &disk : disks) {
    SCOPED_TRACE(disk ? NameOf(*disk) : "file size limit");
    ScratchDirectory scratch;
    fs::create_directory(scratch.path("disk"));
    std::optional<Mount> mount;
    if (disk) {
      mount.emplace(*disk, 4 << 20, scratch.root() / "disk");
      if (!mount->Failure().empty()) {
        skipped.push_back(std::string(NameOf(*disk)) + ": " + mount->Failure());
        continue;
      }
    }
    const std::string path = scratch.write("disk/book.bin", OLD);
    fs::create_hard_link(path, scratch.path("disk/second.bin"));
    std::optional<FileSizeLimit> limit;
    if (disk)
      FillFileSystem(scratch.root() / "disk" / "filler");
    else
      limit.emplace(OLD.size() + 100);

    EXPECT_FALSE(ReplaceFile(path, LONGER));
    for (const char *name : {"disk/book.bin", "disk/second.bin"})
      EXPECT_TRUE(scratch.read(name) == OLD) << name << " holds " << scratch.read(name).size() << " bytes";
    EXPECT_TRUE(ReplaceFile(path, SHORTER));
    for (const char *name : {"disk/book.bin", "disk/second.bin"})
      EXPECT_TRUE(scratch.read(name) == SHORTER) << name << " holds " << scratch.read(name).size() << " bytes";
    std::vector<std::string> entries = scratch.entries("disk");
    std::erase(entries, "lost+found");
    std::erase(entries, "filler");
    EXPECT_EQ(entries, (std::vector<std::string>{"book.bin", "second.bin"}));
  }
  for (const std::string &reason : skipped)
    std::cout << "skipped, as no such file system could be mounted: " << reason << "\n";
}

// A file bound over the name from elsewhere, as a container keeps a file of its host, is a mount
// point no rename may replace: it is written in place, and the file it shows gets the contents.
TEST(FileReplacement, AFileMountedOverItsNameIsWrittenInPlace) {
  ScratchDirectory scratch;
  const std::string outside = scratch.write("outside.kvn", "the old contents");
  std::filesystem::create_directory(scratch.path("inside"));
  const std::string inside = scratch.write("inside/game.kvn", "");
  const Mount bound(outside, inside);
  if (!bound.Failure().empty())
    GTEST_SKIP() << "no file could be bound over another: " << bound.Failure();
  for (const std::string contents : {"new", "contents longer than the old ones"}) {
    EXPECT_TRUE(ReplaceFile(inside, contents));
    EXPECT_EQ(scratch.read("inside/game.kvn"), contents);
    EXPECT_EQ(scratch.read("outside.kvn"), contents);
    EXPECT_EQ(scratch.entries("inside"), std::vector<std::string>{"game.kvn"});
  }
}

// A write tells the status of the file it left under the name, replaced or written in place: a
// later look at the name finds the same file, size and time. A failed write tells none.
TEST(FileReplacement, TellsTheStatusOfTheFileItWrote) {
  for (const bool secondName : {false, true}) {
    SCOPED_TRACE(secondName ? "written in place" : "replaced");
    ScratchDirectory scratch;
    const std::string path = scratch.write("game.kvn", "old");
    if (secondName)
      std::filesystem::create_hard_link(path, scratch.path("second.kvn"));
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::optional<struct stat> written;
    ASSERT_TRUE(ReplaceFile(path, "new contents", &written));
    ASSERT_TRUE(written.has_value());
    struct stat now;
    ASSERT_EQ(::stat(path.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino == before.st_ino, secondName);
    EXPECT_EQ(written->st_dev, now.st_dev);
    EXPECT_EQ(written->st_ino, now.st_ino);
    EXPECT_EQ(written->st_size, 12);
    EXPECT_EQ(written->st_mtim.tv_sec, now.st_mtim.tv_sec);
    EXPECT_EQ(written->st_mtim.tv_nsec, now.st_mtim.tv_nsec);
    EXPECT_FALSE(ReplaceFile(
        path, [](std::FILE *) { return false; }, &written));
    EXPECT_FALSE(written.has_value());
  }
}

TEST(FileReplacement, TwoProcessesWritingAtOnceLeaveOneWholeFile) {
  ScratchDirectory scratch;
  const std::string path = scratch.path("book.bin");
  const std::string mine(100000, 'p');
  const std::string theirs(150000, 'c');
  ASSERT_TRUE(ReplaceFile(path, mine));
  constexpr int WRITES = 50;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    bool written = true;
    for (int i = 0; i < WRITES; ++i)
      written = ReplaceFile(path, theirs) && written;
    ::_exit(written ? 0 : 1);
  }
  for (int i = 0; i < WRITES; ++i) {
    EXPECT_TRUE(ReplaceFile(path, mine));
    const std::string now = scratch.read("book.bin");
    EXPECT_TRUE(now == mine || now == theirs) << "a file of " << now.size() << " bytes";
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string last = scratch.read("book.bin");
  EXPECT_TRUE(last == mine || last == theirs);
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"book.bin"});
}

TEST(FileReplacement, NamesAsLongAsTheFileSystemTakesAreWritten) {
  ScratchDirectory scratch;
  for (const std::size_t length : {std::size_t{200}, std::size_t{244}, NameLimit(scratch.root())}) {
    const std::string name(length, 'n');
    ASSERT_TRUE(ReplaceFile(scratch.path(name), "first")) << length;
    ASSERT_TRUE(ReplaceFile(scratch.path(name), "second")) << length;
    EXPECT_EQ(scratch.read(name), "second");
    EXPECT_EQ(scratch.entries(), std::vector<std::string>{name});
    std::filesystem::remove(scratch.path(name));
  }
}

// A copy of the program in another process that holds a write of the file open until it is told
// to end it, or is killed.
HoldingProcess OtherWriter(const std::string &path) {
  return HoldingProcess([&](const HoldingProcess::Hold &hold) {
    FileReplacement replacement(path);
    std::fputs("half a book", replacement.File());
    std::fflush(replacement.File());
    hold(true);
  });
}

TEST(FileReplacement, LeftoversOfKilledWritersGoAndWritesUnderWayStay) {
  ScratchDirectory scratch;
  const std::string path = scratch.write("book.bin", "old");
  const std::string longName(NameLimit(scratch.root()), 'b');
  const std::string longPath = scratch.write(longName, "old");

  // Killed in the middle of their writes: their new files stay behind until the next write.
  for (const std::string &target : {path, longPath})
    OtherWriter(target).Kill();
  EXPECT_EQ(scratch.entries().size(), 4u);
  ASSERT_TRUE(ReplaceFile(path, "new"));
  ASSERT_TRUE(ReplaceFile(longPath, "new"));
  EXPECT_EQ(scratch.entries(), (std::vector<std::string>{longName, "book.bin"}));

  // A copy of the program writing now keeps its new file.
  HoldingProcess writing = OtherWriter(path);
  ASSERT_TRUE(ReplaceFile(path, "mine"));
  EXPECT_EQ(scratch.read("book.bin"), "mine");
  EXPECT_EQ(scratch.entries().size(), 3u);
  // So does an unlocked file whose writer's number a running process has, which may be that
  // writer on a file system without locks.
  const std::string running = ReplacementName("book.bin", writing.Process(), 7, NameLimit(scratch.root()));
  scratch.write(running, "kept");
  // One of this process's number that no write of this process holds was left by an earlier
  // process that had the number.
  const std::string earlier = ReplacementName("book.bin", ::getpid(), 999999, NameLimit(scratch.root()));
  scratch.write(earlier, "gone");
  RemoveLeftoverReplacements(path);
  EXPECT_TRUE(std::filesystem::exists(scratch.path(running)));
  EXPECT_FALSE(std::filesystem::exists(scratch.path(earlier)));
  EXPECT_EQ(scratch.entries().size(), 4u);
  writing.LetGo();
  std::filesystem::remove(scratch.path(running));
  EXPECT_EQ(scratch.entries(), (std::vector<std::string>{longName, "book.bin"}));
}

}  // namespace
