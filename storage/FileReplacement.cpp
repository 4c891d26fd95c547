// Saving a file through a new file that replaces the old one.
#include "FileReplacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

#include "storage/RegularFile.h"
#include "storage/ReplacementLeftovers.h"
#include "storage/ReplacementNames.h"

namespace {

// Names tried for the new file before a write gives up: one is taken only when a file of an
// earlier process with the same number was left behind.
constexpr int NAME_ATTEMPTS = 100;

// A file that is there but that could not be opened for writing, as the user may not write it:
// replacing it through a new file would write it all the same. The open itself asks the system,
// so that its permissions, access lists and read-only mounts decide as for any other writer; the
// file is neither truncated nor changed by it.
bool MayNotBeWritten(const std::string &path) {
  const int descriptor = OpenRegularDescriptor(path.c_str(), O_WRONLY);
  if (descriptor >= 0) {
    ::close(descriptor);
    return false;
  }
  return errno != ENOENT;
}

}  // namespace

FileReplacement::FileReplacement(const std::string &path) : target(ReplacedFile(path)) {
  // Something other than a regular file is neither written (a pipe would wait for a reader) nor
  // replaced.
  if (IsOtherThanRegularFile(target) || MayNotBeWritten(target))
    return;
  RemoveLeftoverReplacements(target);
  CreateFresh();
}

bool FileReplacement::CreateFresh() {
  static std::atomic<unsigned> writes{0};
  const std::filesystem::path place(target);
  const std::string fileName = place.filename().string();
  const std::size_t limit = NameLimit(place.parent_path());
  for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
    fresh = (place.parent_path() / ReplacementName(fileName, ::getpid(), writes++, limit)).string();
    // Only a file this write creates, never one someone left under the name, nor a link or a pipe;
    // the process's umask applies.
    const int descriptor =
        OpenRegularDescriptor(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (descriptor < 0) {
      if (errno == EEXIST)
        continue;
      return false;
    }
    created = true;
    // Held until the file is closed, so that no leftover removal takes a file being written.
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    file = ::fdopen(descriptor, "wb");
    if (file == nullptr)
      ::close(descriptor);
    return file != nullptr;
  }
  return false;
}

FileReplacement::~FileReplacement() {
  if (file != nullptr)
    std::fclose(file);
  if (created && !committed)
    std::remove(fresh.c_str());
}

bool FileReplacement::Close() {
  bool written = std::fflush(file) == 0 && !std::ferror(file);
  written = ::fsync(::fileno(file)) == 0 && written;
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    written = ::fchmod(::fileno(file), old.st_mode & 07777) == 0 && written;
  const bool closed = std::fclose(file) == 0;
  file = nullptr;
  return written && closed;
}

bool FileReplacement::Commit() {
  if (file == nullptr || committed)
    return false;
  committed = Close() && std::rename(fresh.c_str(), target.c_str()) == 0;
  return committed;
}

bool ReplaceFile(const std::string &path, const std::function<bool(std::FILE *)> &write) {
  FileReplacement replacement(path);
  return replacement.File() != nullptr && write(replacement.File()) && replacement.Commit();
}

bool ReplaceFile(const std::string &path, std::string_view bytes) {
  return ReplaceFile(path, [bytes](std::FILE *file) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  });
}

bool ReplaceFile(const std::string &path, const std::vector<unsigned char> &bytes) {
  return ReplaceFile(path,
                     std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}
