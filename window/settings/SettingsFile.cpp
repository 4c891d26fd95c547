// Reading and replacing the settings file.
#include "SettingsFile.h"

#include "storage/FileReplacement.h"
#include "storage/RegularFile.h"

std::optional<std::string> ReadSettingsFile(const std::string &path) {
  std::string text;
  if (!ReadRegularFile(path, text))
    return std::nullopt;
  return text;
}

bool WriteSettingsFile(const std::string &path, const std::string &text) {
  return ReplaceFile(path, std::string_view(text));
}

std::string DamagedSettingsPath(const std::string &path) { return path + ".bak"; }
