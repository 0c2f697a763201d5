#pragma once
// `compute clouds` through the binary: a signed-in user whose configured account is acc-1 and
// cloud instance ci-1, against the fake service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "signed_in.h"

namespace clouds_e2e {

using quorva::testing::CannedAnswer;
using quorva::testing::RunResult;

class CloudsCmd : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "acc-1"}, {"cloudID", "ci-1"}});
  }

  // quorva compute clouds with the arguments.
  RunResult Run(std::vector<std::string> args, const std::string& in = "") {
    args.insert(args.begin(), {"compute", "clouds"});
    return sb.Run(args, in);
  }
};

}  // namespace clouds_e2e
