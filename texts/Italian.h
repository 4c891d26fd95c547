// The Italian interface texts.
#pragma once

#include "texts/Language.h"

class Italian : public Language {
 public:
  Italian();
};
