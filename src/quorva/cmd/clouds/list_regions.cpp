// `compute clouds list-regions`: the regions in which cloud instances can be created.

#include "platform/cli/args.h"
#include "quorva/clouds/clouds.h"
#include "quorva/cmd/clouds/records.h"
#include "quorva/cmd/clouds/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/errors/sanitize.h"
#include "quorva/logging/logger.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::clouds {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

RunResult listRegions(Command&, const std::vector<std::string>&) {
  // Regions are requested through the configured cloud instance.
  const std::string cloudID = config::Config().MustGetCloudID();
  auto regions = quorva::clouds::Service->GetRegions(cloudID);
  if (!regions) {
    Log.Error(SanitizeError(regions.error()));
    return 1;
  }
  std::vector<CloudRegion> rows;
  for (const auto& r : *regions) {
    if (!r || !r->Region) continue;
    rows.push_back({*r->Region, r->Location.value_or("???"), r->SupportedByPlan.value_or(false)});
  }
  // Rows keep the service's order; the renderer's error logging is switched on, and the status is
  // 0 when rendering succeeds, else 1.
  return util::renderer::Render(rows, "table", {.LogError = true}) ? 0 : 1;
}

}  // namespace

std::unique_ptr<Command> NewListRegionsCmd() {
  auto cmd = std::make_unique<Command>("list-regions");
  cmd->shortText = "List available cloud instance regions.";
  cmd->longText =
      "List all regions available for cloud instances.\n"
      "At present this command lists all regions in which ZELT supports\n"
      "cloud instances.  However, the details of your plan limits which\n"
      "regions you may create cloud instances in.  Contact sales for\n"
      "details on which regions are available for your plan.";
  // Extra arguments pass the argument check; listRegions never reads them.
  cmd->args = platform::cli::ArbitraryArgs();
  // listRegions already has the run signature, so no lambda is needed.
  cmd->run = listRegions;
  return cmd;
}

}  // namespace quorva::cmd::clouds
