// `auth sa list`.

#include "platform/cli/args.h"
#include "quorva/authsa/authsa.h"
#include "quorva/cmd/auth/authsa/verbs.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::auth::authsa {

// Any arguments are accepted and ignored. The service's list may hold null entries, which are
// dropped, and the rest keep their order. An empty result still goes to displayAuthsa rather than
// being skipped.
std::unique_ptr<platform::cli::Command> NewAuthsaListCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("list");
  cmd->shortText = cmd->longText = "List service accounts";
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->run = [](platform::cli::Command&, const std::vector<std::string>&) -> platform::cli::RunResult {
    logging::Log.Debug("running authsa-list");
    auto all = quorva::authsa::Service->List();
    if (!all) return Fail(OwnTextf("error retrieving service accounts: %v", all.error()));
    std::vector<models::ServiceAccount> accounts;
    for (const auto& a : *all) {
      if (a) accounts.push_back(*a);  // a null entry has nothing to show
    }
    displayAuthsa(accounts);
    return 0;
  };
  return cmd;
}

}  // namespace quorva::cmd::auth::authsa
