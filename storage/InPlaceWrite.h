// Writing new contents into a file itself, for the files a new file cannot replace whole.
#pragma once

#include <string_view>

// Writes the bytes over the contents of the file open for writing at the descriptor, cuts it to
// their length and makes it durable; false when any of it failed. The room the bytes take is
// reserved first, so that a full disk or a file size limit fails the write before the old contents
// are touched.
bool WriteInPlace(int descriptor, std::string_view bytes);
