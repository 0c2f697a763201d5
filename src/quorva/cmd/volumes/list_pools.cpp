// `compute volumes list-pools` (alias `spools`): the storage pools of the cloud instance, one row per
// pool with its storage types merged.

#include "platform/cli/args.h"
#include "quorva/cmd/volumes/pools.h"
#include "quorva/cmd/volumes/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/util/exit.h"
#include "quorva/util/renderer/render.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::volumes {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

void displayPools(const std::vector<std::optional<models::StoragePoolCapacity>>& pools) {
  if (auto shown = util::renderer::Render(aggregatePools(pools), "table"); !shown) {
    Log.Errorf("error formatting spools: %v", shown.error());
    util::Exit(1);
  }
}

RunResult listPools(Command&, const std::vector<std::string>&) {
  Log.Debug("spools");
  const std::string cloudID = config::Config().MustGetCloudID();
  auto pools = quorva::volumes::Service->Spools(cloudID);
  if (!pools) {
    Log.Error(pools.error());
    return 1;
  }
  displayPools(*pools);
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewListPoolsCmd() {
  auto cmd = std::make_unique<Command>("list-pools");
  cmd->aliases = {"spools"};
  cmd->shortText = "List Volume Pools";
  cmd->longText = "List volume pools";
  // Positional words are ignored.
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->run = listPools;
  return cmd;
}

}  // namespace quorva::cmd::volumes
