// `compute clouds syspools`: the names of the configured cloud instance's system pools, on one line.

#include "quorva/syspools/syspools.h"

#include "platform/cli/args.h"
#include "quorva/cmd/clouds/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_join.h"

namespace quorva::cmd::clouds {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

RunResult listSysPools(Command&, const std::vector<std::string>&) {
  const std::string cloudID = config::Config().MustGetCloudID();
  auto names = syspools::Service->List(cloudID);
  if (!names) {
    Log.Errorf("error listing system pools: %v", names.error());
    return 1;
  }
  // The pool names are the service's: each on the line, escaped.
  Log.Infof("%s", msgs::Join(*names, ", "));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewSysPoolsCmd() {
  auto cmd = std::make_unique<Command>("syspools");
  cmd->shortText = "List System Pools";
  cmd->longText = "List System Pools";
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->run = listSysPools;
  return cmd;
}

}  // namespace quorva::cmd::clouds
