// Saving a file through a new file that replaces the old one, or into the file itself.
#include "FileReplacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "storage/InPlaceWrite.h"
#include "storage/RegularFile.h"
#include "storage/ReplacementLeftovers.h"
#include "storage/ReplacementNames.h"

namespace {

// Names tried for the new file before a write gives up: one is taken only when a file of an
// earlier process with the same number was left behind.
constexpr int NAME_ATTEMPTS = 100;

// Gives the new file the old one's group, where it got another, and its permissions; the group
// first, as changing it may clear the set-group-ID bit.
bool TakeOverGroupAndPermissions(int descriptor, const struct stat &old) {
  struct stat now;
  if (::fstat(descriptor, &now) != 0)
    return false;
  if (now.st_gid != old.st_gid && ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0)
    return false;
  return ::fchmod(descriptor, old.st_mode & 07777) == 0;
}

}  // namespace

FileReplacement::FileReplacement(const std::string &path) : target(ReplacedFile(path)) {
  // Something other than a regular file is neither written (a pipe would wait for a reader) nor
  // replaced.
  if (IsOtherThanRegularFile(target))
    return;
  // A file the user may not write is left as it is, though a new file could replace it. The open
  // asks the system, so that its permissions, access lists and read-only mounts decide as for any
  // other writer; the file is neither cut nor changed by it.
  existing = OpenRegularDescriptor(target.c_str(), O_WRONLY);
  if (existing < 0 && errno != ENOENT)
    return;
  struct stat status;
  if (existing >= 0 && ::fstat(existing, &status) == 0) {
    old = status;
    mode = ChooseWriteMode(WriteConditionsOf(status, std::filesystem::path(target).parent_path()));
  }
  RemoveLeftoverReplacements(target);
  if (mode == WriteMode::InPlace) {
    file = ::open_memstream(&gathered, &gatheredSize);
    return;
  }
  if (existing >= 0) {
    ::close(existing);
    existing = -1;
  }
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
  std::free(gathered);
  if (existing >= 0)
    ::close(existing);
}

bool FileReplacement::Close() {
  bool whole = std::fflush(file) == 0 && !std::ferror(file);
  if (old)
    whole = TakeOverGroupAndPermissions(::fileno(file), *old) && whole;
  whole = ::fsync(::fileno(file)) == 0 && whole;
  // A rename keeps what the status tells apart: the file, its size and its time.
  NoteWritten(::fileno(file));
  const bool closed = std::fclose(file) == 0;
  file = nullptr;
  return whole && closed;
}

void FileReplacement::NoteWritten(int descriptor) {
  struct stat status;
  if (::fstat(descriptor, &status) == 0)
    written = status;
  else
    written.reset();
}

bool FileReplacement::CommitInPlace() {
  // Closing the stream makes the gathered contents and their size final.
  const bool gatheredWhole = std::fflush(file) == 0 && !std::ferror(file);
  const bool closed = std::fclose(file) == 0;
  file = nullptr;
  if (!gatheredWhole || !closed ||
      !WriteInPlace(existing, std::string_view(gathered, gatheredSize)))
    return false;
  NoteWritten(existing);
  return true;
}

bool FileReplacement::CommitOverMountPoint() {
  std::string bytes;
  const bool read = ReadRegularFile(fresh, bytes);
  std::remove(fresh.c_str());
  created = false;
  existing = OpenRegularDescriptor(target.c_str(), O_WRONLY);
  if (!read || existing < 0 || !WriteInPlace(existing, bytes))
    return false;
  NoteWritten(existing);
  return true;
}

bool FileReplacement::Commit() {
  if (file == nullptr || committed)
    return false;
  if (mode == WriteMode::InPlace)
    committed = CommitInPlace();
  else if (Close())
    // A file mounted over its name, such as one bound into a container, takes no rename.
    committed = std::rename(fresh.c_str(), target.c_str()) == 0 ||
                ((errno == EBUSY || errno == EXDEV) && CommitOverMountPoint());
  if (!committed)
    written.reset();
  return committed;
}

bool ReplaceFile(const std::string &path, const std::function<bool(std::FILE *)> &write,
                 std::optional<struct stat> *written) {
  FileReplacement replacement(path);
  const bool replaced =
      replacement.File() != nullptr && write(replacement.File()) && replacement.Commit();
  if (written != nullptr)
    *written = replacement.Written();
  return replaced;
}

bool ReplaceFile(const std::string &path, std::string_view bytes,
                 std::optional<struct stat> *written) {
  return ReplaceFile(
      path,
      [bytes](std::FILE *file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
      },
      written);
}

bool ReplaceFile(const std::string &path, const std::vector<unsigned char> &bytes) {
  return ReplaceFile(path,
                     std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}
