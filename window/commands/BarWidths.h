// How wide the menu bar and the tool bar are when all of their items show.
#pragma once

class wxWindow;

// The width GTK gives the bar's widget when it may take all it wants: every menu title, every
// tool bar button on the bar rather than in its overflow menu.
int NaturalWidth(wxWindow *bar);
