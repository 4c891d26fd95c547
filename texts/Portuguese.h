// The Portuguese interface texts.
#pragma once

#include "texts/Language.h"

class Portuguese : public Language {
 public:
  Portuguese();
};
