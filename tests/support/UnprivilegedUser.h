// Running a test's work as a user whom file permissions bind. That a file the user may not write
// is left alone means nothing under root, which may open any file for writing; as root the work
// therefore runs in a child process as the user "nobody".
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

// The user and group nobody.
inline constexpr uid_t UNPRIVILEGED_USER = 65534;
inline constexpr gid_t UNPRIVILEGED_GROUP = 65534;

bool RunsAsRoot();

// Makes this process the user nobody, a member of the groups given besides its own, for good;
// false when it could not.
bool BecomeUnprivilegedUser(const std::vector<gid_t> &groups = {});

// The work's answer, as the test's own user or, under root, as nobody (a member of the groups
// given) in a child process: the child's expectations and state are lost, so the work does its
// checks itself and only answers. Nothing when the child could not take that user's identity.
std::optional<bool> RunAsUnprivilegedUser(const std::function<bool()> &work, const std::vector<gid_t> &groups = {});

// Lets that user make and remove files in the directory, and with every directory below it too,
// which a root's scratch directory does not; the files keep their owner and permissions.
void LetUnprivilegedUserWrite(const std::filesystem::path &directory, bool below = false);
