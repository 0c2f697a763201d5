#pragma once
// Turning replication of one volume on or off: the handler that enable and disable share.

#include <string_view>
#include <vector>

#include "platform/cli/command.h"

namespace quorva::cmd::replication {

// How enable and disable differ.
struct Toggle {
  std::string_view debugEntry;
  bool enabled;
  std::string_view action;
  std::string_view outcome;
};

// The handler of enable and disable: a retype of the volume in the first
// argument that carries only the replication switch.
platform::cli::RunResult toggleReplication(const Toggle& how, const std::vector<std::string>& args);

}  // namespace quorva::cmd::replication
