// `compute spp describe <SppNameOrId>`: one pool with its placement groups and VM instances.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/spps/spps.h"
#include "quorva/util/completion/spps.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::spp {

using platform::cli::Command;

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <SppNameOrId>");
  cmd->shortText = "Describe a Shared Process Pool";
  cmd->longText = "Describe a Shared Process Pool for the current account.";
  cmd->args = util::CheckNamedParams({{"SppNameOrId", "one"}}, {"quorva compute spp list"});
  cmd->validArgsFunction = util::completion::ValidArgsSPPs;
  cmd->run = [](Command&, const std::vector<std::string>& args) -> platform::cli::RunResult {
    if (!FormatKnown("yaml")) return 1;
    auto pool = spps::Handler->Describe(args[0]);
    if (!pool) return APIFailure(pool.error());
    return Show(*pool, "yaml");
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
