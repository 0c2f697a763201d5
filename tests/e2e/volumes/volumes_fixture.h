#pragma once
// A signed-in user of account t-1 with the cloud instance ci-1 (region us-east1) configured, the
// volumes the fake service knows in it, and the storage types of its region.

#include <string>
#include <vector>

#include "signed_in.h"

namespace volumes_e2e {

inline const std::string kCloud = "/quorva/v1/cloud-instances/ci-1";
inline const std::string kVols = kCloud + "/volumes";
inline const std::string kVolsV2 = "/quorva/v2/cloud-instances/ci-1/volumes";

// A volume in full as the service answers it.
inline nlohmann::json FullVolume(const std::string& id, const std::string& name, double size = 20,
                                 const std::string& diskType = "tier1") {
  return {{"volumeID", id},
          {"name", name},
          {"size", size},
          {"diskType", diskType},
          {"volumeType", "Tier1-Flash"},
          {"state", "available"},
          {"shareable", false},
          {"bootable", true},
          {"vvmInstanceIDs", {"vm-1", "vm-2"}},
          {"creationDate", "2024-05-01T08:30:00Z"},
          {"lastUpdateDate", "2024-05-02T09:00:00.5+02:00"},
          {"wwn", "600A"},
          {"volumePool", "Tier1-Flash-1"},
          {"replicationStatus", "not-capable"},
          {"mirroringState", "none"},
          {"auxVolumeName", "aux-" + name},
          {"masterVolumeName", "m-" + name},
          {"consistencyGroupName", "cg"},
          {"groupID", "g-1"}};
}

// The reference of a volume as a listing gives it.
inline nlohmann::json RefOf(const nlohmann::json& v) {
  nlohmann::json ref = v;
  for (const char* k : {"auxVolumeName", "masterVolumeName"}) ref.erase(k);
  ref["href"] = "/v/" + v["volumeID"].get<std::string>();
  return ref;
}

class Volumes : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }

  // The listing of the cloud instance and, for each volume, its full record under its ID.
  void Known(const std::vector<nlohmann::json>& volumes) {
    nlohmann::json refs = nlohmann::json::array();
    for (const auto& v : volumes) {
      refs.push_back(RefOf(v));
      fake.On("GET", kVols + "/" + v["volumeID"].get<std::string>(), {200, v.dump()});
    }
    fake.On("GET", kVols, {200, nlohmann::json({{"volumes", refs}}).dump()});
  }

  // The region of ci-1 and the broker's storage types: tier1 and tier3 active, ssd inactive.
  void RegionTypes() {
    fake.On("GET", "/quorva/v1/tenants/t-1",
            {200, R"({"cloudInstances":[{"cloudInstanceID":"ci-1","name":"one","region":"us-east1"}]})"});
    fake.On("GET", "/broker/v1/storage-types",
            {200, R"({"us-east":[{"type":"tier1","state":"active","default":true,"description":"t1"},)"
                  R"({"type":"ssd","state":"inactive","description":"s"},)"
                  R"({"type":"tier3","state":"active","description":"t3"}]})"});
  }

  // The bodies of the requests with that method, in order.
  std::vector<nlohmann::json> Bodies(const std::string& method) const {
    std::vector<nlohmann::json> out;
    for (const auto& r : fake.Requests()) {
      if (r.method == method) out.push_back(nlohmann::json::parse(r.body));
    }
    return out;
  }
};

}  // namespace volumes_e2e
