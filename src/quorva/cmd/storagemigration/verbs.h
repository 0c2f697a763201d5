#pragma once
// The commands of the `compute storage-migration` group, one file each, and what they share.

#include <memory>
#include <string>

#include "platform/cli/command.h"
#include "quorva/errors/error.h"

namespace quorva::cmd::storagemigration {

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewStartCmd();
std::unique_ptr<platform::cli::Command> NewPauseCmd();
std::unique_ptr<platform::cli::Command> NewResumeCmd();
std::unique_ptr<platform::cli::Command> NewRetryCmd();
std::unique_ptr<platform::cli::Command> NewCancelCmd();
std::unique_ptr<platform::cli::Command> NewPathDataCmd();

// The texts of one job action command ("start [migrationID]" and its sisters).
struct ActionTexts {
  std::string action;  // the command's name, sent as the action word
  std::string shortText, longText, example;
  bool completes = true;  // whether the migration ID completes
};

// A command that sends its action word to the job named by its one argument and shows the answer
// (YAML by default).
std::unique_ptr<platform::cli::Command> NewActionCmd(const ActionTexts& texts);

// The outcome of a command that hands its failure back to the framework.
inline platform::cli::RunResult Outcome(const std::expected<void, Error>& done) {
  if (!done) return std::unexpected(platform::values::AsOwnText(done.error()));
  return 0;
}

}  // namespace quorva::cmd::storagemigration
