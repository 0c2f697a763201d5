#pragma once
// `compute clouds` through the binary: a signed-in user whose configured account is acc-1 and
// cloud instance ci-1, against the fake service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "e2e/creds/credentials_file.h"
#include "fake_service.h"

namespace clouds_e2e {

using quorva::testing::CannedAnswer;
using quorva::testing::FakeService;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;

class CloudsCmd : public ::testing::Test {
 protected:
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    WriteConfig({{"tenantID", "acc-1"}, {"cloudID", "ci-1"}});
    sb.WriteFile("quorva/credentials",
                 quorva::testing::credfile::Credentials("at-1", "Bearer", "rt-1",
                                                        std::chrono::system_clock::now() + std::chrono::hours(1)));
  }

  // config.json with the service host and the given core settings ("tenantID", "cloudID").
  void WriteConfig(const nlohmann::json& core) {
    nlohmann::json config = {{"debug", {{"servicehost", fake.HostPort()}}}};
    if (!core.empty()) config["core"] = core;
    sb.WriteFile("quorva/config.json", config.dump());
  }
  void SignOut() { std::filesystem::remove(sb.appDir() / "credentials"); }

  RunResult Run(std::vector<std::string> args, const std::string& in = "") {
    args.insert(args.begin(), {"compute", "clouds"});
    return sb.Run(args, in);
  }

  FakeService fake;
  Sandbox sb;
};

}  // namespace clouds_e2e
