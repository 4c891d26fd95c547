// The eight interface languages, in the order of the Language menu: English, French, Japanese,
// Italian, Swedish, Finnish, Portuguese, Spanish.
#pragma once

#include <memory>
#include <vector>

#include "texts/English.h"
#include "texts/Espanol.h"
#include "texts/Finnish.h"
#include "texts/Francais.h"
#include "texts/Italian.h"
#include "texts/Japanese.h"
#include "texts/Portuguese.h"
#include "texts/Swedish.h"

inline std::vector<std::unique_ptr<Language>> InterfaceLanguages() {
  std::vector<std::unique_ptr<Language>> languages;
  languages.push_back(std::make_unique<English>());
  languages.push_back(std::make_unique<Francais>());
  languages.push_back(std::make_unique<Japanese>());
  languages.push_back(std::make_unique<Italian>());
  languages.push_back(std::make_unique<Swedish>());
  languages.push_back(std::make_unique<Finnish>());
  languages.push_back(std::make_unique<Portuguese>());
  languages.push_back(std::make_unique<Espanol>());
  return languages;
}
