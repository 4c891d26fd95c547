// The Spanish interface texts.
#pragma once

#include "texts/Language.h"

class Espanol : public Language {
 public:
  Espanol();
};
