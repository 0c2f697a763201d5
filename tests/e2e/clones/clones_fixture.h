#pragma once
// `compute volumes clones` through the binary: a signed-in user with the cloud instance ci-1
// configured, against the fake service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "signed_in.h"

namespace clones_e2e {

using quorva::testing::RunResult;

inline const std::string kV2 = "/quorva/v2/cloud-instances/ci-1";
inline const std::string kReqs = kV2 + "/volumes-clone";
inline const std::string kTasks = kV2 + "/volumes/clone-tasks";

// A clone request as the service answers it.
inline const std::string kClone =
    R"({"volumesCloneID":"c-1","name":"nightly","action":"start","status":"running","percentComplete":40,)"
    R"("creationDate":"2024-05-20T13:00:00Z","lastUpdateDate":"2024-05-20T13:05:00Z","failureMessage":""})";
// The same as one clone is shown.
inline const std::string kCloneYAML =
    "action: start\n"
    "creationdate: \"2024-05-20T13:00:00.000Z\"\n"
    "failuremessage: \"\"\n"
    "lastupdatedate: \"2024-05-20T13:05:00.000Z\"\n"
    "name: nightly\n"
    "percentcomplete: 40\n"
    "status: running\n"
    "volumescloneid: c-1\n";

class Clones : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }

  // quorva compute volumes clones with the arguments.
  RunResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"compute", "volumes", "clones"});
    return sb.Run(args);
  }
};

}  // namespace clones_e2e
