// `compute snapshots list`: the cloud instance's snapshots, or one VM instance's, in a table.

#include "platform/cli/args.h"
#include "quorva/cmd/snapshots/records.h"
#include "quorva/cmd/snapshots/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/snapshots/snapshots.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::snapshots {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Converts each snapshot with load, keeping the service's order, then renders the rows with table
// as the default format. Row must be a record Render accepts, here SnapshotQuick or SnapshotFull.
template <class Row>
std::expected<void, Error> renderRows(const std::vector<models::Snapshot>& snapshots,
                                      Row (*load)(const models::Snapshot&)) {
  std::vector<Row> rows;
  rows.reserve(snapshots.size());
  for (const auto& snapshot : snapshots) rows.push_back(load(snapshot));
  return util::renderer::Render(rows, "table");
}

// Words after `list` are ignored.
RunResult list(Command& cmd, const std::vector<std::string>&, const Flag& instanceFlag,
               const Flag& longFlag) {
  Log.Debug("snapshots list");
  const std::string cloudID = config::Config().MustGetCloudID();
  const std::string& instance = instanceFlag.String();
  // An empty --instance lists the snapshots of the whole cloud instance; any other value asks
  // ListVVM for that VM instance's snapshots only.
  auto snapshots = instance.empty() ? quorva::snapshots::Service->List(cloudID)
                                    : quorva::snapshots::Service->ListVVM(cloudID, instance);
  if (!snapshots) {
    Log.Errorf("error retrieving snapshots: %v", snapshots.error());
    return 1;
  }
  // --long builds SnapshotFull rows through loadSnapshot, which looks up the VM-instance name once
  // per snapshot; the short listing makes no such lookups.
  auto shown =
      longFlag.Bool() ? renderRows(*snapshots, &loadSnapshot) : renderRows(*snapshots, &SnapshotQuick::From);
  if (!shown) {
    Log.Errorf("error formatting snapshots: %v", shown.error());
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list [--long] [--instance=<InstanceID>]");
  cmd->shortText = "List Snapshots";
  cmd->longText = "List Snapshots";
  // Extra words are accepted and dropped, so `list foo` behaves exactly as `list`.
  cmd->args = platform::cli::ArbitraryArgs();
  auto& longFlag = cmd->Flags().Bool("long", "l", false, "show detailed report");
  auto& instanceFlag = cmd->Flags().String("instance", "i", "", "only instance snapshots");
  // The flags are captured by reference from cmd's flag set and are read only when the handler
  // runs.
  cmd->run = [&instanceFlag, &longFlag](Command& c, const std::vector<std::string>& args) {
    return list(c, args, instanceFlag, longFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::snapshots
