// Extensions added to the names of saved and exported files.
#include "SaveFileName.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <wx/intl.h>

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool CarriesExtension(const std::string &fileName, std::string_view extension) {
  const std::string dotted = "." + Lower(extension);
  return fileName.ends_with(dotted) || fileName.find(dotted + ".") != std::string::npos;
}

}  // namespace

SaveName NameForSaving(const std::string &chosen, std::span<const std::string_view> extensions) {
  const std::string fileName = Lower(std::filesystem::path(chosen).filename().string());
  const bool carried = std::ranges::any_of(extensions, [&](std::string_view extension) {
    return CarriesExtension(fileName, extension);
  });
  if (carried || extensions.empty())
    return {chosen, false};
  return {chosen + "." + std::string(extensions.front()), true};
}

wxString ReplaceQuestion(const wxString &path) {
  // The GUI library's own wording, translated by its catalogue where one is installed.
  return wxString::Format(
      wxGetTranslation("File '%s' already exists, do you really want to overwrite it?"), path);
}

std::optional<std::string> PathToSave(
    const std::string &chosen, std::span<const std::string_view> extensions,
    const std::function<bool(const wxString &question)> &replace) {
  const SaveName name = NameForSaving(chosen, extensions);
  // Only a file would be replaced: a pipe or a folder of the name is refused by the write itself.
  std::error_code error;
  if (name.extensionAdded && std::filesystem::is_regular_file(name.path, error) &&
      !replace(ReplaceQuestion(wxString::FromUTF8(name.path))))
    return std::nullopt;
  return name.path;
}
