#pragma once
// The VM instances and attached volumes the fake service knows, for the listing, describe, update,
// clone and state-action tests.

#include <string>
#include <vector>

#include "e2e/instances/instances_fixture.h"

namespace instances_e2e {

// A VM instance in full as the service answers it.
inline nlohmann::json FullInstance(const std::string& id, const std::string& name, double cores = 1,
                                   const std::string& status = "ACTIVE") {
  return {{"vvmInstanceID", id},
          {"serverName", name},
          {"status", status},
          {"sysType", "s922"},
          {"osType", "orvix"},
          {"processors", cores},
          {"procType", "shared"},
          {"memory", 8},
          {"imageID", "img-1"},
          {"pinPolicy", "none"},
          {"addresses", {{{"ip", "10.0.0.5"}, {"networkName", "net-a"}, {"networkID", "n-1"}}}},
          {"health", {{"status", "OK"}}}};
}

// A reference to an attached volume.
inline nlohmann::json VolumeRef(const std::string& id, const std::string& type, double size) {
  return {{"volumeID", id},     {"name", id + "-name"}, {"diskType", type},    {"size", size},
          {"shareable", false}, {"bootable", true},     {"bootVolume", false}, {"state", "in-use"}};
}

class KnownInstances : public Instances {
 protected:
  // The references of the list and, for each, its full record under its ID.
  void Known(const std::vector<nlohmann::json>& instances) {
    nlohmann::json refs = nlohmann::json::array();
    for (const auto& i : instances) {
      nlohmann::json ref = i;
      ref["href"] = "/i";
      refs.push_back(ref);
      fake.On("GET", kVMs + "/" + i["vvmInstanceID"].get<std::string>(), {200, i.dump()});
    }
    fake.On("GET", kVMs, {200, nlohmann::json({{"vvmInstances", refs}}).dump()});
  }

  // The volumes attached to an instance, as listed under the name or ID given.
  void Attached(const std::string& instance, const std::vector<nlohmann::json>& volumes) {
    fake.On("GET", kVMs + "/" + instance + "/volumes", {200, nlohmann::json({{"volumes", volumes}}).dump()});
  }

  // The bodies of the requests with this method, in order.
  std::vector<nlohmann::json> Bodies(const std::string& method) const {
    std::vector<nlohmann::json> out;
    for (const auto& r : fake.Requests()) {
      if (r.method == method) out.push_back(nlohmann::json::parse(r.body));
    }
    return out;
  }
};

}  // namespace instances_e2e
