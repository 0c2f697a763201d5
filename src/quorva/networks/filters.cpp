/*
 * Narrows network listings for --filter by passing them to util::FilterOut, together with the
 * filter data and a set of three texts for that call. Both functions return their input unchanged
 * in the cases where no filtering applies.
 */
#include "quorva/networks/filters.h"

#include "quorva/logging/logger.h"
#include "quorva/util/filter_out.h"

namespace quorva::networks {

using logging::Log;

std::vector<models::NetworkReference> FilterOutNetworkRefs(std::vector<models::NetworkReference> refs,
                                                           const util::FilterData& fData) {
  Log.Debug("FilterOutNetworkRefs");
  // With no filter, or with a filter that names non-reference fields, the references are returned
  // as given.
  if (fData.Filter.empty() || !fData.OnlyRefVar) return refs;
  return util::FilterOut(std::move(refs), fData,
                         {"addNetworkFilterParameterRef", "err=%v, result=%t type(result)=%T",
                          "This reference matches the criteria, we can keep it"});
}

std::vector<models::Network> FilterOutNetworks(std::vector<models::Network> networks,
                                               const util::FilterData& fData) {
  Log.Debug("FilterOutNetworks");
  // An empty filter keeps every network; any other filter goes to FilterOut, whichever fields it
  // names.
  if (fData.Filter.empty()) {
    Log.Debug("No filter, we can keep all");
    return networks;
  }
  return util::FilterOut(
      std::move(networks), fData,
      {"", "err=%v, result=%v type(result)=%T", "This object matches the criteria, we can keep it"});
}

}  // namespace quorva::networks
