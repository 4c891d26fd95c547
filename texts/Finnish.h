// The Finnish interface texts.
#pragma once

#include "texts/Language.h"

class Finnish : public Language {
 public:
  Finnish();
};
