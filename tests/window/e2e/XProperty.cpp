// Reading a window's properties from the X server.
#include "XProperty.h"

#include <X11/Xatom.h>

// Interns the property name, reads at most `most` 32-bit items of the given type and copies them
// out of Xlib's array of longs; a failed request or an absent property gives none, and Xlib's
// buffer is freed whenever one came back.
std::vector<long> WindowProperty(Display *display, Window window, const char *property, Atom type, long most) {
  Atom actualType;
  int format;
  unsigned long count, after;
  unsigned char *data = nullptr;
  std::vector<long> items;
  if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, most, False, type, &actualType,
                         &format, &count, &after, &data) == Success &&
      data != nullptr) {
    const long *values = reinterpret_cast<const long *>(data);
    items.assign(values, values + count);
  }
  if (data != nullptr)
    XFree(data);
  return items;
}
