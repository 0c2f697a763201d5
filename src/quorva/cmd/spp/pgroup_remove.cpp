// `compute spp pgroup remove <groupNameOrID> -s <pool>`: takes one pool out of an SPP placement group.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/spps/spps.h"
#include "quorva/util/completion/spps.h"
#include "quorva/util/named_params.h"
#include "quorva/util/validation_basket.h"

namespace quorva::cmd::spp {

using platform::cli::Command;
using platform::cli::Flag;

std::unique_ptr<Command> NewPGroupRemoveCmd() {
  auto cmd = std::make_unique<Command>("remove <groupNameOrID> [-s <sppNameOrID>]");
  cmd->shortText = "Remove an SPP from an SPP Placement Group";
  cmd->longText = "Remove an SPP from an SPP Placement Group";
  cmd->args = util::CheckNamedParams({{"groupNameOrID", "one"}}, {"quorva compute spp pgroup list"});
  cmd->validArgsFunction = util::completion::ValidArgsSPPPlacementGroups;
  const Flag& spp = cmd->Flags()
                        .String("spp", "s", "", "SPP by name or id to remove")
                        .Complete(util::completion::ValidArgsSPPs);
  cmd->run = [&spp](Command&, const std::vector<std::string>& args) -> platform::cli::RunResult {
    const std::string& group = args[0];
    const std::string& pool = spp.String();
    if (pool.empty()) util::MaybeFailForValidationErrors({{"Option --spp may not be blank/empty"}});
    if (!FormatKnown("yaml")) return 1;
    if (auto removed = spps::Handler->RemoveMemberFromPlacementGroup(group, pool); !removed) {
      return APIFailure(removed.error());
    }
    return Show(Outcome{{"PlacementGroupNameOrID", group}, {"SPPNameOrID", pool}}, "yaml");
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
