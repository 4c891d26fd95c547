// The English interface texts.
#pragma once

#include "texts/Language.h"

class English : public Language {
 public:
  English();
};
