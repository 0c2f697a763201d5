// `auth sa create <sa-name> <sa-client-id>`: a new service account.

#include "platform/cli/args.h"
#include "quorva/authsa/authsa.h"
#include "quorva/cmd/auth/authsa/verbs.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::auth::authsa {

// Arguments come name first and client ID second, while Create takes the client ID first. For
// `auth sa create ci-bot 42`, Create gets "42" as the client ID and "ci-bot" as the name, plus the
// --tenant and --cloud lists as given.
std::unique_ptr<platform::cli::Command> NewAuthsaCreateCmd() {
  auto cmd = std::make_unique<platform::cli::Command>(
      "create <sa-name> <sa-client-id> [--tenant=<tenant-id>] [--cloud=<cloud-id>]");
  cmd->shortText = cmd->longText = "add a system account user";
  cmd->args = platform::cli::ExactArgs(2);
  const auto& tenants = cmd->Flags().StringList("tenant", "t", {}, "Tenant ID").Whole();
  const auto& clouds = cmd->Flags().StringList("cloud", "c", {}, "Cloud ID").Whole();
  cmd->run = [&tenants, &clouds](platform::cli::Command&,
                                 const std::vector<std::string>& args) -> platform::cli::RunResult {
    logging::Log.Debug("running authsa-create");
    // The format is checked before Create, so an unusable --format ends the command before any
    // account is created.
    if (!authsaFormatKnown()) return 1;
    auto sa = quorva::authsa::Service->Create(args[1], args[0], tenants.StringList(), clouds.StringList());
    if (!sa) return Fail(OwnTextf("error creating service account: %v", sa.error()));
    displayAuthsa({*sa});
    return 0;
  };
  return cmd;
}

}  // namespace quorva::cmd::auth::authsa
