// The GUI library's file chooser with its paths as the file system holds them. The library reads
// and writes the chooser's paths as UTF-8, so a name in another encoding (file names in Latin-1
// under G_FILENAME_ENCODING, or a file from another system) came back empty, as if cancelled: the
// paths are taken from the chooser itself, byte for byte.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

class wxWindow;

struct FileChoice {
  wxString message;
  // Label and pattern pairs separated by "|", without a "|" at the end.
  wxString wildcard;
  // The folder the chooser starts in, as bytes; empty for the chooser's own choice.
  std::string directory;
  // The name offered to save under, as bytes, without a folder (the library asserts on a name
  // that holds one); empty for none.
  std::string offeredName;
  // A save chooser asks before it replaces a file; an open chooser takes only existing files, and
  // several of them when asked to.
  bool saving = false;
  bool several = false;
  // The window the chooser belongs to, or none.
  wxWindow *parent = nullptr;
};

// The paths chosen, as bytes, in the chooser's order; none when the user cancelled. A chooser
// without a parent is made modal over the active window, or else the main window, and the window
// manager centres it there.
std::vector<std::string> ChooseFiles(const FileChoice &choice);

// One kind of file in a chooser's wildcard, "Label (*.ext)|*.ext;*.EXT", from the extension in
// lower case. GTK matches patterns by letter case, so a file named in capitals (the Thor archive's
// WTHOR.JOU, a game from another system) is listed only by a pattern in capitals. Kinds are joined
// by "|", and none ends the wildcard: the library asserts on a "|" at the end.
wxString FileFilter(const wxString &label, const wxString &extension);
