#pragma once
// A signed-in user with the cloud instance ci-1 configured, for the volume
// replication commands.

#include <string>
#include <vector>

#include "signed_in.h"

namespace replication_e2e {

inline const std::string kCloud = "/quorva/v1/cloud-instances/ci-1";

class VolumeReplication : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }

  // `compute volumes replication` with the given words.
  quorva::testing::RunResult Run(const std::vector<std::string>& words, const std::string& stdinText = "") {
    std::vector<std::string> args = {"compute", "volumes", "replication"};
    args.insert(args.end(), words.begin(), words.end());
    return sb.Run(args, stdinText);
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

}  // namespace replication_e2e
