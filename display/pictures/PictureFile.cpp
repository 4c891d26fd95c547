// Writing picture files with every write checked.
#include "display/pictures/PictureFile.h"

#include <cstdio>
#include <filesystem>

#include <wx/image.h>
#include <wx/mstream.h>

#include "display/renderer/RgbPicture.h"

bool WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes) {
  std::FILE *file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The close flushes the buffer: a full disk often shows only here.
  const bool closed = std::fclose(file) == 0;
  if (written && closed)
    return true;
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error))
    std::filesystem::remove(path, error);
  return false;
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
