// `auth sa update <sa-client-id>`: replaces the account's name and both of its lists.

#include "platform/cli/args.h"
#include "quorva/authsa/authsa.h"
#include "quorva/cmd/auth/authsa/verbs.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::auth::authsa {

std::unique_ptr<platform::cli::Command> NewAuthsaUpdateCmd() {
  auto cmd = std::make_unique<platform::cli::Command>(
      "update <sa-client-id> [-name=<name>] [-tenant=<tenant-id>] [-cloud=<cloud-id>]");
  cmd->shortText = cmd->longText = "update an existing sa account";
  cmd->args = platform::cli::ExactArgs(1);
  const auto& tenants = cmd->Flags().StringList("tenant", "t", {}, "Tenant ID").Whole();
  const auto& clouds = cmd->Flags().StringList("cloud", "c", {}, "Cloud ID").Whole();
  const auto& newName = cmd->Flags().String("name", "n", "", "SA Account Name");
  cmd->run = [&tenants, &clouds, &newName](platform::cli::Command&,
                                           const std::vector<std::string>& args) -> platform::cli::RunResult {
    logging::Log.Debug("running authsa-update");
    // Checked before any request, so a bad --format changes nothing.
    if (!authsaFormatKnown()) return 1;
    // The current record supplies the default name and the client ID that the update is sent
    // under.
    auto current = quorva::authsa::Service->Get(args[0]);
    // A failed fetch and a record without a client ID give the same message, without the service's
    // error.
    if (!current || !current->ClientID) return Fail({"user is not available"});
    std::string name = newName.String();
    // An empty --name keeps the current name, so `update 42` with no flags keeps the name but
    // clears both lists. A name cannot be set to empty this way.
    if (name.empty()) name = current->Name;
    // Lists are replaced as typed: a flag not given empties its list.
    auto sa =
        quorva::authsa::Service->Update(*current->ClientID, name, tenants.StringList(), clouds.StringList());
    if (!sa) return Fail(OwnTextf("error updating user: %v", sa.error()));
    displayAuthsa({*sa});
    return 0;
  };
  return cmd;
}

}  // namespace quorva::cmd::auth::authsa
