// A dialog test that keeps the warnings the dialogs give instead of showing them in boxes.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/ErrorReport.h"
#include "support/ScratchDirectory.h"

class WarningsKept : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The warnings given since the test began, in order.
  static std::vector<std::string> warnings;
  ScratchDirectory folder{ScratchDirectory::WorkIn::Yes};  // error.log goes here

 private:
  static void Keep(const wxString &message, const wxString &caption, ReportKind kind);
};
