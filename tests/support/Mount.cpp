// Mounts through the mount system call, and the mkfs and mount programs for a file system in an
// image file.
#include "support/Mount.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

// Where the programs that make and mount file systems lie, which a user's search path may lack.
constexpr const char *SYSTEM_PROGRAM_FOLDERS[] = {"/usr/sbin", "/sbin", "/usr/bin", "/bin"};

// Gives this process a mount table of its own, once: the mounts it makes then end with it and its
// children. Where the system refuses (a process with threads, say), they go to the shared table,
// and each is unmounted when its object goes.
void KeepMountsPrivate() {
  static const bool done = [] {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }();
  (void)done;
}

std::string ProgramPath(const std::string &name) {
  for (const char *folder : SYSTEM_PROGRAM_FOLDERS) {
    const std::string path = std::string(folder) + "/" + name;
    if (::access(path.c_str(), X_OK) == 0)
      return path;
  }
  return "";
}

// Runs the system program with the arguments, its output thrown away; whether it ended well.
bool RunProgram(const std::string &name, const std::vector<std::string> &arguments, std::string &failure) {
  const std::string path = ProgramPath(name);
  if (path.empty()) {
    failure = name + " is not installed";
    return false;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    std::vector<char *> argv{const_cast<char *>(path.c_str())};
    for (const std::string &argument : arguments)
      argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    failure = name + " failed";
    return false;
  }
  return true;
}

std::string SystemFailure(const char *what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

const char *NameOf(FileSystemKind kind) {
  switch (kind) {
    case FileSystemKind::Ext2: return "ext2";
    case FileSystemKind::Ext4: return "ext4";
    case FileSystemKind::SizedTmpfs: break;
  }
  return "tmpfs";
}

Mount::Mount(FileSystemKind kind, std::size_t bytes, const std::filesystem::path &folder) {
  if (::geteuid() != 0) {
    failure = "only the superuser mounts file systems";
    return;
  }
  KeepMountsPrivate();
  if (kind == FileSystemKind::SizedTmpfs) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      failure = SystemFailure("mount of a tmpfs");
      return;
    }
  } else {
    const std::string image = folder.string() + ".image";
    std::ofstream(image, std::ios::binary).close();
    std::filesystem::resize_file(image, bytes);
    // Blocks of 1 KB, and none kept for the superuser, so that the disk is full for every writer.
    if (!RunProgram(std::string("mkfs.") + NameOf(kind), {"-q", "-F", "-b", "1024", "-m", "0", image}, failure) ||
        !RunProgram("mount", {"-o", "loop", image, folder.string()}, failure))
      return;
    std::filesystem::permissions(folder, std::filesystem::perms::all);
  }
  point = folder;
}

Mount::Mount(const std::filesystem::path &file, const std::filesystem::path &over) {
  if (::geteuid() != 0) {
    failure = "only the superuser mounts files";
    return;
  }
  KeepMountsPrivate();
  if (::mount(file.c_str(), over.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    failure = SystemFailure("bind mount");
    return;
  }
  point = over;
}

Mount::~Mount() {
  if (!point.empty())
    ::umount2(point.c_str(), MNT_DETACH);
}

void FillFileSystem(const std::filesystem::path &file) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0)
    return;
  const std::vector<char> block(1 << 16, 'f');
  // Ever smaller pieces fill what the larger ones left; a sync in between lets the file system
  // count what its delayed writes really took.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t piece = block.size(); piece > 0; piece /= 2)
      while (::write(descriptor, block.data(), piece) == static_cast<ssize_t>(piece)) {
      }
    ::fsync(descriptor);
  }
  ::close(descriptor);
}
