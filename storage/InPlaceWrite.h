// Writing new contents into a file itself, for the files a new file cannot replace whole.
#pragma once

#include <string_view>

// Writes the bytes over the contents of the file open for writing at the descriptor, cuts it to
// their length and makes it durable; false when any of it failed. The file first grows by the bytes
// past its old end, and is cut back to its old length where that fails: a full disk or a file size
// limit fails the write with the old contents whole, under every name of the file.
bool WriteInPlace(int descriptor, std::string_view bytes);
