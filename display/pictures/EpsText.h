// Building EPS files: PostScript text put together line by line, with numbers written the same
// way whatever the locale, and the header every EPS picture of the program starts with.
#pragma once

#include <ctime>
#include <string>
#include <vector>

// A number with the given count of decimals, rounded as printf rounds, with a decimal point.
struct EpsNumber {
  EpsNumber(double value_, int decimals_) : value(value_), decimals(decimals_) {}
  std::string Text() const;

  double value;
  int decimals;
};

class EpsText {
 public:
  EpsText &operator<<(const std::string &text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  EpsText &operator<<(const char *text) { return *this << std::string(text); }
  EpsText &operator<<(int number) { return *this << std::to_string(number); }
  EpsText &operator<<(const EpsNumber &number) { return *this << number.Text(); }

  const std::vector<unsigned char> &Bytes() const { return bytes; }

 private:
  std::vector<unsigned char> bytes;
};

// A path as the title comment holds it: on one line, control characters replaced by "?".
std::string EpsTitleText(const char *path);

// The comments and the prolog of a picture width × height points large, made by the creator
// named, titled with the path and dated now: the prolog defines line, circle and solidcircle,
// then the given definitions, one a line, in their order.
void WriteEpsHeader(EpsText &eps, double width, double height, const std::string &creator,
                    const std::string &path, std::time_t now,
                    const std::vector<std::string> &definitions);
