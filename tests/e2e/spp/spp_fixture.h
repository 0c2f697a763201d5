#pragma once
// The `compute spp` commands through the binary: a sandbox with the feature on (SPP_ENABLED), a
// configured cloud instance and a stored token, talking to the fake service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "credentials_file.h"
#include "fake_service.h"

namespace spp_e2e {

using quorva::testing::FakeService;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;
using ::testing::HasSubstr;

inline const std::string kPools = "/quorva/v1/cloud-instances/ci-1/shared-processor-pools";
inline const std::string kGroups = "/quorva/v1/cloud-instances/ci-1/spp-placement-groups";

class SppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    WriteConfig(nlohmann::json({{"core", {{"cloudid", "ci-1"}}}}));
    sb.WriteFile("quorva/credentials",
                 quorva::testing::credfile::Credentials("at-1", "Bearer", "rt-1", std::nullopt));
    sb.env["SPP_ENABLED"] = "1";
  }

  // config.json with the fake as the service host and the given keys.
  void WriteConfig(nlohmann::json config) {
    config["debug"]["servicehost"] = fake.HostPort();
    sb.WriteFile("quorva/config.json", config.dump());
  }

  // Runs quorva compute spp with the words.
  RunResult Spp(std::vector<std::string> words) {
    words.insert(words.begin(), {"compute", "spp"});
    return sb.Run(words);
  }

  // A run that must fail with one error line and send nothing.
  void ExpectRefused(const RunResult& r, int status, const std::string& err) {
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, err);
    EXPECT_TRUE(fake.Requests().empty());
  }

  // The one request sent: method, path as sent, body.
  void ExpectSent(const std::string& method, const std::string& target, const std::string& body = "") {
    ASSERT_EQ(fake.Requests().size(), 1u);
    auto req = fake.LastRequest();
    EXPECT_EQ(req.method, method);
    EXPECT_EQ(req.target, target);
    EXPECT_EQ(req.body, body);
    ASSERT_TRUE(req.Header("Authorization"));
    EXPECT_EQ(*req.Header("Authorization"), "Bearer at-1");
  }

  FakeService fake;
  Sandbox sb;
};

// The report of option problems.
inline std::string Problems(const std::vector<std::string>& problems) {
  std::string text = problems.size() == 1 ? "[error] Validation error found:\n"
                                          : "[error] Multiple validation errors found:\n";
  for (size_t i = 0; i < problems.size(); ++i) text += (i ? "\n- " : "- ") + problems[i];
  return text + "\n\n";
}

}  // namespace spp_e2e
