#pragma once
// `compute storage-migration` through the binary: a signed-in user with the cloud instance ci-1
// configured and the feature on (SM_ENABLED), against the fake service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "signed_in.h"

namespace storagemigration_e2e {

using quorva::testing::CannedAnswer;
using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

inline const std::string kJobs = "/quorva/v1/cloud-instances/ci-1/storage-migration";

class StorageMigration : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
    sb.env["SM_ENABLED"] = "1";
  }

  // quorva compute storage-migration with the words.
  RunResult Run(std::vector<std::string> words) {
    words.insert(words.begin(), {"compute", "storage-migration"});
    return sb.Run(words);
  }

  // A failure handed back to the framework: its text after "Error: ", then the command's usage.
  static void ExpectFrameworkError(const RunResult& r, const std::string& text, const std::string& useLine) {
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err,
                StartsWith("Error: " + text + "\nUsage:\n  quorva compute storage-migration " + useLine));
  }

  // The one request received: method, target and body as JSON (null: none).
  void ExpectSent(const std::string& method, const std::string& target,
                  const nlohmann::json& body = nullptr) {
    ASSERT_EQ(fake.Requests().size(), 1u);
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.method, method);
    EXPECT_EQ(req.target, target);
    EXPECT_EQ(*req.Header("Authorization"), "Bearer at-1");
    if (body.is_null()) {
      EXPECT_EQ(req.body, "");
    } else {
      EXPECT_EQ(nlohmann::json::parse(req.body), body);
    }
  }
};

}  // namespace storagemigration_e2e
