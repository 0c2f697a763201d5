// `compute volume-groups list`: the groups of the cloud instance in a table.

#include "platform/cli/args.h"
#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/records.h"
#include "quorva/cmd/vgroups/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/renderer/render.h"
#include "quorva/vgroups/volume_groups.h"

namespace quorva::cmd::vgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Ignores its arguments. The status is 1 when either the service read or the table rendering
// fails.
RunResult list(Command&, const std::vector<std::string>&) {
  const std::string cloudID = groupCommandCloudID("running volume-groups list");
  auto groups = quorva::vgroups::Service->List(cloudID);
  if (!groups) {
    Log.Error(msgs::GetErrorWhileDoingList("list", kObjType, groups.error()));
    return 1;
  }
  std::vector<VolumeGroupList> rows;
  rows.reserve(groups->size());
  // One row per group, in the order the service returned them. A missing name or ID becomes an
  // empty cell.
  for (const auto& group : *groups) rows.push_back(loadVolumeGroupList(group));
  // An empty list of groups still goes to Render, so the output for zero groups is whatever Render
  // writes for an empty list.
  if (auto shown = util::renderer::Render(rows, "table"); !shown) {
    Log.Errorf("error formatting groups: %v", shown.error());
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = "List volume groups";
  cmd->longText = "List volume groups";
  // Extra words are ignored.
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->run = list;
  return cmd;
}

}  // namespace quorva::cmd::vgroups
