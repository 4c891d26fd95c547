// The native extension added to the name a game is saved under.
#include "SaveFileName.h"

#include <filesystem>

#include <wx/intl.h>

#include "ErrorReport.h"

namespace {

constexpr const char *NATIVE_EXTENSION = ".kvn";
constexpr const char *NATIVE_EXTENSION_CAPITALS = ".KVN";

}  // namespace

SaveName NameForSaving(const std::string &chosen) {
  const std::string fileName = std::filesystem::path(chosen).filename().string();
  if (fileName.find(NATIVE_EXTENSION) != std::string::npos ||
      fileName.find(NATIVE_EXTENSION_CAPITALS) != std::string::npos)
    return {chosen, false};
  return {chosen + NATIVE_EXTENSION, true};
}

wxString ReplaceQuestion(const std::string &path) {
  // The GUI library's own wording, translated by its catalogue where one is installed.
  return wxString::Format(
      wxGetTranslation("File '%s' already exists, do you really want to overwrite it?"),
      readable_text(path));
}

std::optional<std::string> PathToSave(
    const std::string &chosen, const std::function<bool(const wxString &question)> &replace) {
  const SaveName name = NameForSaving(chosen);
  // Only a file would be replaced: a pipe or a folder of the name is refused by the write itself.
  std::error_code error;
  if (name.extensionAdded && std::filesystem::is_regular_file(name.path, error) &&
      !replace(ReplaceQuestion(name.path)))
    return std::nullopt;
  return name.path;
}
