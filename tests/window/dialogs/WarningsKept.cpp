/*
 * Each test's dialog warnings are collected in a static list: SetUp empties it and installs Keep
 * as the report presenter, and TearDown removes it.
 */
#include "WarningsKept.h"

std::vector<std::string> WarningsKept::warnings;

void WarningsKept::SetUp() {
  warnings.clear();
  SetReportPresenter(Keep);
}

void WarningsKept::TearDown() { SetReportPresenter(nullptr); }

void WarningsKept::Keep(const wxString &message, const wxString &, ReportKind) {
  warnings.push_back(message.utf8_string());
}
