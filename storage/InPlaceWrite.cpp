// Writing a file in place: reserved, written whole, cut and synced.
#include "storage/InPlaceWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Reserves the disk blocks for the length; a file system that cannot reserve them is written all
// the same, as it would be without the reservation.
bool RoomReserved(int descriptor, off_t length) {
  if (length == 0 || ::fallocate(descriptor, 0, 0, length) == 0)
    return true;
  return errno != ENOSPC && errno != EDQUOT && errno != EFBIG;
}

}  // namespace

bool WriteInPlace(int descriptor, std::string_view bytes) {
  if (!RoomReserved(descriptor, static_cast<off_t>(bytes.size())))
    return false;
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t count = ::pwrite(descriptor, bytes.data() + written, bytes.size() - written,
                                   static_cast<off_t>(written));
    if (count < 0 && errno == EINTR)
      continue;
    if (count <= 0)
      return false;
    written += static_cast<std::size_t>(count);
  }
  return ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) == 0 && ::fsync(descriptor) == 0;
}
