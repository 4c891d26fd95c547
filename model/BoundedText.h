// Copying texts into fixed character buffers.
#pragma once

// Copies at most size - 1 bytes of the text and terminates the copy; a cut never splits a UTF-8
// character. A null text gives an empty copy; a size of 0 or less writes nothing.
void CopyBoundedText(char *buffer, int size, const char *text);
