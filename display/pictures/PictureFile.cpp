// Writing picture files with every write checked.
#include "display/pictures/PictureFile.h"

#include <string_view>

#include <wx/image.h>
#include <wx/mstream.h>

#include "display/renderer/RgbPicture.h"
#include "storage/FileReplacement.h"

bool WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes) {
  return ReplaceFile(path,
                     std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}

std::vector<unsigned char> EncodePng(const RgbPicture &picture) {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
    wxImage::AddHandler(new wxPNGHandler);
  wxMemoryOutputStream stream;
  if (picture.IsEmpty() || !picture.ToImage().SaveFile(stream, wxBITMAP_TYPE_PNG))
    return {};
  std::vector<unsigned char> bytes(stream.GetLength());
  stream.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

bool SavePng(const RgbPicture &picture, const std::string &path) {
  const std::vector<unsigned char> bytes = EncodePng(picture);
  return !bytes.empty() && WriteFileBytes(path, bytes);
}
