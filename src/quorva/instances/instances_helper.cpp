/*
 * Narrows VM-instance listings by a user filter by handing the work to util::FilterOut. Each kind
 * of record gets its own filter parameter name, debug format and keep message. References are
 * filtered only when the filter applies to references alone, and full instances whenever a filter
 * is given.
 */
#include "quorva/instances/instances_helper.h"

#include "quorva/logging/logger.h"
#include "quorva/util/filter_out.h"

namespace quorva::instances {

using logging::Log;

InstanceRefs FilterOutInstanceRefs(InstanceRefs refs, const util::FilterData& fData) {
  Log.Debug("FilterOutInstanceRefs");
  // In both cases the vector goes back as received, moved out rather than copied.
  if (fData.Filter.empty() || !fData.OnlyRefVar) return refs;
  return util::FilterOut(std::move(refs), fData,
                         {"addInstanceRefFilterParameter", "err=%v, result=%t type(result)=%T",
                          "This reference matches the criteria, we can keep it"});
}

std::vector<models::VVMInstance> FilterOutInstances(std::vector<models::VVMInstance> instances,
                                                    const util::FilterData& fData) {
  Log.Debug("FilterOutInstances");
  if (fData.Filter.empty()) {
    Log.Debug("No filter, we can keep all");
    return instances;
  }
  return util::FilterOut(std::move(instances), fData,
                         {"addInstanceFilterParameter", "err=%v, result=%v type(result)=%T",
                          "This object matches the criteria, we can keep it"});
}

}  // namespace quorva::instances
