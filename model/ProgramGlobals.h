// The process-wide globals of the front-end, set once at start-up.
#pragma once

#include <wx/string.h>

class OthelloProgram;

// The program's home directory, where the data it ships with is read (also the working directory
// when the user may write there); empty until start-up sets it.
extern wxString globalHomeDirectory;

// Where the program writes the files the user changes: its settings and the opening book that
// learning rewrites. The home directory when the user may write there, otherwise directories of
// the user's own; empty until start-up sets them, which means the home directory.
extern wxString globalSettingsDirectory;
extern wxString globalLearningDirectory;

// The one controller; null until start-up creates it.
extern OthelloProgram *globalProgramPointer;
