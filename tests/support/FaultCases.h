// Fault material kept beside the project (../shared/cases, never committed): tests that need it
// skip when it is absent.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The folder of the named case, when it is there.
std::optional<std::filesystem::path> FaultCase(const std::string &name);

// The book that learning damaged (case "book-after-learning"), rebuilt as the file at path from
// the shipped book it was damaged from; false when the case, the shipped book's commit or
// python3 is missing.
bool RebuildDamagedBook(const std::string &path);
