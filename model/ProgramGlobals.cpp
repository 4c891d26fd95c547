// Storage of the front-end's process-wide globals.
#include "ProgramGlobals.h"

wxString globalHomeDirectory;
wxString globalSettingsDirectory;
wxString globalLearningDirectory;
OthelloProgram *globalProgramPointer = nullptr;
