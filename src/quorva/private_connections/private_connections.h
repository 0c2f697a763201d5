#pragma once
// The private-connection service: the private connections of the configured cloud instance, one of
// them by name or ID, and its change (name, bandwidth, enabled or not).
//
// Every method takes the configured cloud instance and the access token in their "must" forms:
// without a cloud instance the process ends with status 1, without a usable token with status 2.
// A failed request comes back as the operation's own error, so that SanitizeError finds the
// service's explanation in it.

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "models/private_connection.h"
#include "models/private_connection_update.h"
#include "platform/values/value.h"
#include "quorva/errors/error.h"

namespace quorva::private_connections {

// One private connection as the commands show it (not the payload of the same name).
struct PrivateConnection {
  std::string ID;
  std::string Name;
  std::string TenantID;
  std::string Region;
  bool Enabled = false;
  std::string Bandwidth;
  std::string PrimaryState;    // empty when the connection is not enabled
  std::string SecondaryState;  // likewise

  platform::values::Value ToValue() const;
};

// The output record of a payload. A connection that is not enabled shows no states, whatever the
// service sent.
PrivateConnection cast(const models::PrivateConnection& payload);

class PrivateConnections {
 public:
  virtual ~PrivateConnections() = default;

  // The connection with that name or ID; the service resolves which.
  virtual std::expected<PrivateConnection, Error> Describe(const std::string& nameOrID) = 0;
  // Every connection, in the service's order; empty when there is none.
  virtual std::expected<std::vector<PrivateConnection>, Error> List() = 0;
  // Sends the body as it is and gives back the connection as the service answers it.
  virtual std::expected<PrivateConnection, Error> Update(const std::string& nameOrID,
                                                         const models::PrivateConnectionUpdate& body) = 0;
};

// The process-wide private-connection service, set by Init.
extern std::shared_ptr<PrivateConnections> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::private_connections
