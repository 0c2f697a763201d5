// `compute capacities list [--pool]`: the maximum allocation per storage type, or with --pool the
// capacities of each storage pool, in GB.

#include "quorva/capacity/capacity.h"
#include "quorva/cmd/capacity/records.h"
#include "quorva/cmd/capacity/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::capacity {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The rows of the entries that have a maximum allocation size, in the answer's order; absent
// entries are left out.
template <class Row, class Entries>
std::vector<Row> rowsOf(const Entries& entries) {
  std::vector<Row> rows;
  for (const auto& entry : entries) {
    if (!entry) continue;
    if (auto row = Row::From(*entry)) rows.push_back(std::move(*row));
  }
  return rows;
}

template <class Row, class Entries>
RunResult displayCapacities(const Entries& entries) {
  Log.Debug("displayCapacities");
  if (auto r = util::renderer::Render(rowsOf<Row>(entries), "table"); !r) {
    Log.Error(r.error());
    return 1;
  }
  return 0;
}

RunResult performStorageTypeCapacitiesRequest(const std::string& cloudID) {
  Log.Debugf("performStorageTypeCapacitiesRequest cloudID=%s", cloudID);
  auto types = quorva::capacity::Service->ListStorageType(cloudID);
  if (!types) {
    Log.Error(msgs::GetErrorWhileDoingList("list", "Capacities", types.error()));
    return 1;
  }
  if (types->empty()) return 0;
  return displayCapacities<CapacitiesType>(*types);
}

RunResult performStoragePoolCapacitiesRequest(const std::string& cloudID) {
  Log.Debugf("performStoragePoolCapacitiesRequest cloudID=%s", cloudID);
  auto pools = quorva::capacity::Service->ListStoragePool(cloudID);
  if (!pools) {
    Log.Error(msgs::GetErrorWhileDoingList("list", "Capacities for storage pools", pools.error()));
    return 1;
  }
  if (pools->empty()) return 0;
  return displayCapacities<CapacitiesStoragePool>(*pools);
}

RunResult list(Command& cmd, const std::vector<std::string>&, const Flag& poolFlag) {
  Log.Debug("list");
  const bool pool = poolFlag.Bool();
  // The plain configured value: without one, the empty ID is refused before anything is sent and
  // reported like any other failure.
  const std::string cloudID = userprefs::Prefs().GetCloudID();
  return pool ? performStoragePoolCapacitiesRequest(cloudID) : performStorageTypeCapacitiesRequest(cloudID);
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = Localize("QuorvaCapacityListShort", "List storage type capacities (GB)");
  cmd->longText =
      Localize("QuorvaCapacityListLong",
               "List storage type capacities (GB).\nWith --pool, list storage capacities (GB) for each "
               "storage pool.\nOutput format depends on --format option.");
  cmd->args = util::CheckNamedParams({});
  auto& poolFlag = cmd->Flags().Bool(
      "pool", "p", false, Localize("QuorvaPoolCapacity", "List storage capacities for each storage pool"));
  cmd->run = [&poolFlag](Command& c, const std::vector<std::string>& args) {
    return list(c, args, poolFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::capacity
