// The file size limit of the test process, set and restored.
#include "support/FileSizeLimit.h"

#include <stdexcept>

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
  // A write past the limit raises SIGXFSZ, which would end the process: ignored, the write fails
  // with EFBIG instead.
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  if (::getrlimit(RLIMIT_FSIZE, &previousLimit) != 0 || ::sigaction(SIGXFSZ, &ignore, &previousAction) != 0)
    throw std::runtime_error("cannot limit the size of files");
  rlimit limit = previousLimit;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
    throw std::runtime_error("cannot limit the size of files");
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &previousLimit);
  ::sigaction(SIGXFSZ, &previousAction, nullptr);
}
