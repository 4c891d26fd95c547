// The French interface texts.
#pragma once

#include "texts/Language.h"

class Francais : public Language {
 public:
  Francais();
};
