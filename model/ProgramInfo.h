// The program's name, version and authors as its exported files show them.
#pragma once

constexpr const char *PROGRAM_NAME = "Gvorna";
constexpr const char *PROGRAM_VERSION = "4.0.1";
// Name and version as one title, "Gvorna 4.0.1".
constexpr const char *PROGRAM_TITLE = "Gvorna 4.0.1";
constexpr const char *PROGRAM_AUTHORS = "the Gvorna developers";
