#pragma once
// The --filter functions of VM-instance listings, over the shared filtering of util/filter_out.
// Every field of the record can be bound by its name; an absent optional field binds null.

#include <vector>

#include "models/v_vm_instance.h"
#include "quorva/instances/instances.h"
#include "quorva/util/filter_check.h"

namespace quorva::instances {

// The references to keep, in their order: filtered only when there is a filter and every name it
// uses is a reference field; otherwise all of them. Null references are passed over when filtering.
InstanceRefs FilterOutInstanceRefs(InstanceRefs refs, const util::FilterData& fData);

// The instances to keep, in their order; all of them without a filter.
std::vector<models::VVMInstance> FilterOutInstances(std::vector<models::VVMInstance> instances,
                                                    const util::FilterData& fData);

}  // namespace quorva::instances
