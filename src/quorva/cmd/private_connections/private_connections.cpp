/*
 * Builds the private-connections command group and defines Finish, the shared exit of its leaf
 * commands. Success gives status 0, and any error is logged through SanitizeError with status 1.
 */
#include "quorva/cmd/private_connections/private_connections.h"

#include "platform/cli/args.h"
#include "quorva/cmd/private_connections/verbs.h"
#include "quorva/errors/sanitize.h"
#include "quorva/logging/logger.h"
#include "quorva/util/group_help.h"

namespace quorva::cmd::private_connections {

platform::cli::RunResult Finish(const std::expected<void, Error>& done) {
  if (done) return 0;
  logging::Log.Error(SanitizeError(done.error()));
  return 1;
}

std::unique_ptr<platform::cli::Command> NewPrivateConnectionsCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("private-connections");
  cmd->shortText = "Manage Private Connection(s)";
  cmd->longText = "Commands to describe, list, and update Private Connections";
  // Alone, or with a word that names no command, the group shows its help and fails.
  cmd->run = util::GroupHelpHandler();
  // Any words are accepted, so an unknown command name reaches the help handler rather than
  // raising an argument error.
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewListCmd());
  cmd->Add(NewUpdateCmd());
  return cmd;
}

}  // namespace quorva::cmd::private_connections
