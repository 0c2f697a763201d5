#include "quorva/events/filters.h"

#include "quorva/logging/logger.h"
#include "quorva/util/filter_out.h"

namespace quorva::events {

namespace {

using logging::Log;
using platform::values::RecordType;
using platform::values::Value;

// The event's fields, then those of its user that the event does not have (null without a user).
Value Bindable(const models::Event& event) {
  static const std::shared_ptr<const RecordType> type = [] {
    auto t = std::make_shared<RecordType>(*models::Event{}.ToValue().AsRecord().type);
    t->name = "events.filterEvent";
    for (const auto& f : models::EventUser{}.ToValue().AsRecord().type->fields) {
      if (!t->IndexOf(f.name)) t->fields.push_back(f);
    }
    return std::shared_ptr<const RecordType>(std::move(t));
  }();
  std::vector<Value> values = event.ToValue().AsRecord().values;
  const Value user = event.User ? event.User->ToValue() : Value();
  while (values.size() < type->fields.size()) {
    const Value* field = user.Field(type->fields[values.size()].name);
    values.push_back(field ? *field : Value());
  }
  return Value::MakeRecord(type, std::move(values));
}

}  // namespace

std::vector<models::Event> FilterOutEvents(const std::vector<models::Event>& events, const util::FilterData& fData) {
  Log.Debugf("FilterOutEvents fData=%#v", fData);
  if (fData.Filter.empty()) {
    Log.Debug("No filter, we can keep all");
    return events;
  }
  std::vector<Value> values;
  values.reserve(events.size());
  for (const auto& e : events) values.push_back(Bindable(e));
  const std::vector<bool> keep = util::KeepRecords(
      values, fData, {"", "err=%v result=%t type(result)=%T", "This object matches the criteria, we can keep it"});
  std::vector<models::Event> kept;
  for (size_t i = 0; i < events.size(); ++i) {
    if (keep[i]) kept.push_back(events[i]);
  }
  return kept;
}

}  // namespace quorva::events
