// Building EPS files: PostScript text put together line by line, with numbers written the same
// way whatever the locale.
#pragma once

#include <charconv>
#include <string>
#include <vector>

class EpsText {
 public:
  EpsText &operator<<(const std::string &text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  EpsText &operator<<(const char *text) { return *this << std::string(text); }
  EpsText &operator<<(int number) { return *this << std::to_string(number); }

  // A number with the given count of decimals, rounded as printf rounds, with a decimal point.
  static std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
  }

  const std::vector<unsigned char> &Bytes() const { return bytes; }

 private:
  std::vector<unsigned char> bytes;
};

// A path as the title comment holds it: on one line, control characters replaced by "?".
inline std::string EpsTitleText(const char *path) {
  std::string title(path);
  for (char &character : title)
    if (static_cast<unsigned char>(character) < 0x20 || character == 0x7F)
      character = '?';
  return title;
}
