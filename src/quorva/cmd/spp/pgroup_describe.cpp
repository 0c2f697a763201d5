// `compute spp pgroup describe <groupNameOrID>`: one SPP placement group with its member pools.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/spps/spps.h"
#include "quorva/util/completion/spps.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::spp {

using platform::cli::Command;

std::unique_ptr<Command> NewPGroupDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <groupNameOrID>");
  cmd->shortText = "Describe an SPP Placement Group";
  cmd->longText = "Describe a Shared Processor Pool Placement Group";
  cmd->args = util::CheckNamedParams({{"groupNameOrID", "one"}}, {"quorva compute spp pgroup list"});
  cmd->validArgsFunction = util::completion::ValidArgsSPPPlacementGroups;
  cmd->run = [](Command&, const std::vector<std::string>& args) -> platform::cli::RunResult {
    if (!FormatKnown("yaml")) return 1;
    auto group = spps::Handler->DescribePlacementGroup(args[0]);
    if (!group) return APIFailure(group.error());
    return Show(*group, "yaml");
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
