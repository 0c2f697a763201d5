// `compute storage-migration pause [migrationID]`.

#include "quorva/cmd/storagemigration/verbs.h"

namespace quorva::cmd::storagemigration {

// "pause" names the command and is the action word sent to the service.
std::unique_ptr<platform::cli::Command> NewPauseCmd() {
  return NewActionCmd({"pause", "Pause a storage migration job",
                       "Pause an active storage migration job. The job can be resumed later.",
                       "  quorva compute storage-migration pause migration-id-123"});
}

}  // namespace quorva::cmd::storagemigration
