// `compute spp pgroup list`: the SPP placement groups of the configured cloud instance.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/spps/spps.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::spp {

using platform::cli::Command;

std::unique_ptr<Command> NewPGroupListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = "List all SPP Placement Groups";
  cmd->longText = "List all Shared Processor Pool Placement Groups";
  cmd->args = util::CheckNamedParams({});
  cmd->run = [](Command&, const std::vector<std::string>&) -> platform::cli::RunResult {
    if (!FormatKnown("table")) return 1;
    auto groups = spps::Handler->ListPlacementGroups();
    if (!groups) return APIFailure(groups.error());
    if (groups->empty()) logging::Log.Warning("There are no SPP Placement Groups.");
    return Show(*groups, "table");
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
