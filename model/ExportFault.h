// A file that an export of several files could not read or write, for the controller's report.
#pragma once

#include <string>
#include <vector>

struct ExportFault {
  int textSlot;  // the report's text: TXT_CANNOT_OPEN_FOR_WRITING or TXT_CANNOT_OPEN_FOR_READING
  std::string path;
};

using ExportFaults = std::vector<ExportFault>;
