// `compute volume-groups relationship <group-id> [--secondary]`: the remote-copy relationships of
// a group.

#include "platform/cli/args.h"
#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/records.h"
#include "quorva/cmd/vgroups/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/replication/replication.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::vgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Reads the flag when the command runs and asks the replication service for the group's
// relationships. It turns each one into a RelationshipDetail row and renders the rows as YAML.
// Returns 0 only when rendering succeeds, and 1 on a refused format, a failed request or a failed
// render.
RunResult replicationRelationship(Command& cmd, const std::vector<std::string>& args,
                                  const Flag& secondaryFlag) {
  const std::string cloudID = groupCommandCloudID("running replicationRelationship");
  // args[0] relies on the ExactArgs(1) check set in NewRelationshipCmd.
  const std::string& group = args[0];
  const bool secondary = secondaryFlag.Bool();
  // The relationships are asked for by a POST: a format that cannot be written is refused first.
  const auto shownAs = util::renderer::Options{.OnError = [](const Error& err) {
    // The handler logs a fixed line and passes the same error back, so the renderer still sees the
    // failure.
    Log.Error("error formatting results");
    return err;
  }};
  if (!util::renderer::CheckFormat("yaml", shownAs)) return 1;
  auto answer = quorva::replication::Service->Relationship(cloudID, group, secondary);
  if (!answer) {
    Log.Error(msgs::GetErrorWhileDoing("relationship", group, kObjType, answer.error()));
    return 1;
  }
  std::vector<RelationshipDetail> rows;
  // A null list gives no rows, and a null entry is loaded from a default relationship, so each
  // entry of the answer yields exactly one row.
  if (answer->GroupRelationships) {
    for (const auto& rel : *answer->GroupRelationships) {
      rows.push_back(loadRelationshipDetail(rel.value_or(models::VolumeGroupRelationship{})));
    }
  }
  return util::renderer::Render(rows, "yaml", shownAs) ? 0 : 1;
}

}  // namespace

std::unique_ptr<Command> NewRelationshipCmd() {
  auto cmd = std::make_unique<Command>("relationship <group-id> [--secondary]");
  cmd->shortText = "show remote copy relationship";
  cmd->longText = "show remote copy relationship";
  cmd->args = platform::cli::ExactArgs(1);
  auto& secondaryFlag = cmd->Flags().Bool("secondary", "s", false, "show secondary status");
  cmd->run = [&secondaryFlag](Command& c, const std::vector<std::string>& args) {
    return replicationRelationship(c, args, secondaryFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::vgroups
