// Writing a file in place: grown first, then written over, cut and synced.
#include "storage/InPlaceWrite.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Writes all of the bytes at the offset; false when any of them could not be written.
bool WriteAt(int descriptor, std::string_view bytes, off_t offset) {
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t count = ::pwrite(descriptor, bytes.data() + written, bytes.size() - written,
                                   offset + static_cast<off_t>(written));
    if (count < 0 && errno == EINTR)
      continue;
    if (count <= 0)
      return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

// Writes the bytes that lie past the file's old end and makes them durable, so that the room
// they take is had before any old byte is written over; where that fails the file is cut back
// to its old length.
bool Grown(int descriptor, std::string_view beyond, off_t oldLength) {
  if (beyond.empty())
    return true;
  if (WriteAt(descriptor, beyond, oldLength) && ::fdatasync(descriptor) == 0)
    return true;
  // Where even the cut fails, the old bytes are still as they were.
  (void)!::ftruncate(descriptor, oldLength);
  return false;
}

// Whether the process may write a file of the length: a file size limit refuses every write past
// it, also over old bytes, which would leave the file half written over.
bool WithinFileSizeLimit(std::size_t length) {
  rlimit limit;
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      length <= limit.rlim_cur)
    return true;
  errno = EFBIG;
  return false;
}

}  // namespace

bool WriteInPlace(int descriptor, std::string_view bytes) {
  struct stat status;
  if (!WithinFileSizeLimit(bytes.size()) || ::fstat(descriptor, &status) != 0)
    return false;
  const std::size_t oldLength = static_cast<std::size_t>(status.st_size);
  const std::size_t kept = std::min(oldLength, bytes.size());
  return Grown(descriptor, bytes.substr(kept), status.st_size) &&
         WriteAt(descriptor, bytes.substr(0, kept), 0) &&
         ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) == 0 && ::fsync(descriptor) == 0;
}
