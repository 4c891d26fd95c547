// The program's entry point: the GUI library runs the application object.
#include "window/app/Kvorna.h"

wxIMPLEMENT_APP(Kvorna);
