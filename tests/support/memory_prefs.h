/*
 * Implements the preferences interface in memory. The account and cloud getters return the public
 * fields, and the other getters return fixed values. The two setters go through Set, which refuses
 * with the text of failure whenever failure is non-empty. SetFeature succeeds and stores nothing.
 */
#pragma once
// For unit tests: preferences held in memory, with an account and a cloud instance or none; a set
// fails when failure is non-empty.

#include <string>
#include <vector>

#include "quorva/userprefs/userprefs.h"

namespace quorva::testing {

class MemoryPrefs final : public userprefs::UserPrefs {
 public:
  std::string account, cloud, failure;

  std::string GetAccountID() override { return account; }
  std::string GetCloudID() override { return cloud; }
  std::vector<std::string> GetFileLogLevels() override { return {}; }
  std::string GetLogDir() override { return ""; }
  std::string GetLogFile() override { return ""; }
  std::string GetLogLevel() override { return "info"; }
  std::string GetServiceBasePath() override { return "/"; }
  std::string GetServiceHost() override { return ""; }
  std::string GetServiceProtocol() override { return "https"; }
  bool IsFeatureEnabled(std::string_view) override { return false; }
  std::expected<void, platform::values::OwnText> SetAccountID(std::string_view v) override {
    return Set(account, v);
  }
  std::expected<void, platform::values::OwnText> SetCloudID(std::string_view v) override {
    return Set(cloud, v);
  }
  std::expected<void, platform::values::OwnText> SetFeature(std::string_view, bool) override { return {}; }

 private:
  std::expected<void, platform::values::OwnText> Set(std::string& slot, std::string_view v) {
    // A refused set returns before the assignment, so the slot keeps its old value for the test to
    // check.
    if (!failure.empty()) return std::unexpected(platform::values::OwnText{failure});
    slot = v;
    return {};
  }
};

}  // namespace quorva::testing
