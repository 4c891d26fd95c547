// New files' names: the file's name, cut to fit, and the writer's process and write numbers.
#include "storage/ReplacementNames.h"

#include <unistd.h>

#include <charconv>
#include <string_view>

namespace {

constexpr std::string_view MARK = ".new-";
// Where the file system cannot be asked: the limit of the usual Linux file systems.
constexpr long USUAL_NAME_LIMIT = 255;

std::string Suffix(pid_t writer, unsigned write) {
  return std::string(MARK) + std::to_string(writer) + "-" + std::to_string(write);
}

// A whole decimal number that is all of the text.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return number;
}

}  // namespace

std::string ReplacedFile(const std::string &path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error))
    return path;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  return error ? path : resolved.string();
}

std::size_t NameLimit(const std::filesystem::path &directory) {
  const std::filesystem::path asked = directory.empty() ? "." : directory;
  const long limit = ::pathconf(asked.c_str(), _PC_NAME_MAX);
  return static_cast<std::size_t>(limit > 0 ? limit : USUAL_NAME_LIMIT);
}

std::string ReplacementName(const std::string &fileName, pid_t writer, unsigned write,
                            std::size_t limit) {
  const std::string suffix = Suffix(writer, write);
  std::size_t kept = fileName.size();
  if (kept + suffix.size() > limit) {
    kept = limit > suffix.size() ? limit - suffix.size() : 0;
    // A UTF-8 character's continuation bytes stay with its first byte.
    while (kept > 0 && (static_cast<unsigned char>(fileName[kept]) & 0xC0) == 0x80)
      --kept;
  }
  return fileName.substr(0, kept) + suffix;
}

std::optional<pid_t> ReplacementWriter(const std::string &fileName, const std::string &name,
                                       std::size_t limit) {
  const std::size_t mark = name.rfind(MARK);
  if (mark == std::string::npos)
    return std::nullopt;
  const std::string_view numbers = std::string_view(name).substr(mark + MARK.size());
  const std::size_t dash = numbers.find('-');
  if (dash == std::string_view::npos)
    return std::nullopt;
  const std::optional<pid_t> writer = WholeNumber<pid_t>(numbers.substr(0, dash));
  const std::optional<unsigned> write = WholeNumber<unsigned>(numbers.substr(dash + 1));
  if (!writer || *writer <= 0 || !write ||
      ReplacementName(fileName, *writer, *write, limit) != name)
    return std::nullopt;
  return writer;
}
