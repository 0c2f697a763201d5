// `compute storage-migration resume [migrationID]`.

#include "quorva/cmd/storagemigration/verbs.h"

namespace quorva::cmd::storagemigration {

// "resume" names the command and is the action word sent to the service.
std::unique_ptr<platform::cli::Command> NewResumeCmd() {
  return NewActionCmd({"resume", "Resume a storage migration job", "Resume a paused storage migration job.",
                       "  quorva compute storage-migration resume migration-id-123"});
}

}  // namespace quorva::cmd::storagemigration
