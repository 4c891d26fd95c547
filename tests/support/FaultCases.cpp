// Fault cases beside the project.
#include "FaultCases.h"

#include <cstdlib>

namespace {

// The commit whose shipped book the damaged book was made from.
constexpr const char *DAMAGED_BOOK_BASE = "c358014";

// Reads GVORNA_SOURCE_DIR on every call, so nothing is cached; unset gives no path.
std::optional<std::filesystem::path> SourceDirectory() {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  if (source == nullptr)
    return std::nullopt;
  return std::filesystem::path(source);
}

// Wraps text in single quotes for the shell, writing each quote inside as '\'' so that it closes,
// escapes and reopens: it's becomes 'it'\''s'.
std::string Quoted(const std::string &text) {
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::optional<std::filesystem::path> FaultCase(const std::string &name) {
  const std::optional<std::filesystem::path> source = SourceDirectory();
  if (!source)
    return std::nullopt;
  const std::filesystem::path folder = *source / ".." / "shared" / "cases" / name;
  std::error_code error;
  // The error_code overload turns a missing or unreadable folder into no case instead of an
  // exception.
  if (!std::filesystem::is_directory(folder, error))
    return std::nullopt;
  return folder;
}

bool RebuildDamagedBook(const std::string &path) {
  const std::optional<std::filesystem::path> folder = FaultCase("book-after-learning");
  if (!folder)
    return false;
  const std::string base = path + ".base";
  // Because of the &&, the rebuild script runs only if git wrote the shipped book to base; all
  // output is thrown away.
  const std::string commands = "git -C " + Quoted(SourceDirectory()->string()) + " show " + DAMAGED_BOOK_BASE +
                               ":data/book.bin > " + Quoted(base) + " 2>/dev/null && python3 " +
                               Quoted((*folder / "rebuild.py").string()) + " " + Quoted(base) + " " + Quoted(path) +
                               " >/dev/null 2>&1";
  const bool rebuilt = std::system(commands.c_str()) == 0;
  std::error_code ignored;
  // The temporary base copy goes whether or not the rebuild worked.
  std::filesystem::remove(base, ignored);
  return rebuilt;
}
