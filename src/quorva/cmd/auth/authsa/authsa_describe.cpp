// `auth sa describe <sa-client-id>`.

#include "platform/cli/args.h"
#include "quorva/authsa/authsa.h"
#include "quorva/cmd/auth/authsa/verbs.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::auth::authsa {

// Fetches one account by its client ID and shows it as a one-row table. The call only reads, so a
// format failure in displayAuthsa leaves nothing changed on the service.
std::unique_ptr<platform::cli::Command> NewAuthsaDescribeCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("describe <sa-client-id>");
  cmd->shortText = cmd->longText = "description";
  cmd->args = platform::cli::ExactArgs(1);
  cmd->run = [](platform::cli::Command&, const std::vector<std::string>& args) -> platform::cli::RunResult {
    logging::Log.Debug("running authsa-describe");
    auto sa = quorva::authsa::Service->Get(args[0]);
    if (!sa) return Fail(OwnTextf("error retrieving service account: %v", sa.error()));
    displayAuthsa({*sa});
    return 0;
  };
  return cmd;
}

}  // namespace quorva::cmd::auth::authsa
