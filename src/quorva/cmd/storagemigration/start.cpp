// `compute storage-migration start [migrationID]`: starts a job created without autostart.

#include "quorva/cmd/storagemigration/verbs.h"

namespace quorva::cmd::storagemigration {

std::unique_ptr<platform::cli::Command> NewStartCmd() {
  return NewActionCmd({"start", "Start a storage migration job",
                       "Start a storage migration job that was created with --autostart=false.",
                       "  quorva compute storage-migration start migration-id-123", false});
}

}  // namespace quorva::cmd::storagemigration
