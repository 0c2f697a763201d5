#pragma once
// Commands that change something, through the binary: a signed-in user with cloud instance ci-1
// configured and the spp and storage-migration features on, talking to the fake service.

#include <gtest/gtest.h>

#include <string>

#include "signed_in.h"

namespace changes_e2e {

inline const std::string kCloud = "/quorva/v1/cloud-instances/ci-1";
inline const std::string kVMs = kCloud + "/vvm-instances";

class Changes : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
    sb.env["SPP_ENABLED"] = "1";
    sb.env["SM_ENABLED"] = "1";
  }
};

}  // namespace changes_e2e
