#pragma once
// The --filter function of event listings, over the shared filtering of util/filter_out.

#include <vector>

#include "models/event.h"
#include "quorva/util/filter_check.h"

namespace quorva::events {

// The events to keep, in their order; all of them without a filter. A variable names a field of
// the event or, failing that, of its user (null for an event without a user).
std::vector<models::Event> FilterOutEvents(std::vector<models::Event> events, const util::FilterData& fData);

}  // namespace quorva::events
