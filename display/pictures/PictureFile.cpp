// Writing picture files with every write checked.
#include "display/pictures/PictureFile.h"

#include <string_view>

#include <wx/image.h>
#include <wx/stream.h>

#include "display/renderer/RgbPicture.h"
#include "storage/FileReplacement.h"

namespace {

// Appends what is written to a vector of bytes, which grows by doubling. wxMemoryOutputStream
// grows its buffer by each write's size, copying everything written so far every time: a
// 2000-pixel board's PNG took ten seconds under the sanitizers.
class ByteVectorOutputStream : public wxOutputStream {
 public:
  explicit ByteVectorOutputStream(std::vector<unsigned char> &bytes_) : bytes(bytes_) {}

 private:
  size_t OnSysWrite(const void *buffer, size_t size) override {
    const auto *first = static_cast<const unsigned char *>(buffer);
    bytes.insert(bytes.end(), first, first + size);
    return size;
  }
  wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(bytes.size()); }

  std::vector<unsigned char> &bytes;
};

}  // namespace

bool WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes) {
  return ReplaceFile(path,
                     std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}

std::vector<unsigned char> EncodePng(const RgbPicture &picture) {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
    wxImage::AddHandler(new wxPNGHandler);
  std::vector<unsigned char> bytes;
  ByteVectorOutputStream stream(bytes);
  if (picture.IsEmpty() || !picture.ToImage().SaveFile(stream, wxBITMAP_TYPE_PNG))
    return {};
  return bytes;
}

bool SavePng(const RgbPicture &picture, const std::string &path) {
  const std::vector<unsigned char> bytes = EncodePng(picture);
  return !bytes.empty() && WriteFileBytes(path, bytes);
}
