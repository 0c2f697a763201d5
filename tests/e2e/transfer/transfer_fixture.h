#pragma once
// `compute volumes transfer` through the binary: a signed-in user with the cloud instance ci-1
// configured, against the fake service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "signed_in.h"

namespace transfer_e2e {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

inline const std::string kTransfers = "/quorva/v1/cloud-instances/ci-1/volume-transfers";
inline const std::string kVolumes = "/quorva/v1/cloud-instances/ci-1/volumes";

// A transfer as the service answers it; an empty key is left out.
inline std::string TransferJSON(const std::string& id, const std::string& authKey = "") {
  nlohmann::json t = {{"id", id},          {"name", "move-" + id},
                      {"volumeID", "v-1"}, {"volumeName", "data"},
                      {"accepted", false}, {"sourceCloudID", "ci-1"}};
  if (!authKey.empty()) t["authKey"] = authKey;
  return t.dump();
}

class Transfers : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }

  // quorva compute volumes transfer with the words.
  RunResult Run(std::vector<std::string> words) {
    words.insert(words.begin(), {"compute", "volumes", "transfer"});
    return sb.Run(words);
  }

  // The requests received, as "METHOD target".
  std::vector<std::string> Targets() const {
    std::vector<std::string> out;
    for (const auto& r : fake.Requests()) out.push_back(r.method + " " + r.target);
    return out;
  }

  // Every log file written so far, joined.
  std::string LogFiles() const {
    std::string all;
    const auto dir = sb.appDir() / "logs";
    if (!std::filesystem::exists(dir)) return all;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      all += sb.ReadFile(std::filesystem::relative(entry.path(), sb.root()).string());
    }
    return all;
  }
};

}  // namespace transfer_e2e
