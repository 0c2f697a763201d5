#pragma once
// A signed-in user with the cloud instance ci-1 (region us-east1) configured, the images the fake
// service knows in it and the stock images it offers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "signed_in.h"

namespace images_e2e {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

inline const std::string kImages = "/quorva/v1/cloud-instances/ci-1/images";
inline const std::string kStock = "/quorva/v1/cloud-instances/ci-1/stock-images";

// An image in full as the service answers it.
inline nlohmann::json FullImage(const std::string& id, const std::string& name, double size,
                                const std::string& imageType = "captured") {
  return {
      {"imageID", id},
      {"name", name},
      {"size", size},
      {"state", "active"},
      {"storageType", "tier1"},
      {"storagePool", "pool-1"},
      {"creationDate", "2024-05-01T10:00:00Z"},
      {"lastUpdateDate", "2024-05-02T10:00:00Z"},
      {"specifications", {{"imageType", imageType}, {"operatingSystem", "orvix"}, {"architecture", "ppc64"}}},
      {"volumes", {{{"bootable", true}, {"name", "boot"}, {"size", 20}, {"volumeID", "v-1"}}}}};
}

class Images : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }

  // The references of a listing and, for each, its full image under its ID.
  void Known(const std::string& base, const std::vector<nlohmann::json>& images) {
    nlohmann::json refs = nlohmann::json::array();
    for (const auto& i : images) {
      refs.push_back({{"imageID", i["imageID"]},
                      {"name", i["name"]},
                      {"state", i["state"]},
                      {"href", "/i"},
                      {"specifications", i["specifications"]}});
      fake.On("GET", base + "/" + i["imageID"].get<std::string>(), {200, i.dump()});
    }
    fake.On("GET", base, {200, nlohmann::json({{"images", refs}}).dump()});
  }

  // The account's cloud instances (ci-1 in region us-east1) and the broker's storage types of the
  // region, which the import reads.
  void Region(const nlohmann::json& types) {
    fake.On("GET", "/quorva/v1/tenants/t-1",
            {200, R"({"cloudInstances":[{"cloudInstanceID":"ci-1","name":"one","region":"us-east1"}]})"});
    fake.On("GET", "/broker/v1/storage-types", {200, nlohmann::json({{"us-east", types}}).dump()});
  }

  // The requests that reached the image paths.
  std::vector<std::string> ImageTargets() const {
    std::vector<std::string> out;
    for (const auto& t : Targets()) {
      if (t.find("/images") != std::string::npos || t.find("/stock-images") != std::string::npos)
        out.push_back(t);
    }
    return out;
  }
};

}  // namespace images_e2e
