/*
 * Offers the storage-migration job IDs of the configured cloud instance as completion candidates.
 * The fetch runs only under WithCloudID, and a static CachedList in the provider keeps its
 * answers.
 */
#include "quorva/util/completion/storage_migrations.h"

namespace quorva::util::completion {

Fetch StorageMigrationsFetch(config::Configure& configure, storagemigration::StorageMigration& service) {
  return WithCloudID(configure,
                     [&service](const std::string& cloudID) -> std::optional<std::vector<Candidate>> {
                       auto jobs = service.List(cloudID);
                       if (!jobs) return std::nullopt;
                       std::vector<Candidate> ids;
                       for (const auto& job : *jobs) {
                         // Null job entries and jobs with an empty MigrationID are skipped, so the
                         // candidates hold only usable IDs, in the service's order.
                         if (job && !job->MigrationID.empty()) ids.push_back(job->MigrationID);
                       }
                       return ids;
                     });
}

platform::cli::Completions ValidArgsStorageMigrations(platform::cli::Command&,
                                                      const std::vector<std::string>&, std::string_view) {
  static CachedList list(StorageMigrationsFetch(config::Config(), *storagemigration::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion
