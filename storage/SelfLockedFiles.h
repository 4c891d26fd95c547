// The files whose lock this process holds through the file itself. Other copies of the program
// wait on that very file, so while the lock is held the file must stay the one its name leads to:
// it is written in place, never replaced by a new file.
#pragma once

#include <sys/stat.h>

void NoteSelfLocked(const struct stat &file);
void ForgetSelfLocked(const struct stat &file);
bool IsSelfLocked(const struct stat &file);
