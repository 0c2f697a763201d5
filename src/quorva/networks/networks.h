#pragma once
// The network service: the networks of a cloud instance and their ports. Every method takes the
// cloud instance first; a network (and a port) is passed unchanged into the path, so a network can
// be named by its name or its ID wherever the service accepts either.
//
// Network methods return the bearer-token failure as their error. Port methods end the process
// with status 2 when no token can be had. PortUpdate writes its body to standard error (and an empty
// line to standard output) before the request.

#include <expected>
#include <memory>
#include <string_view>
#include <vector>

#include "models/network.h"
#include "models/network_create.h"
#include "models/network_port.h"
#include "models/network_port_create.h"
#include "models/network_port_update.h"
#include "models/network_reference.h"
#include "models/network_update.h"
#include "quorva/errors/error.h"

namespace quorva::networks {

// The networks GetNetworks could read, in the order of their references, and one error per
// reference that could not be read.
struct NetworksRead {
  std::vector<models::Network> networks;
  std::vector<Error> errors;
};

class Networks {
 public:
  virtual ~Networks() = default;

  virtual std::expected<models::Network, Error> Create(std::string_view cloudID,
                                                       const models::NetworkCreate& body) = 0;
  virtual std::expected<void, Error> Delete(std::string_view cloudID, std::string_view network) = 0;
  virtual std::expected<models::Network, Error> Describe(std::string_view cloudID,
                                                         std::string_view network) = 0;
  // One read per reference, by its ID, side by side, kept in reference order; a failure goes on.
  virtual NetworksRead GetNetworks(std::string_view cloudID,
                                   const std::vector<models::NetworkReference>& refs) = 0;
  // The references in the service's order (null entries left out).
  virtual std::expected<std::vector<models::NetworkReference>, Error> List(std::string_view cloudID) = 0;
  virtual std::expected<models::NetworkPort, Error> PortCreate(std::string_view cloudID,
                                                               std::string_view network,
                                                               const models::NetworkPortCreate& body) = 0;
  virtual std::expected<void, Error> PortDelete(std::string_view cloudID, std::string_view network,
                                                std::string_view port) = 0;
  virtual std::expected<models::NetworkPort, Error> PortDescribe(std::string_view cloudID,
                                                                 std::string_view network,
                                                                 std::string_view port) = 0;
  // The ports in the service's order (null entries left out).
  virtual std::expected<std::vector<models::NetworkPort>, Error> PortList(std::string_view cloudID,
                                                                          std::string_view network) = 0;
  virtual std::expected<models::NetworkPort, Error> PortUpdate(std::string_view cloudID,
                                                               std::string_view network,
                                                               std::string_view port,
                                                               const models::NetworkPortUpdate& body) = 0;
  virtual std::expected<models::Network, Error> Update(std::string_view cloudID, std::string_view network,
                                                       const models::NetworkUpdate& body) = 0;
  // Nothing when the network can be read, else why not.
  virtual std::expected<void, Error> Valid(std::string_view cloudID, std::string_view network) = 0;
};

// The process-wide network service, set by Init.
extern std::shared_ptr<Networks> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::networks
