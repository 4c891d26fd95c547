// The name a save or an export writes under. The GTK file chooser adds no extension, and a name it
// offers with one has only its stem selected, so typing over it keeps the offered extension: the
// program offers names without one and decides here what is added.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <wx/string.h>

// The name chosen with the file kind's extension: kept as typed when its file name ends in one of
// the kind's extensions, or holds one before a further extension (a backup such as
// "game.kvn.bak"), in any letter case; otherwise the first extension is added. Extensions are
// given without their dot.
struct SaveName {
  std::string path;
  bool extensionAdded;
};
SaveName NameForSaving(const std::string &chosen, std::span<const std::string_view> extensions);

// The question before a save replaces a file the chooser did not ask about.
wxString ReplaceQuestion(const wxString &path);

// The path a save writes to, as NameForSaving names it. When the extension was added and a regular
// file of that name exists, the chooser asked about the other name only, so `replace` is asked with
// ReplaceQuestion first; nothing when it answers no.
std::optional<std::string> PathToSave(const std::string &chosen,
                                      std::span<const std::string_view> extensions,
                                      const std::function<bool(const wxString &question)> &replace);
