// File paths carried in the GUI library's strings byte for byte.
#pragma once

#include <string>

#include <wx/string.h>

// A path as the file system holds it, in a string of the GUI library. Bytes that are not UTF-8 (a
// name from another system, say "game-\xff.kvn") are kept as private-use characters instead of
// emptying the string, so that PathBytes gives them back unchanged.
wxString PathText(const std::string &bytes);
// The file system's bytes of a path made by PathText.
std::string PathBytes(const wxString &path);
