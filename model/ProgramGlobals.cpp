// Storage of the front-end's process-wide globals.
#include "ProgramGlobals.h"

wxString globalHomeDirectory;
OthelloProgram *globalProgramPointer = nullptr;
