#include "quorva/events/filters.h"

#include "quorva/logging/logger.h"
#include "quorva/util/filter_out.h"

namespace quorva::events {

using logging::Log;

// A name the event lacks is looked up on its user (null while the event has none).
std::vector<models::Event> FilterOutEvents(std::vector<models::Event> events, const util::FilterData& fData) {
  Log.Debugf("FilterOutEvents fData=%#v", fData);
  if (fData.Filter.empty()) {
    Log.Debug("No filter, we can keep all");
    return events;
  }
  return util::FilterOut(
      std::move(events), fData,
      {"", "err=%v result=%t type(result)=%T", "This object matches the criteria, we can keep it", "User"});
}

}  // namespace quorva::events
