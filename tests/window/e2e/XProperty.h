// Reading a window's properties from the X server, for the tests that look at windows from outside.
#pragma once

#include <vector>

#include <X11/Xlib.h>

// The items of a window's property of 32-bit items (atoms, cardinals), at most `most`, as Xlib
// gives them (each in a long); none when the window has no such property or has gone.
std::vector<long> WindowProperty(Display *display, Window window, const char *property, Atom type, long most);
