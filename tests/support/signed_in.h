#pragma once
// A sandbox pointed at the fake service, with a signed-in user (a valid token and the user's
// billing accounts) unless a test takes them away.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "credentials_file.h"
#include "fake_service.h"

namespace quorva::testing {

class SignedIn : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearProxyEnvironment();
    WriteConfig({});
    sb.WriteFile("quorva/credentials",
                 credfile::Credentials("at-1", "Bearer", "rt-1",
                                       std::chrono::system_clock::now() + std::chrono::hours(1)));
    sb.WriteFile("quorva/userinfo", credfile::UserInfo("Ann", "ann@example.com", {"t-1", "t-2"}));
  }

  // config.json with the service host and the given core settings ("tenantID", "cloudID"), member
  // names in lower case as the program writes them.
  void WriteConfig(const nlohmann::json& core) {
    nlohmann::json config = {{"debug", {{"servicehost", fake.HostPort()}}}};
    for (const auto& [key, value] : core.items()) {
      std::string lower = key;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      config["core"][lower] = value;
    }
    sb.WriteFile("quorva/config.json", config.dump());
  }
  // What config.json holds now (its member names in lower case).
  nlohmann::json Config() const { return nlohmann::json::parse(sb.ReadFile("quorva/config.json")); }
  void SignOut() {
    std::filesystem::remove(sb.appDir() / "credentials");
    std::filesystem::remove(sb.appDir() / "userinfo");
  }

  // The requests the fake service received, as "METHOD target", in order.
  std::vector<std::string> Targets() const {
    std::vector<std::string> out;
    for (const auto& r : fake.Requests()) out.push_back(r.method + " " + r.target);
    return out;
  }

  // The account's cloud instances as the tenant endpoint answers them.
  void AccountClouds(const std::string& account,
                     const std::vector<std::pair<std::string, std::string>>& idNames) {
    nlohmann::json refs = nlohmann::json::array();
    for (const auto& [id, name] : idNames) refs.push_back({{"cloudInstanceID", id}, {"name", name}});
    fake.On("GET", "/quorva/v1/tenants/" + account, {200, nlohmann::json({{"cloudInstances", refs}}).dump()});
  }

  FakeService fake;
  Sandbox sb;
};

}  // namespace quorva::testing
