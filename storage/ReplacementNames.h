// The names of the new files that saves write beside the files they replace: made so that they fit
// wherever the file's own name fits, and recognised again when a writer left one behind.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The file that writing to the path reaches and replaces: the end of a chain of symbolic links, or
// the path.
std::string ReplacedFile(const std::string &path);

// The longest file name the directory's file system takes, in bytes.
std::size_t NameLimit(const std::filesystem::path &directory);

// The new file's name for a write of the process numbered `writer`, its `write`th: the file's
// name with ".new-<writer>-<write>" after it, the name cut short (never inside a UTF-8 character)
// when both would pass the limit.
std::string ReplacementName(const std::string &fileName, pid_t writer, unsigned write,
                            std::size_t limit);

// The process that made the name as a new file for the file named, or nothing when the name is
// not one of that file's new files.
std::optional<pid_t> ReplacementWriter(const std::string &fileName, const std::string &name,
                                       std::size_t limit);
