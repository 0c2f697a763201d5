#pragma once
// The output records of the `compute networks` commands and of their `ports` sub-group. A value
// that an answer lacks shows as the field's empty form.

#include <string>
#include <vector>

#include "models/network.h"
#include "models/network_port.h"
#include "models/network_reference.h"
#include "platform/values/value.h"

namespace quorva::cmd::networks {

// One address range, its start first (the payload writes its end first).
struct ipRange {
  std::string StartIP;
  std::string EndIP;

  platform::values::Value ToValue() const;
};

struct ipAddressMetrics {
  double Total = 0;
  double Used = 0;
  double Available = 0;
  double Utilization = 0;

  platform::values::Value ToValue() const;
};

// One network in full: describe, list --long, and the debug rendering of create and update.
struct Network {
  std::string NetworkID;
  std::string Name;
  std::string CloudID;
  double VLANID = 0;
  std::string CIDR;
  std::vector<ipRange> IPAddressRanges;
  std::string Gateway;
  std::vector<std::string> DNSServers;
  ipAddressMetrics IPAddressMetrics;

  platform::values::Value ToValue() const;
};

// One network reference: list.
struct NetworkQuick {
  std::string NetworkID;
  std::string Name;
  std::string CloudID;
  double VLANID = 0;

  platform::values::Value ToValue() const;
};

// One port: every command of `ports`.
struct NetworkPortsQuick {
  std::string PortID;
  std::string Description;
  std::string IPAddress;
  std::string MacAddress;
  std::string VvmInstanceID;
  std::string Status;

  platform::values::Value ToValue() const;
};

Network loadNetworkInstance(const models::Network& payload, const std::string& cloudID);
NetworkQuick loadNetworkQuick(const models::NetworkReference& ref, const std::string& cloudID);
NetworkPortsQuick loadNetworkPortsQuick(const models::NetworkPort& port);

}  // namespace quorva::cmd::networks
