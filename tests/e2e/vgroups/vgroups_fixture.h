#pragma once
// A signed-in user with the cloud instance ci-1 configured, and the volume groups the fake service
// knows in it.

#include <string>
#include <vector>

#include "signed_in.h"

namespace vgroups_e2e {

inline const std::string kGroups = "/quorva/v1/cloud-instances/ci-1/volume-groups";

// A group in full as the service answers it.
inline nlohmann::json FullGroup(const std::string& id, const std::string& name) {
  return {{"id", id},
          {"volumeGroupName", name},
          {"availabilityZone", "zone-a"},
          {"cloudInstanceID", "ci-1"},
          {"createdAt", "2026-01-02T03:04:05.000Z"},
          {"description", "nightly"},
          {"groupSnapshotID", "snap-9"},
          {"groupType", "replication"},
          {"replicationStatus", "enabled"},
          {"sourceGroupID", "src-1"},
          {"status", "available"},
          {"volumeTypes", {"tier1", "tier3"}},
          {"volumes", {"v-1", "v-2"}}};
}

class VolumeGroups : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }

  // Each group readable under its ID.
  void Known(const std::vector<nlohmann::json>& groups) {
    for (const auto& g : groups) fake.On("GET", kGroups + "/" + g["id"].get<std::string>(), {200, g.dump()});
  }

  // The method and target of each request received, in order.
  std::vector<std::string> Targets() const {
    std::vector<std::string> out;
    for (const auto& r : fake.Requests()) out.push_back(r.method + " " + r.target);
    return out;
  }

  // The body of the last request, parsed (null and a missing key stay apart).
  nlohmann::json LastBody() const { return nlohmann::json::parse(fake.LastRequest().body); }
};

}  // namespace vgroups_e2e
