#pragma once
// Small pieces the command-framework tests build their trees from.

#include <string_view>
#include <vector>

#include "platform/cli/command.h"
#include "platform/cli/execute.h"

namespace platform::cli::testing {

// A handler that succeeds.
inline RunFunc Ok() {
  return [](Command&, const std::vector<std::string>&) -> RunResult { return 0; };
}

// Streams that drop what the framework writes.
inline Streams Silent() {
  return {[](const platform::values::OwnText&) {}, [](const platform::values::OwnText&) {}};
}

}  // namespace platform::cli::testing
