#include "quorva/util/exit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "quorva/logging/logger.h"

namespace quorva::util {

void Exit(int status) {
  logging::Log.Flush();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace quorva::util
