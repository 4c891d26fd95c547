// How a frame comes onto the screen under GTK: its first layout, and the moments the window
// system places it.
#pragma once

#include <functional>

class wxTopLevelWindow;

// Under a window manager that tells its frame extents, the library shows a frame only once it
// knows them, and GTK then lays out the frame's contents once at the size its window had when the
// library created it, before the real size comes: a stand-in two pixels wide, far below what the
// menu bar and the tool bar need, which made GTK complain on every start ("extra_space >= 0",
// "Negative content width"). Called before the frame is first shown, this makes that first layout
// the least size the frame's contents need. The library's handling of the frame extents, which
// keeps the saved outer size, stays as it was.
void LayOutFirstAtLeastSize(wxTopLevelWindow &frame);

// Whether the frame is on the screen, where its place can be measured: shown, and mapped by the
// window system. Under a window manager that tells its frame extents the library shows a frame
// only once it knows them; until then the frame counts as shown but has no place on the screen,
// and the library logs a debug line at every attempt to measure it.
bool IsOnScreen(const wxTopLevelWindow &frame);

// Calls `placed` from the event loop each time the window system has placed or sized the frame,
// also when a window manager puts it into its decorations, which moves its contents on the screen
// while the frame keeps its size and place.
void WhenPlacedOnScreen(wxTopLevelWindow &frame, std::function<void()> placed);
