#include "quorva/util/exit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "quorva/logging/logger.h"
#include "quorva/logging/output.h"

namespace quorva::util {

void Exit(int status) {
  std::cout.flush();
  std::cerr.flush();
  logging::Log.Flush();
  std::fflush(nullptr);
  // What the command showed did not reach its reader: that is a failure of its own.
  if (int err = logging::OutputWriteError()) {
    logging::Log.Errorf("cannot write to standard output: %s", std::strerror(err));
    if (status == 0) status = 1;
  }
  std::_Exit(status);
}

}  // namespace quorva::util
