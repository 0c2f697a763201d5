// `compute storage-migration retry [migrationID]`: retries the volumes that failed. It carries no
// long help and no example.

#include "quorva/cmd/storagemigration/verbs.h"

namespace quorva::cmd::storagemigration {

std::unique_ptr<platform::cli::Command> NewRetryCmd() {
  return NewActionCmd({"retry", "Retry failed volumes in a storage migration job", "", ""});
}

}  // namespace quorva::cmd::storagemigration
