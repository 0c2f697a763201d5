// `compute spp pgroup delete <groupNameOrID>`: deletes an SPP placement group, without asking.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/spps/spps.h"
#include "quorva/util/completion/spps.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::spp {

using platform::cli::Command;

std::unique_ptr<Command> NewPGroupDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <groupNameOrID>");
  cmd->shortText = "Delete an SPP Placement Group";
  cmd->longText = "Delete a Shared Processor Pool Placement Group";
  cmd->args = util::CheckNamedParams({{"groupNameOrID", "one"}}, {"quorva compute spp pgroup list"});
  cmd->validArgsFunction = util::completion::ValidArgsSPPPlacementGroups;
  cmd->run = [](Command&, const std::vector<std::string>& args) -> platform::cli::RunResult {
    const std::string& group = args[0];
    if (!FormatKnown("yaml")) return 1;
    if (auto deleted = spps::Handler->DeletePlacementGroup(group); !deleted)
      return APIFailure(deleted.error());
    return Show(Outcome{{"message", "SPP Placement Group " + group + " scheduled for immediate deletion."},
                        {"NameOrID", group}},
                "yaml");
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
