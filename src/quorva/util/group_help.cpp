/*
 * A handler for group commands: writes the command's help to standard output, then returns status
 * 1.
 */
#include "quorva/util/group_help.h"

#include "platform/cli/execute.h"

namespace quorva::util {

platform::cli::RunFunc GroupHelpHandler() {
  return [](platform::cli::Command& cmd, const std::vector<std::string>&) -> platform::cli::RunResult {
    platform::cli::StdStreams().out(cmd.HelpString());
    return 1;
  };
}

}  // namespace quorva::util
