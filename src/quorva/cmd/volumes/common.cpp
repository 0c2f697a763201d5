#include "quorva/cmd/volumes/common.h"

#include <algorithm>

#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::volumes {

using logging::Log;

bool Holds(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace quorva::cmd::volumes
