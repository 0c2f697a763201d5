/*
 * Gives the event records their output schemas and builds them from service payloads. Each ToValue
 * builds its schema once, in a function-local static, naming every field per format (yaml, json,
 * csv, table), and then makes a Value from the record. loadEvent and loadEventShort turn the
 * payload's optional fields into plain values that are empty or zero when absent, so renderers
 * never see a missing field.
 */
#include "quorva/cmd/events/records.h"

#include "platform/values/schema.h"

namespace quorva::cmd::events {

namespace {

using platform::values::RecordSchema;

// An absent text becomes "".
std::string TextOf(const std::optional<std::string>& v) {
  return v.value_or("");
}
// An absent date becomes "". A present one is given in its String() form.
std::string TextOf(const std::optional<platform::payload::DateTime>& v) {
  return v ? v->String() : "";
}

}  // namespace

platform::values::Value eventUser::ToValue() const {
  // The schema is a function-local static, so it is built on the first call, and C++ makes that
  // first initialization happen only once even across threads.
  static const auto schema =
      RecordSchema<eventUser>("events.eventUser")
          .Field("Email", &eventUser::Email, R"(yaml:"mail" json:"email" csv:"email" table:"Email")")
          .Field("Name", &eventUser::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("UserID", &eventUser::UserID, R"(yaml:"userID" json:"userID" csv:"userID" table:"UserID")");
  return schema.Make(*this);
}

platform::values::Value Event::ToValue() const {
  static const auto schema =
      RecordSchema<Event>("events.Event")
          .Field("EventID", &Event::EventID,
                 R"(yaml:"eventID" json:"eventID" csv:"event_id" table:"EventID")")
          .Field("Action", &Event::Action, R"(yaml:"action" json:"action" csv:"action" table:"Action")")
          .Field("Resource", &Event::Resource,
                 R"(yaml:"resource" json:"resource" csv:"resource" table:"Resource")")
          .Field("User", &Event::User,
                 R"(yaml:"user" json:"user" csv:"user{email name userid}" table:"User{Email Name UserID}")")
          .Field("Time", &Event::Time, R"(yaml:"time" json:"time" csv:"time" table:"Time")")
          .Field("Timestamp", &Event::Timestamp,
                 R"(yaml:"timestamp" json:"timestamp" csv:"timestamp" table:"TimeStamp")")
          .Field("Message", &Event::Message, R"(yaml:"message" json:"message" csv:"message" table:"Message")")
          .Field("Metadata", &Event::Metadata,
                 R"(yaml:"metadata" json:"metadata" csv:"metadata" table:"Metadata")")
          .Field("CloudID", &Event::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")");
  return schema.Make(*this);
}

platform::values::Value EventShort::ToValue() const {
  static const auto schema =
      RecordSchema<EventShort>("events.EventShort")
          .Field("EventID", &EventShort::EventID,
                 R"(yaml:"eventID" json:"eventID" csv:"event_id" table:"EventID")")
          .Field("Action", &EventShort::Action, R"(yaml:"action" json:"action" csv:"action" table:"Action")")
          .Field("Resource", &EventShort::Resource,
                 R"(yaml:"resource" json:"resource" csv:"resource" table:"Resource")")
          .Field("Time", &EventShort::Time, R"(yaml:"time" json:"time" csv:"time" table:"Time")");
  return schema.Make(*this);
}

Event loadEvent(const models::Event& payload, const std::string& cloudID) {
  Event e;
  e.EventID = TextOf(payload.EventID);
  e.Action = TextOf(payload.Action);
  e.Resource = TextOf(payload.Resource);
  // Without a payload user, e.User keeps three empty strings. Email and Name are assigned
  // directly, while UserID goes through TextOf.
  if (payload.User) e.User = {payload.User->Email, payload.User->Name, TextOf(payload.User->UserID)};
  e.Time = TextOf(payload.Time);
  // A missing Timestamp shows as 0, not as an empty field.
  e.Timestamp = payload.Timestamp.value_or(0);
  e.Message = TextOf(payload.Message);
  e.Metadata = payload.Metadata;
  e.CloudID = cloudID;
  return e;
}

EventShort loadEventShort(const models::Event& payload) {
  // The brief form keeps only the four fields that the plain list shows, each empty when absent.
  return {TextOf(payload.EventID), TextOf(payload.Action), TextOf(payload.Resource), TextOf(payload.Time)};
}

}  // namespace quorva::cmd::events
