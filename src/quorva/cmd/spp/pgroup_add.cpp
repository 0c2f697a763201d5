// `compute spp pgroup add <groupNameOrID> -s <pool> ...`: adds pools to an SPP placement group.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/spps/spps.h"
#include "quorva/util/completion/spps.h"
#include "quorva/util/named_params.h"
#include "quorva/util/validation_basket.h"

namespace quorva::cmd::spp {

using platform::cli::Command;
using platform::cli::Flag;

std::unique_ptr<Command> NewPGroupAddCmd() {
  auto cmd = std::make_unique<Command>("add <groupNameOrID> [-s <sppNameOrID>] [-s <sppNameOrID>]");
  cmd->shortText = "Add one or more SPPs to an SPP Placement Group";
  cmd->longText = "Add one or more SPPs to an SPP Placement Group";
  cmd->args = util::CheckNamedParams({{"groupNameOrID", "one"}}, {"quorva compute spp pgroup list"});
  cmd->validArgsFunction = util::completion::ValidArgsSPPPlacementGroups;
  const Flag& spp = cmd->Flags()
                        .StringList("spp", "s", {}, "list of SPPs by name or id")
                        .Complete(util::completion::ValidArgsSPPs);
  cmd->run = [&spp](Command&, const std::vector<std::string>& args) -> platform::cli::RunResult {
    const auto& pools = spp.StringList();
    if (pools.empty()) util::MaybeFailForValidationErrors({{"you must provide one or more --spp flags"}});
    if (!FormatKnown("yaml")) return 1;
    auto added = spps::Handler->AddMembersToPlacementGroup(args[0], pools);
    if (!added) return APIFailure(added.error());
    return Show(*added, "yaml");
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
