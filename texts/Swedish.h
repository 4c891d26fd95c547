// The Swedish interface texts.
#pragma once

#include "texts/Language.h"

class Swedish : public Language {
 public:
  Swedish();
};
