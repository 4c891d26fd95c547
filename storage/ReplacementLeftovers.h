// New files that a save killed before it ended left beside the file it was replacing.
#pragma once

#include <string>

// Removes the new files beside the file that writing to the path replaces whose writer no longer
// runs. A writer holds a lock on its new file while it writes, so a file whose writer's process
// number was taken by another process is still known for a leftover; a file being written, here
// or by another copy of the program, is never removed.
void RemoveLeftoverReplacements(const std::string &path);
