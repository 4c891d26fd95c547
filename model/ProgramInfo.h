// The program's name, version and authors as its exported files show them.
#pragma once

constexpr const char *PROGRAM_NAME = "Gvorna";
constexpr const char *PROGRAM_VERSION = "4.0.1";
// Name and version as one title, "Gvorna 4.0.1".
constexpr const char *PROGRAM_TITLE = "Gvorna 4.0.1";
constexpr const char *PROGRAM_AUTHORS = "the Gvorna developers";

// Where exported pages send their readers: the program's download page and the page that explains
// the analysis columns.
constexpr const char *PROGRAM_DOWNLOAD_ADDRESS = "https://gvorna.example.org/";
constexpr const char *PROGRAM_ANALYSIS_HELP_ADDRESS = "https://gvorna.example.org/analysis.html";
