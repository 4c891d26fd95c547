// Reading and replacing the settings file.
#include "SettingsFile.h"

#include <fstream>
#include <iterator>

#include "model/FileReplacement.h"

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
  return ReplaceFile(path, std::string_view(text));
}

std::string DamagedSettingsPath(const std::string &path) { return path + ".bak"; }
