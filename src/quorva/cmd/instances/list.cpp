// `compute instances list [--long | --resource-usage] [--filter <expression>]`: the VM instances of
// the cloud instance, in brief, in full, or as their processor, memory and storage use. References
// are filtered first, so that the full views read only the instances that pass.

#include "quorva/client/api_error.h"
#include "quorva/client/read_each.h"
#include "quorva/cmd/instances/records.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/config/command_cloud.h"
#include "quorva/instances/instances.h"
#include "quorva/instances/instances_helper.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_filters.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/util/filter_check.h"
#include "quorva/util/filter_fields.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;
using quorva::instances::InstanceRefs;
using util::FilterData;

namespace {

std::expected<InstanceRefs, Error> performGetAndFilterInstancesRef(const std::string& cloudID,
                                                                   const FilterData& fData) {
  Log.Debugf("performGetAndFilterInstancesRef cloudID=%s, fData=%v", cloudID, fData);
  auto refs = quorva::instances::Service->List(cloudID);
  if (!refs) return refs;
  return quorva::instances::FilterOutInstanceRefs(std::move(*refs), fData);
}

// The instances read in full, with the errors of the reads that failed. The full-record filter
// applies to what was read also when some reads failed: the errors are reported besides.
quorva::instances::InstancesRead performGetAndFilterInstances(const std::string& cloudID,
                                                              const InstanceRefs& refs,
                                                              const FilterData& fData) {
  Log.Debugf("performGetAndFilterInstances fData=%v", fData);
  auto read = quorva::instances::Service->GetInstances(cloudID, refs);
  read.instances = quorva::instances::FilterOutInstances(std::move(read.instances), fData);
  return read;
}

std::expected<void, Error> displayInstancesRef(const std::string& cloudID, InstanceRefs refs) {
  return util::renderer::RenderRows(
      std::move(refs),
      [&cloudID](const models::VVMInstanceReference& ref) { return loadVVMInstanceQuick(cloudID, ref); },
      "table");
}

// Whether the service itself answered a read with a failure. Any other failure (no token to be had,
// the transport, memory) means that the read could not be made at all.
bool ServiceAnswered(const Error& err) {
  const auto* failure = err.As<client::APIFailure>();
  return failure &&
         (failure->err.As<platform::openapi::Result>() || failure->err.As<platform::openapi::APIError>());
}

// The volumes attached to each instance, read side by side; none for an instance whose volumes
// cannot be listed (a debug entry each). The reads that could not be made at all are counted in
// failures, the first failure kept.
std::vector<volumes::VolumeRefs> attachedVolumes(const std::string& cloudID,
                                                 const std::vector<models::VVMInstance>& instances,
                                                 std::optional<Error>& firstFailure, std::size_t& failures) {
  auto read = client::ReadEachInOrder<std::expected<volumes::VolumeRefs, Error>>(
      instances.size(), [&](std::size_t i) {
        const std::string id = instances[i].VvmInstanceID.value_or("");
        auto vols = quorva::volumes::Service->List(cloudID, id, false);
        if (!vols) Log.Debugf("Cannot get Volumes details for %v VM Instance: %v", id, vols.error().Text());
        return vols;
      });
  std::vector<volumes::VolumeRefs> out;
  out.reserve(read.size());
  for (auto& vols : read) {
    if (!vols && !ServiceAnswered(vols.error()) && failures++ == 0) firstFailure = std::move(vols.error());
    out.push_back(vols ? std::move(*vols) : volumes::VolumeRefs{});
  }
  return out;
}

// The rows of the instances, each made by load from the instance and its attached volumes. Volume
// reads that could not be made leave their rows without volumes, are said once after the rows, and
// set unreadVolumes.
template <class Row, class Load>
std::expected<void, Error> displayRows(const std::string& cloudID,
                                       const std::vector<models::VVMInstance>& instances, Load load,
                                       bool& unreadVolumes) {
  std::optional<Error> firstFailure;
  std::size_t failures = 0;
  auto volumes = attachedVolumes(cloudID, instances, firstFailure, failures);
  std::vector<Row> rows;
  rows.reserve(instances.size());
  for (std::size_t i = 0; i < instances.size(); ++i) rows.push_back(load(cloudID, instances[i], volumes[i]));
  auto shown = util::renderer::Render(rows, "table");
  if (firstFailure) {
    Log.Errorf("Cannot get Volumes details for %d VM Instance(s): %v", failures, *firstFailure);
    unreadVolumes = true;
  }
  return shown;
}

std::expected<void, Error> displayInstances(const std::string& cloudID,
                                            const std::vector<models::VVMInstance>& instances,
                                            bool& unreadVolumes) {
  Log.Debug("displayInstances");
  return displayRows<Instance>(cloudID, instances, loadVVMInstance, unreadVolumes);
}

std::expected<void, Error> displayInstancesUsage(const std::string& cloudID,
                                                 const std::vector<models::VVMInstance>& instances,
                                                 bool& unreadVolumes) {
  Log.Debug("displayInstancesUsage");
  return displayRows<InstanceResource>(cloudID, instances, loadVVMInstanceResources, unreadVolumes);
}

RunResult list(Command& cmd, const std::vector<std::string>&, const Flag& longFlag,
               const Flag& resourceUsageFlag, const Flag& filterFlag) {
  auto cloudID = config::CommandCloudID("list");
  if (!cloudID) return 1;
  const bool details = longFlag.Bool();
  const bool usage = resourceUsageFlag.Bool();
  const std::string filter = filterFlag.String();
  if (details && usage) {
    Log.Error(msgs::GetOptionMutuallyExclusive("--long", "--resource-usage"));
    return 1;
  }
  FilterData fData;
  if (!filter.empty()) {
    fData = util::CheckFilter("VMInstance", filter, util::GetVMInstanceRefFieldNames(),
                              util::GetVMInstanceObjFieldNames(), details);
    if (!util::FilterAccepted(fData, details)) return 1;
  }
  Log.Debugf("Listing %s of Cloud", "VM instances");
  auto refs = performGetAndFilterInstancesRef(*cloudID, fData);
  if (!refs) {
    Log.Error(msgs::GetErrorWhileDoingList("list", "VM Instances", refs.error()));
    return 1;
  }
  if (!details && !usage) {
    if (auto shown = displayInstancesRef(*cloudID, std::move(*refs)); !shown) {
      Log.Errorf("%v", shown.error());
      return 1;
    }
    return 0;
  }
  // The filter was checked against the reference fields without --long and has already been applied
  // to the references; it may name fields that full records lack, so only --long filters again.
  auto read = performGetAndFilterInstances(*cloudID, *refs, details ? fData : FilterData{});
  bool unreadVolumes = false;
  auto shown = usage ? displayInstancesUsage(*cloudID, read.instances, unreadVolumes)
                     : displayInstances(*cloudID, read.instances, unreadVolumes);
  if (!shown) read.errors.push_back(shown.error());
  if (!read.errors.empty()) {
    // The heading names the rendering failure, or else the first read that failed.
    Log.Error(
        msgs::GetErrorWhileDoingList("list", "VM Instances", shown ? read.errors.front() : shown.error()));
    for (const Error& err : read.errors) Log.Error(err);
    return 1;
  }
  return unreadVolumes ? 1 : 0;
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = Localize("QuorvaInstanceListhort", "List VM Instances");
  cmd->longText =
      Localize("QuorvaInstanceListLong",
               "List VM Instances of Cloud Instance.\n VM Instances details are displayed with --long "
               "option.\n VM Instances can be filtered out with --filter option.\n Output format depends "
               "on --format option.");
  cmd->args = util::CheckNamedParams({});
  auto& longFlag = cmd->Flags().Bool("long", "l", false, msgs::GetLongHelp("VM Instance"));
  auto& resourceUsageFlag =
      cmd->Flags().Bool("resource-usage", "r", false, "Display core and memory information");
  auto& filterFlag = cmd->Flags().String(
      "filter", "f", "",
      msgs::GetSearchFilterHelp("VM Instance", msgs::Join(util::GetVMInstanceObjFieldNames(), " ")));
  cmd->run = [&longFlag, &resourceUsageFlag, &filterFlag](Command& c, const std::vector<std::string>& args) {
    return list(c, args, longFlag, resourceUsageFlag, filterFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::instances
