// `compute storage-migration cancel [migrationID]`.

#include "quorva/cmd/storagemigration/verbs.h"

namespace quorva::cmd::storagemigration {

// "cancel" both names the command and is the action word sent to the service; the other three
// strings are its help texts.
std::unique_ptr<platform::cli::Command> NewCancelCmd() {
  return NewActionCmd({"cancel", "Cancel a storage migration job",
                       "Cancel an active or pending storage migration job.",
                       "  quorva compute storage-migration cancel migration-id-123"});
}

}  // namespace quorva::cmd::storagemigration
