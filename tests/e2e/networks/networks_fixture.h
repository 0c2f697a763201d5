#pragma once
// A signed-in user with the cloud instance ci-1 configured, and the networks the fake service
// knows in it.

#include <string>

#include "signed_in.h"

namespace networks_e2e {

inline const std::string kNets = "/quorva/v1/cloud-instances/ci-1/networks";

// A network in full as the service answers it.
inline nlohmann::json FullNetwork(const std::string& id, const std::string& name, double vlan,
                                  const std::string& cidr = "10.0.0.0/24") {
  return {{"networkID", id},
          {"name", name},
          {"vlanID", vlan},
          {"cidr", cidr},
          {"type", "vlan"},
          {"jumbo", false},
          {"gateway", "10.0.0.1"},
          {"dnsServers", {"9.9.9.9"}},
          {"ipAddressRanges", {{{"endingIPAddress", "10.0.0.20"}, {"startingIPAddress", "10.0.0.10"}}}},
          {"ipAddressMetrics", {{"available", 9}, {"total", 11}, {"used", 2}, {"utilization", 18.2}}}};
}

class Networks : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }

  // The references of the list and, for each, its full network under its ID.
  void Known(const std::vector<nlohmann::json>& networks) {
    nlohmann::json refs = nlohmann::json::array();
    for (const auto& n : networks) {
      refs.push_back({{"networkID", n["networkID"]},
                      {"name", n["name"]},
                      {"vlanID", n["vlanID"]},
                      {"type", n["type"]},
                      {"jumbo", false},
                      {"href", "/n"}});
      fake.On("GET", kNets + "/" + n["networkID"].get<std::string>(), {200, n.dump()});
    }
    fake.On("GET", kNets, {200, nlohmann::json({{"networks", refs}}).dump()});
  }
};

}  // namespace networks_e2e
