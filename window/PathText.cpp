// Paths through one conversion each way: UTF-8, with the bytes that are not UTF-8 kept aside.
#include "window/PathText.h"

#include <wx/strconv.h>

namespace {

const wxMBConvUTF8 &PathConversion() {
  static const wxMBConvUTF8 conversion(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
  return conversion;
}

}  // namespace

wxString PathText(const std::string &bytes) {
  return wxString(bytes.data(), PathConversion(), bytes.size());
}

std::string PathBytes(const wxString &path) {
  const wxCharBuffer bytes = path.mb_str(PathConversion());
  return std::string(bytes.data(), bytes.length());
}
