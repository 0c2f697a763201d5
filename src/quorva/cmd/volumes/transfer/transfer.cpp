/*
 * Builds the `transfer` group: run bare it uses the root group-help handler and accepts any
 * arguments. It holds the accept, create, delete, describe and list commands, each built by its
 * own file's constructor.
 */
#include "quorva/cmd/volumes/transfer/transfer.h"

#include "platform/cli/args.h"
#include "quorva/cmd/root/root.h"
#include "quorva/cmd/volumes/transfer/verbs.h"

namespace quorva::cmd::volumes::transfer {

std::unique_ptr<platform::cli::Command> NewTransferCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("transfer");
  cmd->shortText = "Volume Transfer Commands";
  cmd->longText = "Volume Transfer Commands";
  cmd->run = root::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->suggestionsMinimumDistance = 2;
  cmd->Add(NewAcceptCmd());
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewListCmd());
  return cmd;
}

}  // namespace quorva::cmd::volumes::transfer
