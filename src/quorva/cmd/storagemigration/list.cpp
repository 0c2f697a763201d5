// `compute storage-migration list`: the jobs of the cloud instance in a table, optionally only
// those whose status is exactly the one given. Unlike its sisters it reports its own failures.

#include "platform/cli/args.h"
#include "quorva/cmd/storagemigration/records.h"
#include "quorva/cmd/storagemigration/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/storagemigration/storage_migration.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::storagemigration {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

RunResult list(Command& cmd, const std::vector<std::string>&, const Flag& statusFlag) {
  const std::string cloudID = config::Config().MustGetCloudID();
  Log.Debug("running storage migration list");
  const auto options = util::renderer::LogErrorAs("error formatting jobs");
  if (!util::renderer::CheckFormat("table", options)) return 1;
  auto jobs = quorva::storagemigration::Service->List(cloudID);
  if (!jobs) {
    Log.Error(msgs::GetErrorWhileDoingList("list", "storage migration", jobs.error()));
    return 1;
  }
  const std::string& status = statusFlag.String();
  std::vector<StorageMigrationList> rows;
  for (const auto& job : *jobs) {
    // A null entry is a job the answer says nothing about: a row of empty cells.
    const models::StorageMigrationJob shown = job.value_or(models::StorageMigrationJob{});
    if (!status.empty() && shown.Status != status) continue;
    rows.push_back(StorageMigrationList::From(shown));
  }
  return util::renderer::Render(rows, "table", options) ? 0 : 1;
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = "List all storage migration jobs";
  cmd->longText =
      "List all storage migration jobs for the current cloud instance. \nThe list includes basic information "
      "like "
      "ID, name, status, and creation time. \nYou can filter the list by job status.";
  cmd->example =
      "  # List all jobs\n  quorva compute storage-migration list\n\n  # List only running jobs\n  quorva "
      "compute "
      "storage-migration list --status running\n\n  # List jobs in JSON format\n  quorva compute "
      "storage-migration "
      "list --format json";
  cmd->args = platform::cli::ArbitraryArgs();
  auto& statusFlag = cmd->Flags().String(
      "status", "", "", "Filter jobs by status (pending, running, paused, failed, completed)");
  cmd->run = [&statusFlag](Command& c, const std::vector<std::string>& args) {
    return list(c, args, statusFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::storagemigration
