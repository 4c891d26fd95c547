// Reading and replacing the settings file.
#include "SettingsFile.h"

#include <cstdio>

#include "book/book_io.h"
#include "storage/FileReplacement.h"
#include "storage/RegularFile.h"

std::optional<std::string> ReadSettingsFile(const std::string &path) {
  const OwnedFile file(OpenRegularFile(path.c_str(), "rb"));
  if (!file)
    return std::nullopt;
  std::string text;
  char buffer[4096];
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
    text.append(buffer, count);
  if (std::ferror(file.get()))
    return std::nullopt;
  return text;
}

bool WriteSettingsFile(const std::string &path, const std::string &text) {
  return ReplaceFile(path, std::string_view(text));
}

std::string DamagedSettingsPath(const std::string &path) { return path + ".bak"; }
