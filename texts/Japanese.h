// The Japanese interface texts.
#pragma once

#include "texts/Language.h"

class Japanese : public Language {
 public:
  Japanese();
};
