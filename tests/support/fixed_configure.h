#pragma once
// For unit tests: a configuration whose account and cloud instance the test sets. Without a cloud
// instance GetCloudID fails with "CloudID is not set"; MustGetCloudID never ends the process.

#include <string>

#include "quorva/config/configure.h"

namespace quorva::testing {

class FixedConfigure final : public config::Configure {
 public:
  explicit FixedConfigure(std::string cloudID = "") : cloudID(std::move(cloudID)) {}

  std::string accountID = "acc-1";
  std::string cloudID;  // empty: none configured

  std::expected<std::string, Error> GetAccountID() override { return accountID; }
  std::expected<std::string, Error> GetCloudID() override {
    if (cloudID.empty()) return std::unexpected(Error("CloudID is not set"));
    return cloudID;
  }
  std::string MustGetCloudID() override { return cloudID; }
  std::expected<std::string, Error> SetAccountID(std::string_view v) override { return std::string(v); }
  std::expected<std::string, Error> SetCloudID(std::string_view v) override { return std::string(v); }
};

}  // namespace quorva::testing
