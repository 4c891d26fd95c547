// The pieces every EPS picture shares.
#include "display/pictures/EpsText.h"

#include <charconv>
#include <cmath>

std::string EpsNumber::Text() const {
  char buffer[64];
  // to_chars ignores the locale, so the decimal point is always a period. For example,
  // EpsNumber(21.6, 3) gives "21.600".
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

std::string EpsTitleText(const char *path) {
  std::string title(path);
  for (char &character : title)
    if (static_cast<unsigned char>(character) < 0x20 || character == 0x7F)
      character = '?';
  return title;
}

void WriteEpsHeader(EpsText &eps, double width, double height, const std::string &creator,
                    const std::string &path, std::time_t now,
                    const std::vector<std::string> &definitions) {
  // The text from ctime ends in its own newline, so %%Title follows it directly. The bounding box
  // needs integers and is rounded up so it covers the picture: 216.4 points gives 217.
  eps << "%!PS-Adobe-3.0 EPSF-3.0\n"
      << "%%Creator: " << creator << "\n"
      << "%%CreationDate: " << std::ctime(&now) << "%%Title: " << EpsTitleText(path.c_str()) << "\n"
      << "%%Orientation: Portrait\n"
      << "%%Pages: 0\n"
      << "%%BoundingBox: 0 0 " << static_cast<int>(std::ceil(width)) << " "
      << static_cast<int>(std::ceil(height)) << "\n"
      << "%%HiResBoundingBox: 0 0 " << EpsNumber(width, 1) << " " << EpsNumber(height, 1) << "\n"
      << "%%EndComments\n"
      << "%%BeginProlog\n"
      << "/line { moveto lineto } def\n"
      << "/circle { 0 360 arc } def\n"
      << "/solidcircle { newpath circle fill } def\n";
  for (const std::string &definition : definitions)
    eps << definition << "\n";
  eps << "%%EndProlog\n";
}
