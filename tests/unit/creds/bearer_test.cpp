// The request authorisers that services obtain from the process-wide store.

#include <gtest/gtest.h>

#include "debug_log.h"
#include "platform/openapi/request.h"
#include "quorva/creds/vault.h"
#include "vault_fixture.h"

namespace quorva::creds::testing {
namespace {

std::string AuthorizationOf(const platform::openapi::AuthInfoWriter& writer) {
  platform::openapi::ClientRequest request;
  request.Headers().Set("Authorization", "Basic old");
  EXPECT_TRUE(writer(request, {}));
  return request.Headers().Get("Authorization").value_or("<none>");
}

class BearerTest : public VaultTest {
 protected:
  // Installs a vault over the fixture's folder as the process-wide Vault. store_ keeps a raw
  // pointer to the same object so tests can write credentials through it. TearDown restores the
  // saved vault before the folder is removed.
  void SetUp() override {
    VaultTest::SetUp();
    saved_ = Vault;
    std::shared_ptr<FilesystemCredentialsVault> vault = NewVault();
    store_ = vault.get();
    Vault = vault;
    ASSERT_TRUE(Vault->initVault());
  }
  void TearDown() override {
    Vault = saved_;
    VaultTest::TearDown();
  }
  std::shared_ptr<CredentialsVault> saved_;
  FilesystemCredentialsVault* store_ = nullptr;
};

const std::string kBearerMissing =
    "Unable to get Access Token from \"credentials\" File:\n Auth credentials are missing: try to get new "
    "credentials "
    "by performing authentication steps.";

// With an empty folder there is no token. The store's missing-credentials text comes back under
// the "credentials" file heading.
TEST_F(BearerTest, WithoutCredentialsBearerTokenFails) {
  auto authInfo = BearerToken();
  ASSERT_FALSE(authInfo);
  EXPECT_EQ(authInfo.error().Text(), kBearerMissing);
}

TEST_F(BearerTest, MustBearerTokenEndsWithStatus2AfterOneErrorEntry) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // From here on only error entries reach standard error: the output ends with the one entry.
  ::quorva::testing::ErrorLogToStderr errorLog;
  // The process exits with status 2, and its output is exactly one error entry that wraps the same
  // text.
  EXPECT_EXIT(MustBearerToken(), ::testing::ExitedWithCode(2),
              "\\[error\\] Error while retrieving valid bearer token:\n " + kBearerMissing + "\n$");
}

// The first authoriser is made while at-1 is stored and still writes at-1 after the store holds
// at-2, while a new one writes at-2. The token is read when the authoriser is made.
TEST_F(BearerTest, TheAuthoriserKeepsTheTokenItWasMadeWith) {
  ASSERT_TRUE(store_->UpdateCredentials(PayloadToken("at-1", "")));
  auto first = MustBearerToken();
  ASSERT_TRUE(store_->UpdateCredentials(PayloadToken("at-2", "")));
  EXPECT_EQ(AuthorizationOf(first), "Bearer at-1");
  EXPECT_EQ(AuthorizationOf(*BearerToken()), "Bearer at-2");
}

TEST_F(BearerTest, AnExpiredTokenIsRenewedBeforeTheAuthoriserIsMade) {
  // This token expired an hour before now_, so BearerToken has it renewed through auth_->refresh
  // first.
  ASSERT_TRUE(store_->UpdateCredentials(PayloadToken("at-old", "2026-06-01T11:00:00Z", "rt-1")));
  auth_->refresh = [](std::string_view rt) {
    return PayloadToken("at-new", "2026-06-01T13:00:00Z", std::string(rt));
  };
  auto authInfo = BearerToken();
  ASSERT_TRUE(authInfo);
  EXPECT_EQ(AuthorizationOf(*authInfo), "Bearer at-new");
  // A new vault reading the file shows the renewal was written, not only kept in memory.
  auto reread = NewVault();
  ASSERT_TRUE(reread->initVault());
  EXPECT_EQ(reread->token()->AccessToken, "at-new");

  auth_->refresh = [](std::string_view) -> std::expected<models::Token, Error> {
    return std::unexpected(Error("Failed to refresh token: down"));
  };
  // With renewal failing, ExpireAccessToken makes the stored token expired. The next BearerToken
  // then tries to renew and returns the refusal under the same heading.
  ASSERT_TRUE(store_->ExpireAccessToken());
  auto failed = BearerToken();
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().Text(),
            "Unable to get Access Token from \"credentials\" File:\n Unable to refresh token: Failed to "
            "refresh token: down");
}

}  // namespace
}  // namespace quorva::creds::testing
