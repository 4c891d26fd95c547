// The two process-wide globals of the front-end, set once at start-up.
#pragma once

#include <wx/string.h>

class OthelloProgram;

// The program's home directory (also the working directory); empty until start-up sets it.
extern wxString globalHomeDirectory;

// The one controller; null until start-up creates it.
extern OthelloProgram *globalProgramPointer;
