#pragma once
// A signed-in user with account t-1 and cloud instance ci-1 (region us-east1) configured, and the
// resources the fake service knows in it.

#include <string>
#include <vector>

#include "signed_in.h"

namespace instances_e2e {

inline const std::string kCloud = "/quorva/v1/cloud-instances/ci-1";
inline const std::string kVMs = kCloud + "/vvm-instances";
inline const std::string kTenant = "/quorva/v1/tenants/t-1";
inline const std::string kStorageTypes = "/broker/v1/storage-types";

class Instances : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
    fake.On("GET", kTenant,
            {200, R"({"cloudInstances":[{"cloudInstanceID":"ci-0","region":"eu-de1"},)"
                  R"({"cloudInstanceID":"ci-1","name":"one","region":"us-east1"}]})"});
    RegionTypes(R"([{"type":"tier1","state":"active","default":true},{"type":"tier3","state":"active"},)"
                R"({"type":"tier0","state":"inactive"}])");
  }

  // The storage types the broker lists for the region.
  void RegionTypes(const std::string& types) {
    fake.On("GET", kStorageTypes, {200, R"({"us-east1":)" + types + "}"});
  }
  // An image of the cloud instance; imageType "stock" makes it a stock image.
  void Image(const std::string& name, const std::string& imageType) {
    nlohmann::json image = {{"imageID", "id-" + name},
                            {"name", name},
                            {"state", "active"},
                            {"specifications", {{"imageType", imageType}}}};
    fake.On("GET", kCloud + "/images/" + name, {200, image.dump()});
  }
  void Network(const std::string& name) {
    fake.On("GET", kCloud + "/networks/" + name,
            {200, nlohmann::json({{"networkID", name}, {"name", name}}).dump()});
  }
  void Volume(const std::string& name, const std::string& diskType) {
    fake.On(
        "GET", kCloud + "/volumes/" + name,
        {200, nlohmann::json({{"volumeID", "v-" + name}, {"name", name}, {"diskType", diskType}}).dump()});
  }
  void Key(const std::string& name) {
    fake.On("GET", kTenant + "/sshkeys/" + name,
            {200, nlohmann::json({{"name", name}, {"sshKey", "ssh-rsa A"}}).dump()});
  }
  void PlacementGroup(const std::string& name, const std::string& id) {
    fake.On(
        "GET", kCloud + "/placement-groups/" + name,
        {200, nlohmann::json({{"id", id}, {"name", name}, {"policy", "affinity"}, {"members", {}}}).dump()});
  }
  // The answer to the creation.
  void Created(int status, const std::string& body) { fake.On("POST", kVMs, {status, body}); }

  // The image "img" (catalog) and the network "net", which most runs name.
  void Basics() {
    Image("img", "catalog");
    Network("net");
    Created(201, R"([{"pvmInstanceID":"x","vvmInstanceID":"vm-1","serverName":"vm"}])");
  }

  // `compute instances create vm` with the words given.
  quorva::testing::RunResult Create(const std::vector<std::string>& extra) const {
    std::vector<std::string> words = {"compute", "instances", "create", "vm"};
    words.insert(words.end(), extra.begin(), extra.end());
    return sb.Run(words);
  }

  // The body of the creation request, or null when none was sent.
  nlohmann::json SentBody() const {
    for (const auto& r : fake.Requests())
      if (r.method == "POST" && r.path == kVMs) return nlohmann::json::parse(r.body);
    return nullptr;
  }
  bool Posted() const { return !SentBody().is_null(); }
};

}  // namespace instances_e2e
