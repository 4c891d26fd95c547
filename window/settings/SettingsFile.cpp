// Reading and replacing the settings file.
#include "SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Writes every byte, retrying short writes and interruptions.
bool WriteAll(int descriptor, const std::string &text) {
  const char *data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor, data, left);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadSettingsFile(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad())
    return std::nullopt;
  return text;
}

bool WriteSettingsFile(const std::string &path, const std::string &text) {
  const std::string fresh = path + ".new";
  const int descriptor = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (descriptor < 0)
    return false;
  bool ok = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
  ok = ::close(descriptor) == 0 && ok;
  ok = ok && std::rename(fresh.c_str(), path.c_str()) == 0;
  if (!ok)
    std::remove(fresh.c_str());
  return ok;
}

std::string DamagedSettingsPath(const std::string &path) { return path + ".bak"; }
