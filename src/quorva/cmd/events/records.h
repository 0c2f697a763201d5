#pragma once
// The output records of the `compute events` commands. A value that an event lacks (its user
// included) shows as the field's empty form.

#include <cstdint>
#include <string>

#include "models/event.h"
#include "platform/payload/any.h"
#include "platform/values/value.h"

namespace quorva::cmd::events {

// The user who caused an event; YAML names the e-mail "mail", JSON "email".
struct eventUser {
  std::string Email;
  std::string Name;
  std::string UserID;

  platform::values::Value ToValue() const;
};

// One event in full: describe and list --long. The cloud instance never shows in tables.
struct Event {
  std::string EventID;
  std::string Action;
  std::string Resource;
  eventUser User;
  std::string Time;  // RFC 3339 with milliseconds, in the offset the service sent
  std::int64_t Timestamp = 0;
  std::string Message;
  platform::payload::Any Metadata;
  std::string CloudID;

  platform::values::Value ToValue() const;
};

// One event in brief: list.
struct EventShort {
  std::string EventID;
  std::string Action;
  std::string Resource;
  std::string Time;

  platform::values::Value ToValue() const;
};

Event loadEvent(const models::Event& payload, const std::string& cloudID);
EventShort loadEventShort(const models::Event& payload);

}  // namespace quorva::cmd::events
