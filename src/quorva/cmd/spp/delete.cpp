// `compute spp delete <SppNameOrId>`: deletes a pool, without asking.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/spps/spps.h"
#include "quorva/util/completion/spps.h"
#include "quorva/util/named_params.h"
#include "quorva/util/validation_basket.h"

namespace quorva::cmd::spp {

using platform::cli::Command;

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <SppNameOrId>");
  cmd->shortText = "Delete a Shared Process Pool";
  cmd->longText = "Delete a Shared Process Pool for the current account.";
  cmd->args = util::CheckNamedParams({{"SppNameOrId", "one"}}, {"quorva compute spp list"});
  // Completion suggestions for the one positional argument come from ValidArgsSPPs.
  cmd->validArgsFunction = util::completion::ValidArgsSPPs;
  // The default pool is refused by the same case-insensitive match create uses, before the format
  // check and the delete request. On success, the message and the name or ID as given are
  // rendered, with yaml as the default format.
  cmd->run = [](Command&, const std::vector<std::string>& args) -> platform::cli::RunResult {
    const std::string& pool = args[0];
    auto basket = util::NewValidationBasket();
    if (IsDefaultPool(pool))
      basket.Add("--sppNameOrId \"%s\" may not case-insensitive match \"%s\"", pool, kDefaultPool);
    basket.FailWhenValidationErrors();
    if (!FormatKnown("yaml")) return 1;
    // A failed delete is logged in sanitized form through APIFailure and gives status 1.
    if (auto deleted = spps::Handler->Delete(pool); !deleted) return APIFailure(deleted.error());
    return Show(Outcome{{"message", "Shared Proccessor Pool " + pool + " scheduled for immediate deletion."},
                        {"NameOrID", pool}},
                "yaml");
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
