// `compute storage-migration describe [migrationID]`: one job. Without --format, a summary (YAML)
// and a table of its volumes under headings on standard error; with --format, the job as the
// service answers it.

#include "platform/cli/args.h"
#include "platform/cli/execute.h"
#include "quorva/cmd/storagemigration/records.h"
#include "quorva/cmd/storagemigration/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/storagemigration/storage_migration.h"
#include "quorva/util/completion/storage_migrations.h"
#include "quorva/util/output_format.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::storagemigration {

using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Checks the YAML format, fetches the job, and then either renders it in the requested format or
// prints a summary and a volume table.
std::expected<void, Error> describe(const std::string& migrationID) {
  const std::string cloudID = config::Config().MustGetCloudID();
  // Checked even when --format is given, and before the request is made.
  if (auto known = util::renderer::CheckFormat("yaml"); !known) return known;
  auto job = quorva::storagemigration::Service->Get(cloudID, migrationID);
  if (!job) return std::unexpected(std::move(job.error()));
  // An empty result selects the summary view; any other value renders the raw job in that format.
  const std::string format = util::GetFormat("");
  if (!format.empty()) return util::renderer::Render(*job, format);

  // The headings go to standard error, apart from the rendered records.
  const auto err = platform::cli::StdStreams().err;
  err({"Migration Job Details:\n"});
  if (auto r = util::renderer::Render(StorageMigrationDescribe::From(*job), "yaml"); !r) return r;
  // With no volume details, or an empty list, only the summary is shown and the call succeeds.
  if (!job->VolumeDetails || job->VolumeDetails->empty()) return {};
  err({"\nVolume Migrations:\n"});
  std::vector<VolumeMigrationDetail> rows;
  // A null entry becomes a row built from a default volume detail rather than being skipped.
  for (const auto& volume : *job->VolumeDetails) {
    rows.push_back(VolumeMigrationDetail::From(volume.value_or(models::StorageMigrationVolumeDetail{})));
  }
  return util::renderer::Render(rows, "table");
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe [migrationID]");
  cmd->shortText = "Describe a storage migration job";
  cmd->longText =
      "Display detailed information about a specific storage migration job. \nThis includes the job's "
      "overall "
      "status, when it was created and started, \nand detailed progress for each individual volume being "
      "migrated.";
  cmd->example =
      "  # Describe a job using its ID\n  quorva compute storage-migration describe migration-id-123\n\n  # "
      "Get "
      "detailed output in YAML format\n  quorva compute storage-migration describe migration-id-123 --format "
      "yaml";
  // Exactly one argument, the job ID, with completion from the existing migrations.
  cmd->args = platform::cli::ExactArgs(1);
  cmd->validArgsFunction = util::completion::ValidArgsStorageMigrations;
  cmd->run = [](Command&, const std::vector<std::string>& args) -> RunResult {
    return Outcome(describe(args[0]));
  };
  return cmd;
}

}  // namespace quorva::cmd::storagemigration
