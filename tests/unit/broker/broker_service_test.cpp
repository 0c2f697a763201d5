// The broker service against the fake service, and the active storage types of a region.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/broker/vantor_iaas_broker.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/errors/sanitize.h"
#include "quorva/global/storage_types.h"
#include "quorva/logging/logger.h"

namespace quorva::broker {
namespace {

using quorva::testing::FakeService;
using quorva::testing::OneTokenVault;
using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Exercises VantorIaasBroker over a client aimed at a FakeService, checking both the answers and
// the debug lines it writes to stderr. The fixture routes the global logger's Error and Debug
// levels to stderr so CaptureStderr can see them, and TearDown puts back Info level with no hooks
// so later tests are unaffected. Signing in goes through OneTokenVaultInPlace: a test sets
// vault_->token to act as signed in, and an empty token makes the token lookup fail before any
// request is sent. The last test covers GetActiveStoragesTypeFromRegion, which filters a region's
// list down to its active types.
class BrokerService : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared so proxy settings in the environment do not affect the requests sent to the
    // FakeService.
    quorva::testing::ClearProxyEnvironment();
    using logging::Level;
    logging::Log.SetLevel(Level::Debug);
    // Only the Error and Debug levels are sent to stderr, and they are written there as plain
    // lines.
    logging::Log.ReplaceHooks({{STDERR_FILENO, logging::Levels({Level::Error, Level::Debug}), false}});
  }
  void TearDown() override {
    logging::Log.ReplaceHooks({});
    logging::Log.SetLevel(logging::Level::Info);
  }

  FakeService fake;
  // Members are built in declaration order, so fake is listening before the client reads its host
  // and port.
  VantorIaasBroker broker{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  // A reference into signIn, valid for as long as the fixture lives.
  const std::shared_ptr<OneTokenVault>& vault_ = signIn.vault;
};

TEST_F(BrokerService, VersionWithoutCredentialsSendsNothing) {
  CaptureStderr();
  auto answer = broker.Version();
  std::string log = GetCapturedStderr();
  // With no token the call fails before sending, and the same nested message is logged once at
  // debug level.
  ASSERT_FALSE(answer);
  const std::string text =
      "Error while retrieving valid bearer token:\n Unable to get Access Token from \"credentials\" File:\n "
      "Auth "
      "credentials are missing";
  EXPECT_EQ(answer.error().Text(), text);
  EXPECT_EQ(log, "[debug] " + text + "\n");
  // No request of any kind reaches the service.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(BrokerService, VersionGivesTheRecordAndTheRegion) {
  vault_->token = "at-1";
  fake.On("GET", "/broker/v1/version",
          {200,
           R"({"buildDate":"2026-05-01","version":"abc123","userAgent":"ua"})",
           "application/json",
           {{"X-Zelt-Region", "us-east"}}});
  CaptureStderr();
  auto answer = broker.Version();
  std::string log = GetCapturedStderr();
  ASSERT_TRUE(answer) << answer.error().Text();
  EXPECT_EQ(answer->region, "us-east");
  EXPECT_EQ(answer->record->Version, "abc123");
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  // The build date and version are each logged at debug level, followed by an empty line.
  EXPECT_EQ(log, "[debug] Server build date: 2026-05-01\nServer Git information version: abc123\n\n");

  // Without the X-Zelt-Region header the region comes back empty rather than failing.
  fake.On("GET", "/broker/v1/version", {200, R"({"version":"abc123"})"});
  answer = broker.Version();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->region, "");
}

TEST_F(BrokerService, AFailedVersionKeepsTheServicesExplanation) {
  vault_->token = "at-1";
  fake.On("GET", "/broker/v1/version", {400, R"({"description":"bad version request"})"});
  CaptureStderr();
  auto answer = broker.Version();
  std::string log = GetCapturedStderr();
  ASSERT_FALSE(answer);
  // SanitizeError reduces the error to the description field the service sent.
  EXPECT_EQ(SanitizeError(answer.error()).Text(), "bad version request");
  EXPECT_EQ(log, "[debug] " + answer.error().Text() + "\n");

  fake.On("GET", "/broker/v1/version", {401, "{}"});
  answer = broker.Version();
  ASSERT_FALSE(answer);
  // An undocumented status such as 401 gives the generic message with {} in place of the body, not
  // the service's text.
  EXPECT_EQ(answer.error().Text(), "[GET /broker/v1/version] serviceBroker.version (status 401): {}");
}

TEST_F(BrokerService, StorageTypesAndHealthNeedNoSignIn) {
  fake.On("GET", "/broker/v1/storage-types", {200, R"({"r1":[{"type":"tier1","state":"active"}]})"});
  CaptureStderr();
  auto types = broker.StorageTypes();
  std::string log = GetCapturedStderr();
  ASSERT_TRUE(types) << types.error().Text();
  // The outer result is the call's success; the inner optional is the decoded map, which an empty
  // body leaves unset, as shown below.
  ASSERT_TRUE(*types);
  EXPECT_EQ((*types)->at("r1")->at(0)->Type, "tier1");
  // Storage types, like health further down, are fetched with no Authorization header, so this
  // test sets no token.
  EXPECT_FALSE(fake.LastRequest().HasHeader("Authorization"));
  EXPECT_THAT(log, ::testing::StartsWith("[debug] pStorageTypes.Payload[r1]="));

  fake.On("GET", "/broker/v1/storage-types", {200, ""});
  types = broker.StorageTypes();
  ASSERT_TRUE(types);
  EXPECT_FALSE(*types);

  fake.On("GET", "/broker/v1/storage-types", {500, R"({"message":"down"})"});
  CaptureStderr();
  types = broker.StorageTypes();
  log = GetCapturedStderr();
  ASSERT_FALSE(types);
  // For this answer the sanitized text comes from the message field.
  EXPECT_EQ(SanitizeError(types.error()).Text(), "down");
  EXPECT_THAT(log, HasSubstr("[debug] err: "));

  fake.On("GET", "/broker/v1/health", {200, R"({"status":"ok"})"});
  CaptureStderr();
  auto health = broker.Health();
  log = GetCapturedStderr();
  ASSERT_TRUE(health);
  EXPECT_EQ(health->Status.value_or(""), "ok");
  EXPECT_FALSE(fake.LastRequest().HasHeader("Authorization"));
  EXPECT_THAT(log, ::testing::StartsWith("[debug] Server health: "));
}

TEST_F(BrokerService, ActiveStorageTypesOfARegion) {
  // Builds one optional StorageType; a null state leaves State unset.
  auto type = [](const char* name, std::optional<std::string> state) {
    models::StorageType t;
    t.Type = name;
    t.State = std::move(state);
    return std::optional<models::StorageType>(t);
  };
  // Only tier1 and tier5k pass: the inactive type, the missing state, the null entry and the
  // capitalised "Active" are all dropped, so the state must match exactly.
  models::RegionStorageTypes types{type("tier1", "active"),     type("tier3", "inactive"),
                                   type("tier0", std::nullopt), std::nullopt,
                                   type("ssd", "Active"),       type("tier5k", "active")};
  CaptureStderr();
  auto active = global::GetActiveStoragesTypeFromRegion(types);
  std::string log = GetCapturedStderr();
  EXPECT_EQ(active, (std::vector<std::string>{"tier1", "tier5k"}));
  // The kept names are logged in one debug line as a brace list of quoted names.
  EXPECT_EQ(log,
            "[debug] GetActiveStoragesTypeFromRegion: Storage type (must be one of {\"tier1\",\"tier5k\"}, "
            "required if "
            "affinityPolicy is not set)\n");
  // An empty region list gives an empty result.
  EXPECT_TRUE(global::GetActiveStoragesTypeFromRegion({}).empty());
}

}  // namespace
}  // namespace quorva::broker
