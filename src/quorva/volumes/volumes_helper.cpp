/*
 * Implements the --filter functions for volume listings on top of util::FilterOut. It supplies the
 * debug texts FilterOut logs, and the per-name parameter builders that turn a reference or volume
 * into expression values.
 */
#include "quorva/volumes/volumes_helper.h"

#include "quorva/logging/logger.h"
#include "quorva/util/filter_out.h"

namespace quorva::volumes {

using logging::Log;

VolumeRefs FilterOutVolumeRefs(VolumeRefs refs, const util::FilterData& fData) {
  Log.Debug("FilterOutVolumeRefs");
  // References pass through unfiltered unless a filter exists and OnlyRefVar says it uses only
  // reference fields.
  if (fData.Filter.empty() || !fData.OnlyRefVar) return refs;
  return util::FilterOut(
      std::move(refs), fData,
      {"", "err=%v, result=%t type(result)=%T", "This reference matches the criteria, we can keep it"});
}

std::vector<models::Volume> FilterOutVolumes(std::vector<models::Volume> volumes,
                                             const util::FilterData& fData) {
  Log.Debug("FilterOutVolumes");
  // Volumes, unlike references, are filtered whenever any filter is given.
  if (fData.Filter.empty()) {
    Log.Debug("No filter, we can keep all");
    return volumes;
  }
  return util::FilterOut(
      std::move(volumes), fData,
      {"", "err=%v, result=%v type(result)=%T", "This object matches the criteria, we can keep it"});
}

void addVolumeRefFilterParameter(platform::expr::Parameters& params, const std::string& name,
                                 models::VolumeReference ref) {
  // The record is taken by value and converted whole through ToValue, then bound under name.
  util::AddFilterParameter(params, name, ref.ToValue());
}

void addVolumeFilterParameter(platform::expr::Parameters& params, const std::string& name,
                              models::Volume volume) {
  util::AddFilterParameter(params, name, volume.ToValue());
}

}  // namespace quorva::volumes
