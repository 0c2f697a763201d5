#pragma once
// The scene of the sign-in tests: the fake service with a user, a token-information answer whose
// clock is 100 seconds behind, one billing account with one cloud instance; a fake Google token
// endpoint; and a sandbox whose log file takes every level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "e2e/auth/stored_token.h"
#include "fake_google_token.h"
#include "fake_service.h"
#include "files.h"
#include "test_keys.h"

namespace quorva::testing {

using Clock = std::chrono::system_clock;

struct CloudRef {
  std::string id, name, region = "us-east1";
};

class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearProxyEnvironment();
    WriteConfig(nlohmann::json::object());
    User({"acc-1"});
    fake.On("GET", "/auth/v1/info/token",
            {200, nlohmann::json({{"expiresIn", 3599},
                                  {"serverTime", credfile::Rfc3339(Clock::now() - std::chrono::seconds(100))},
                                  {"token",
                                   {{"accessToken", "x"},
                                    {"expires", "2026-06-01T13:00:00Z"},
                                    {"refreshToken", "y"},
                                    {"type", "Bearer"}}},
                                  {"valid", true}})
                      .dump()});
    Account("acc-1", {{"cloud-1", "Cloud One"}});
  }

  // config.json with the fake service, every level in the log file and the given core keys.
  void WriteConfig(const nlohmann::json& core) {
    nlohmann::json config = {{"debug", {{"servicehost", fake.HostPort()}}},
                             {"log", {{"fileLevels", {"debug", "info", "warning", "error"}}}}};
    if (!core.empty()) config["core"] = core;
    sb.WriteFile("quorva/config.json", config.dump());
  }
  nlohmann::json Config() const { return nlohmann::json::parse(sb.ReadFile("quorva/config.json")); }
  std::string Core(const char* key) const { return Config()["core"].value(key, std::string("<absent>")); }

  void User(const std::vector<std::string>& memberOf) {
    fake.On("GET", "/auth/v1/info/user",
            {200, nlohmann::json({{"email", google.expected.clientEmail},
                                  {"id", "u-1"},
                                  {"memberOf", memberOf},
                                  {"name", "Robot"}})
                      .dump()});
  }

  // A billing account with its cloud instances, each of which can also be described.
  void Account(const std::string& id, const std::vector<CloudRef>& clouds) {
    nlohmann::json refs = nlohmann::json::array();
    for (const CloudRef& c : clouds) {
      refs.push_back({{"cloudInstanceID", c.id}, {"name", c.name}, {"region", c.region}, {"enabled", true}});
      fake.On("GET", "/quorva/v1/cloud-instances/" + c.id,
              {200, nlohmann::json({{"cloudInstanceID", c.id},
                                    {"name", c.name},
                                    {"region", c.region},
                                    {"enabled", true},
                                    {"tenantID", id}})
                        .dump()});
    }
    fake.On("GET", "/quorva/v1/tenants/" + id,
            {200, nlohmann::json({{"tenantID", id}, {"cloudInstances", refs}, {"enabled", true}}).dump()});
  }

  std::filesystem::path KeyFile(const std::string& content) const {
    return sb.WriteFile("keys/key.json", content);
  }

  RunResult Login(std::vector<std::string> args, const std::string& input = "") const {
    args.insert(args.begin(), {"-V", "debug", "auth", "login"});
    return sb.Run(args, input);
  }

  // Every log file of the sandbox, concatenated.
  std::string Logs() const {
    std::string all;
    const auto dir = sb.appDir() / "logs";
    if (!std::filesystem::exists(dir)) return all;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      std::ifstream in(e.path(), std::ios::binary);
      all += std::string(std::istreambuf_iterator<char>(in), {});
    }
    return all;
  }

  // The texts that must never be shown or logged: tokens, the key, every assertion and extra ones.
  void ExpectNoSecrets(const RunResult& r, std::vector<std::string> secrets = {}) const {
    secrets.push_back(google.accessToken);
    secrets.push_back("PRIVATE KEY");
    secrets.push_back(Keys().goodPEM.substr(100, 40));
    secrets.push_back(Keys().otherPEM.substr(100, 40));
    secrets.push_back(Keys().ecPEM.substr(40, 30));
    for (const auto& ex : google.Exchanges())
      secrets.push_back(ex.assertion.substr(ex.assertion.size() - 40));
    const std::string logs = Logs();
    for (const std::string& s : secrets) {
      for (const auto* where : {&r.out, &r.err, &logs}) {
        EXPECT_EQ(where->find(s), std::string::npos) << "\"" << s << "\" leaked into "
                                                     << (where == &r.out   ? "stdout"
                                                         : where == &r.err ? "stderr"
                                                                           : "the log");
      }
    }
  }

  // The stored token, and that both credential files are the owner's alone.
  credfile::StoredToken Stored() const {
    EXPECT_EQ(Mode(sb.appDir() / "credentials"), 0600u);
    EXPECT_EQ(Mode(sb.appDir() / "userinfo"), 0600u);
    auto t = credfile::ReadStoredToken(sb.ReadFile("quorva/credentials"));
    EXPECT_TRUE(t) << "the credentials file cannot be read";
    return t.value_or(credfile::StoredToken{});
  }

  static std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
  }

  // The requests the fake service got, as "METHOD target".
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& r : fake.Requests()) calls.push_back(r.method + " " + r.target);
    return calls;
  }

  FakeService fake;
  FakeGoogleTokenEndpoint google;
  Sandbox sb;
};

}  // namespace quorva::testing
