// Running the event loop from in-process window tests.
#pragma once

#include <chrono>
#include <functional>

// Dispatches every pending event, paint and idle event included.
void RunPendingEvents();

// Runs the event loop until the condition holds or the time is up; true when it held.
bool RunEventsUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit = std::chrono::seconds(5));
