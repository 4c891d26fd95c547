// The name "Save game as" writes a game under. The file chooser adds no extension, so the native
// one is added to a name typed without it; every other save and export writes exactly the name
// chosen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <wx/string.h>

// The name chosen, with ".kvn" appended unless the file's own name holds ".kvn" or ".KVN"
// anywhere, so that a backup name such as "game.kvn.bak" stays as typed; other letter cases do
// not count ("game.Kvn" becomes "game.Kvn.kvn"), nor does a folder's name.
struct SaveName {
  std::string path;
  bool extensionAdded;
};
SaveName NameForSaving(const std::string &chosen);

// The question before a save replaces a file the chooser did not ask about.
wxString ReplaceQuestion(const std::string &path);

// The path a game is saved to, as NameForSaving names it. When the extension was added and a
// regular file of that name exists, the chooser asked about the other name only, so `replace` is
// asked with ReplaceQuestion first; nothing when it answers no.
std::optional<std::string> PathToSave(const std::string &chosen,
                                      const std::function<bool(const wxString &question)> &replace);
