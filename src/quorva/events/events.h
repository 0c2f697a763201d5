#pragma once
// The events service: the journal of a cloud instance, each event an action done on a resource at
// a time, with its severity and, where known, the user who did it.

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "models/event.h"
#include "quorva/errors/error.h"

namespace quorva::events {

class Events {
 public:
  virtual ~Events() = default;

  // One event of the cloud instance; the service's error unchanged.
  virtual std::expected<models::Event, Error> Describe(const std::string& cloudID,
                                                       const std::string& eventID) = 0;
  // The events between since and to (RFC 3339 texts; an empty one leaves that end open), in the
  // service's order; null entries of the answer are left out.
  virtual std::expected<std::vector<models::Event>, Error> ListSinceTo(const std::string& cloudID,
                                                                       const std::string& since,
                                                                       const std::string& to) = 0;
  // Nothing when the event can be read, else the error of Describe.
  virtual std::expected<void, Error> Valid(const std::string& cloudID, const std::string& eventID) = 0;
};

// The process-wide events service, set by Init.
extern std::shared_ptr<Events> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::events
