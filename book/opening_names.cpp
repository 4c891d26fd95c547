// Naming the current position from the table of named openings.
#include "opening_names.h"

#include "book_keys.h"

const char *find_opening_name() {
  int hash_val1;
  int hash_val2;
  int orientation;
  get_hash(&hash_val1, &hash_val2, &orientation);
  for (const OpeningDescriptor &opening : opening_list)
    if (opening.hash_val1 == hash_val1 && opening.hash_val2 == hash_val2)
      return opening.name;
  return nullptr;
}
