#pragma once
// The --filter functions of volume listings, over the shared filtering of util/filter_out. Each
// variable of the expression binds the record's field of exactly that name (an absent optional field
// binds null); a name the record lacks binds nothing, so evaluating it stops the process with status 1.

#include <string>
#include <vector>

#include "models/volume.h"
#include "platform/expr/expression.h"
#include "quorva/util/filter_check.h"
#include "quorva/volumes/volumes.h"

namespace quorva::volumes {

// The references to keep, in their order: filtered only when there is a filter and every name it
// uses is a reference field; otherwise all of them, null entries included. Filtering passes null
// entries over.
VolumeRefs FilterOutVolumeRefs(VolumeRefs refs, const util::FilterData& fData);

// The volumes to keep, in their order; all of them without a filter.
std::vector<models::Volume> FilterOutVolumes(std::vector<models::Volume> volumes,
                                             const util::FilterData& fData);

// The entry of one variable name for one reference or volume.
void addVolumeRefFilterParameter(platform::expr::Parameters& params, const std::string& name,
                                 models::VolumeReference ref);
void addVolumeFilterParameter(platform::expr::Parameters& params, const std::string& name,
                              models::Volume volume);

}  // namespace quorva::volumes
