#pragma once
// The --filter functions of network listings, over the shared filtering of util/filter_out.

#include <vector>

#include "models/network.h"
#include "models/network_reference.h"
#include "quorva/util/filter_check.h"

namespace quorva::networks {

// The references to keep, in their order: filtered only when there is a filter and every name it
// uses is a reference field; otherwise all of them.
std::vector<models::NetworkReference> FilterOutNetworkRefs(std::vector<models::NetworkReference> refs,
                                                           const util::FilterData& fData);

// The networks to keep, in their order; all of them without a filter.
std::vector<models::Network> FilterOutNetworks(std::vector<models::Network> networks,
                                               const util::FilterData& fData);

}  // namespace quorva::networks
