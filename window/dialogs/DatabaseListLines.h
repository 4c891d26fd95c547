// The lines of the loaded-databases dialog: what is loaded, in the user's language.
#pragma once

#include <vector>

#include <wx/string.h>

class Language;
class ThorData;

// The player list and the tournament list with their numbers of names (when loaded), then each
// game database with its year and number of games, oldest first; a single line saying that
// nothing is loaded when none of these is.
std::vector<wxString> DatabaseListLines(const ThorData &data, const Language &language);
