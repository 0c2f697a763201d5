#include "quorva/cmd/storagemigration/storage_migration.h"

#include "quorva/cmd/storagemigration/verbs.h"

namespace quorva::cmd::storagemigration {

std::unique_ptr<platform::cli::Command> NewStorageMigrationCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("storage-migration");
  cmd->shortText = "Commands to manage storage migrations";
  cmd->longText =
      "Manage storage migration jobs for Vantor Systems Virtual Server instances. \nStorage migration allows "
      "you to "
      "move volumes between different storage tiers or flash systems. \nYou can migrate all volumes of a VVM "
      "instance or a single specific volume.";
  cmd->example =
      "  # List all storage migration jobs\n  quorva compute storage-migration list\n\n  # Describe a "
      "specific "
      "migration job\n  quorva compute storage-migration describe [migrationID]\n\n  # Create a new "
      "migration job "
      "for all volumes of a VVM instance\n  quorva compute storage-migration create --vvm-instance [vvmID] "
      "--target-name-suffix _migrated";
  // No handler of its own: alone, or with a word that is none of its commands, the framework prints
  // the help and the run ends with status 0.
  cmd->Add(NewCreateCmd());
  cmd->Add(NewListCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewStartCmd());
  cmd->Add(NewPauseCmd());
  cmd->Add(NewResumeCmd());
  cmd->Add(NewRetryCmd());
  cmd->Add(NewCancelCmd());
  cmd->Add(NewPathDataCmd());
  return cmd;
}

}  // namespace quorva::cmd::storagemigration
