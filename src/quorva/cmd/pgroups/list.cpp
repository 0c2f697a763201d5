// `compute pgroups list`: the cloud instance's placement groups in a table.

#include "platform/cli/args.h"
#include "quorva/cmd/pgroups/records.h"
#include "quorva/cmd/pgroups/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/pgroups/pgroups.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::pgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// The format is checked before the request, so an unknown --format fails without contacting the
// service. Each payload then goes through loadGroup, so members appear as server names.
RunResult list(Command&, const std::vector<std::string>&) {
  Log.Debug("list pgroups");
  const std::string cloudID = config::Config().MustGetCloudID();
  // CheckFormat and Render get the same options, so a format failure and a rendering failure are
  // both logged under one message.
  const auto options = util::renderer::LogErrorAs("error formatting pgroups");
  // "table" is only the default; the global --format may choose another format.
  if (!util::renderer::CheckFormat("table", options)) return 1;
  auto groups = quorva::pgroups::Service->List(cloudID);
  if (!groups) {
    Log.Errorf("error retrieving pgroups: %v", groups.error());
    return 1;
  }
  std::vector<PGroup> rows;
  // There is one row per group, in the service's order, and an empty list still goes to Render.
  rows.reserve(groups->size());
  for (const auto& group : *groups) rows.push_back(loadGroup(group));
  // Status 0 is returned only when rendering succeeds.
  return util::renderer::Render(rows, "table", options) ? 0 : 1;
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = "List Placement Groups";
  cmd->longText = "List Placement Groups int he Cloud Instance.\n\nOutput format depends on --format option.";
  // Words after it are accepted and not used.
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->run = list;
  return cmd;
}

}  // namespace quorva::cmd::pgroups
