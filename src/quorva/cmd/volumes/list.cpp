// `compute volumes list [--instance <VM> [--affinity]] [--long] [--filter <expression>]`: the volumes
// of the cloud instance, those attached to a VM instance, or those in affinity with one; in brief or
// in full. References are filtered first, so that the long form reads in full only the volumes
// that pass.

#include "platform/cli/execute.h"
#include "quorva/cmd/volumes/common.h"
#include "quorva/cmd/volumes/records.h"
#include "quorva/cmd/volumes/verbs.h"
#include "quorva/instances/instances.h"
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
#include "quorva/volumes/volumes_helper.h"

namespace quorva::cmd::volumes {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;
using quorva::volumes::VolumeRefs;
using util::FilterData;

namespace {

// This is the whole-cloud listing: an empty VM instance and affinity false. A failed listing is
// returned unchanged; otherwise the references are filtered on their reference fields.
std::expected<VolumeRefs, Error> performGetAndFilterVolumeRefs(const std::string& cloudID,
                                                               const FilterData& fData) {
  Log.Debugf("performGetAndFilterVolumeRefs cloudID=%s, fData=%v", cloudID, fData);
  auto refs = quorva::volumes::Service->List(cloudID, "", false);
  if (!refs) return refs;
  return quorva::volumes::FilterOutVolumeRefs(std::move(*refs), fData);
}

std::expected<VolumeRefs, Error> performGetAndFilterAttachedVolumeRefs(const std::string& cloudID,
                                                                       const std::string& vmInstanceID,
                                                                       const FilterData& fData) {
  Log.Debugf("performGetAndFilterAttachedVolumeRefs cloudID=%s, vmInstanceID=%s, fData=%v", cloudID,
             vmInstanceID, fData);
  // The same listing narrowed to the VM instance with affinity false gives the volumes attached to
  // it.
  auto refs = quorva::volumes::Service->List(cloudID, vmInstanceID, false);
  if (!refs) return refs;
  return quorva::volumes::FilterOutVolumeRefs(std::move(*refs), fData);
}

std::expected<VolumeRefs, Error> performGetAndFilterVolumesWithInstanceAffinity(
    const std::string& cloudID, const std::string& vmInstanceID, const FilterData& fData) {
  Log.Debugf("performGetAndFilterVolumesWithInstanceAffinity cloudID=%s, vmInstanceID=%s, fData=%v", cloudID,
             vmInstanceID, fData);
  // affinity true selects the volumes in affinity with the VM instance rather than those attached
  // to it.
  auto refs = quorva::volumes::Service->List(cloudID, vmInstanceID, true);
  if (!refs) return refs;
  return quorva::volumes::FilterOutVolumeRefs(std::move(*refs), fData);
}

// The volumes read in full and filtered, with the errors of the reads that failed.
quorva::volumes::VolumesRead performGetAndFilterVolumes(const std::string& cloudID, const VolumeRefs& refs,
                                                        const FilterData& fData) {
  Log.Debugf("performGetAndFilterVolumes fData=%v", fData);
  // Each reference is read in full. Only the volumes that were read successfully are filtered
  // again, this time on the full object's fields.
  auto read = quorva::volumes::Service->GetVolumes(cloudID, refs);
  read.volumes = quorva::volumes::FilterOutVolumes(std::move(read.volumes), fData);
  return read;
}

std::expected<void, Error> displayVolumes(const std::string& cloudID,
                                          const std::vector<models::Volume>& volumes) {
  Log.Debug("displayVolumes");
  std::vector<Volume> rows;
  // Each model becomes a display row built with the cloud ID, and the rows are rendered with
  // "table" as the default format.
  for (const auto& v : volumes) rows.push_back(Volume::loadVolumeInstance(cloudID, v));
  return util::renderer::Render(rows, "table");
}

// The listing mode that --instance and --affinity choose: its action word for messages (empty for
// the whole cloud instance) and its listing.
struct Mode {
  // An empty action marks the whole-cloud mode. listingFailure and list's choice between error and
  // warning both depend on it.
  std::string action;
  std::expected<VolumeRefs, Error> refs;
};

Mode listRefs(const std::string& cloudID, const std::string& instance, bool affinity,
              const FilterData& fData) {
  // instance decides first, and affinity is only consulted when an instance is set. list has
  // already refused --affinity without --instance.
  if (instance.empty()) {
    Log.Debug("Listing Volumes available in a Cloud");
    return {"", performGetAndFilterVolumeRefs(cloudID, fData)};
  }
  if (affinity) {
    Log.Debug("Listing Volumes that have affinity to a VMInstance");
    return {"list Affinity Volume(s)",
            performGetAndFilterVolumesWithInstanceAffinity(cloudID, instance, fData)};
  }
  Log.Debug("Listing Volumes attached to a VMInstance");
  return {"list Attached Volume(s)", performGetAndFilterAttachedVolumeRefs(cloudID, instance, fData)};
}

// The failure of a listing mode with its cause.
msgs::OwnText listingFailure(const Mode& mode, const std::string& instance, const msgs::ErrArg& err) {
  // For example, a whole-cloud failure gives the list-error text. With instance "vm1" in attached
  // mode, the message is an error while doing "list Attached Volume(s)" on VM Instance vm1.
  if (mode.action.empty()) return msgs::GetErrorWhileDoingList("list", "Volumes", err);
  return msgs::GetErrorWhileDoing(mode.action, instance, "VM Instance", err);
}

// The flags of list, as the command defined them.
struct ListFlags {
  // These are references to the command's flags, read at run time.
  const Flag& details;
  const Flag& instance;
  const Flag& affinity;
  const Flag& filter;
};

RunResult list(const ListFlags& flags, Command& cmd) {
  auto cloudID = config::CommandCloudID("list");
  if (!cloudID) return 1;
  const bool details = flags.details.Bool();
  const std::string instance = flags.instance.String();
  const bool affinity = flags.affinity.Bool();
  const std::string filter = flags.filter.String();
  // --affinity without --instance is refused before any filter check or service call, and the help
  // is written to standard output.
  if (affinity && instance.empty()) {
    Log.Error(msgs::GetCannotGetList("volumes",
                                     msgs::GetNeedOptionIfOptionDefined("--affinity", "--instance") + "\n"));
    platform::cli::StdStreams().out(cmd.HelpString());
    return 1;
  }
  FilterData fData;
  if (!filter.empty()) {
    // The filter is checked against both the reference fields and the object fields. details is
    // passed along because only references are read without --long.
    fData = util::CheckFilter("Volume", filter, util::GetVolumeRefFieldNames(),
                              util::GetVolumeObjFieldNames(), details);
    // A filter that FilterAccepted refuses ends the command with status 1.
    if (!util::FilterAccepted(fData, details)) return 1;
  }
  if (!instance.empty()) {
    // The VM instance is checked before listing, so a wrong name fails with the validation error
    // rather than a listing error.
    if (auto valid = quorva::instances::Service->Valid(*cloudID, instance); !valid) {
      Log.Errorf("%v", valid.error());
      return 1;
    }
  }
  Mode mode = listRefs(*cloudID, instance, affinity, fData);
  if (!mode.refs) {
    // The failures of a VM instance's listings are warnings.
    const msgs::OwnText text = listingFailure(mode, instance, mode.refs.error());
    if (mode.action.empty()) {
      Log.Error(text);
    } else {
      Log.Warning(text);
    }
    // Both the error and the warning cases end with status 1.
    return 1;
  }
  if (!details) {
    // Without --long, the filtered references alone are shown, and no volume is read in full.
    if (auto shown = displayVolumeRefs<VolumeQuick>(*cloudID, *mode.refs); !shown) {
      Log.Errorf("%v", shown.error());
      return 1;
    }
    return 0;
  }
  // The long form reads every filtered reference in full and applies the filter a second time on
  // the object fields.
  auto read = performGetAndFilterVolumes(*cloudID, *mode.refs, fData);
  // Read failures are counted before a display error can be appended, so the count covers reads
  // only.
  const std::size_t readFailures = read.errors.size();
  auto shown = displayVolumes(*cloudID, read.volumes);
  if (!shown) read.errors.push_back(shown.error());
  // The volumes that were read are already displayed even when some reads failed; the command then
  // ends with status 1.
  if (read.errors.empty()) return 0;
  // When the display worked, the cause is the read count; for example, 2 failed reads give "2
  // Volume(s) could not be read". When the display failed, its own error is the cause. Every
  // collected error is then logged after the summary.
  const Error cause = shown ? Errorf("%d Volume(s) could not be read", readFailures) : shown.error();
  Log.Error(listingFailure(mode, instance, cause));
  for (const Error& err : read.errors) Log.Error(err);
  return 1;
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = Localize("QuorvaVolumeListhort", "List Volumes");
  cmd->longText =
      "List Volumes with details.\nWhen no --instance parameter is provided, list Volume(s) of Cloud "
      "Instance.\n\n"
      "When --instance parameter is provided, and if --affinity is not provided, list\nvolumes attached to a "
      "VM "
      "Instance.\n\nWhen --instance parameter is provided, and if --affinity is provided, list\nvolumes in "
      "affinity "
      "with a VM Instance.\n\nVolumes details are displayed with --long option.\n\nVolumes can be filtered "
      "out with "
      "--filter option.  Example filters include:\n  --filter Name=~'\"^g-\"' (e.g. all names that start "
      "with "
      "\"g-\")\n  --filter Name=='\"good-name\"' (e.g. all volumes with Name of \"good-name\")\n  --filter "
      "DiskType='\"ssd\"' (e.g. Volumes with StorageType \"ssd\")\n  --filter Shareable=='true' (note this "
      "is a "
      "boolean value field)\n  --filter \"Shareable==true\" (as above)\n  --filter \"Size>5\"\n\nThe "
      "--filter "
      "options are OR-ed together.\n\nOutput format depends on --format option.";
  // The empty parameter set means no positional arguments are declared.
  cmd->args = util::CheckNamedParams({});
  auto& flags = cmd->Flags();
  auto& details = flags.Bool("long", "l", false, msgs::GetLongHelp("Volume"));
  auto& instance = flags.String(
      "instance", "i", "",
      Localize("QuorvaVolumeListFromInstance",
               "Without -a option, VM Instance to see its attached volumes.\n With -a option, VM Instance to "
               "see its affinity volumes.\n (note that 'InstanceID' or 'InstanceName' can be used)"));
  auto& affinity =
      flags.Bool("affinity", "a", false,
                 Localize("QuorvaVolumeListInstanceAffinity",
                          "List volumes in affinity with a VM Instance (note that --instance must be set)"));
  auto& filter =
      flags.String("filter", "f", "",
                   msgs::GetSearchFilterHelp("Volume", msgs::Join(util::GetVolumeObjFieldNames(), " ")));
  const ListFlags given{details, instance, affinity, filter};
  // The flags are held by reference in given, and the positional arguments are not used.
  cmd->run = [given](Command& c, const std::vector<std::string>&) { return list(given, c); };
  return cmd;
}

}  // namespace quorva::cmd::volumes
