// Copying texts into fixed character buffers without splitting UTF-8 characters.
#include "BoundedText.h"

#include <cstring>

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void CopyBoundedText(char *buffer, int size, const char *text) {
  if (size <= 0)
    return;
  if (text == nullptr)
    text = "";
  auto length = static_cast<int>(strnlen(text, size));
  if (length >= size) {
    // Cut before the character that does not fit whole.
    length = size - 1;
    while (length > 0 && IsContinuationByte(text[length]))
      length--;
  }
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
}
