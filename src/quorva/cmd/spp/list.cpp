// `compute spp list`: the pools of the configured cloud instance.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/spps/spps.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::spp {

using platform::cli::Command;

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = "List Shared Process Pools";
  cmd->longText = "List all Shared Process Pools for current account.";
  cmd->args = util::CheckNamedParams({});
  cmd->run = [](Command&, const std::vector<std::string>&) -> platform::cli::RunResult {
    if (!FormatKnown("table")) return 1;
    auto pools = spps::Handler->List();
    if (!pools) return APIFailure(pools.error());
    if (pools->empty()) logging::Log.Warning("There are no Shared Processor Pools.");
    return Show(*pools, "table");
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
