#pragma once
// `compute snapshots` through the binary: a signed-in user with the cloud instance ci-1
// configured, against the fake service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "signed_in.h"

namespace snapshots_e2e {

using quorva::testing::RunResult;

inline const std::string kCloud = "/quorva/v1/cloud-instances/ci-1";
inline const std::string kSnaps = kCloud + "/snapshots";
inline const std::string kVMs = kCloud + "/vvm-instances";

// A snapshot as the service answers it.
inline nlohmann::json Snapshot(const std::string& id, const std::string& name, const std::string& vm) {
  return {{"snapshotID", id},
          {"name", name},
          {"vvmInstanceID", vm},
          {"status", "available"},
          {"description", "nightly"},
          {"action", "snapshot"},
          {"percentComplete", 100},
          {"creationDate", "2024-05-20T13:00:00Z"},
          {"lastUpdateDate", "2024-05-20T13:05:00Z"},
          {"volumeSnapshots", {{"v-1", "vs-1"}}}};
}

class Snapshots : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
    // The VM instances that names are looked up in.
    fake.On("GET", kVMs, {200, R"({"vvmInstances":[{"vvmInstanceID":"vm-1","serverName":"web1"}]})"});
  }

  // quorva compute snapshots with the arguments.
  RunResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"compute", "snapshots"});
    return sb.Run(args);
  }
};

}  // namespace snapshots_e2e
