#pragma once
// Completion of storage-migration job IDs: the jobs of the configured cloud instance.

#include <string_view>
#include <vector>

#include "quorva/storagemigration/storage_migration.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// The non-empty migration IDs in the service's order; nothing without a configured cloud instance
// or when the list fails.
Fetch StorageMigrationsFetch(config::Configure& configure, storagemigration::StorageMigration& service);

// The provider over the process-wide configuration and storage-migration service.
platform::cli::Completions ValidArgsStorageMigrations(platform::cli::Command& cmd,
                                                      const std::vector<std::string>& args,
                                                      std::string_view toComplete);

}  // namespace quorva::util::completion
