// `auth sa delete <sa-client-id>`.

#include "platform/cli/args.h"
#include "quorva/authsa/authsa.h"
#include "quorva/cmd/auth/authsa/verbs.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::auth::authsa {

// Takes exactly one client ID and prints nothing on success. No output is rendered, so there is no
// format check, and a service error is logged with status 1.
std::unique_ptr<platform::cli::Command> NewAuthsaDeleteCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("delete <sa-client-id>");
  cmd->shortText = cmd->longText = "description";
  cmd->args = platform::cli::ExactArgs(1);
  cmd->run = [](platform::cli::Command&, const std::vector<std::string>& args) -> platform::cli::RunResult {
    logging::Log.Debug("running authsa-delete");
    if (auto r = quorva::authsa::Service->Delete(args[0]); !r) {
      return Fail(OwnTextf("error deleting service account: %v", r.error()));
    }
    return 0;
  };
  return cmd;
}

}  // namespace quorva::cmd::auth::authsa
