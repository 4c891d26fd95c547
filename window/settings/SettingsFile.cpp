// Reading and replacing the settings file, and telling when it could not be written.
#include "SettingsFile.h"

#include <filesystem>
#include <system_error>

#include "model/ErrorReport.h"
#include "storage/FileReplacement.h"
#include "storage/RegularFile.h"
#include "texts/TextSlot.h"

std::optional<std::string> ReadSettingsFile(const std::string &path) {
  std::string text;
  if (!ReadRegularFile(path, text))
    return std::nullopt;
  return text;
}

bool WriteSettingsFile(const std::string &path, const std::string &text) {
  return ReplaceFile(path, std::string_view(text));
}

std::string SettingsFileToRead(const std::string &written, const std::string &inProgramFolder) {
  std::error_code unknown;
  // An error while checking, such as a folder that may not be read, counts as no file, so the file
  // in the program's folder is read instead.
  return std::filesystem::exists(written, unknown) ? written : inProgramFolder;
}

// The damaged copy lies beside the file, its name the path with ".bak" added: "settings.ini"
// becomes "settings.ini.bak".
std::string DamagedSettingsPath(const std::string &path) { return path + ".bak"; }

void ReportSettingsNotWritten(const std::string &path, CloseKind close) {
  // A forced close builds the message itself and logs it as UTF-8, with no box to wait for.
  if (close == CloseKind::Refusable)
    warn_about_file(TXT_CANNOT_OPEN_FOR_WRITING, path.c_str());
  else
    note_in_error_log("%s", file_message(TXT_CANNOT_OPEN_FOR_WRITING, path).utf8_str().data());
}
