// The credentials store: its states, the validity rule, renewal, and the ways its files fail.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "files.h"
#include "platform/gob/encoder.h"
#include "platform/openapi/request.h"
#include "quorva/creds/records.h"
#include "quorva/creds/time_convert.h"
#include "vault_fixture.h"

namespace quorva::creds::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

using quorva::testing::Mode;
using quorva::testing::Names;

// The text for an absent token, checked both in the returned error and in the debug log.
const std::string kMissing =
    "Auth credentials are missing: try to get new credentials by performing authentication steps.";

TEST_F(VaultTest, WithoutFilesTheStoreIsEmpty) {
  // None of these folders exist yet. initVault creates them with mode 0755.
  dir_ = root_ / "a" / "b" / "app";  // parents are created too
  auto vault = NewVault();
  CaptureStderr();
  // Missing files are not an error here. initVault succeeds and logs one debug line per file, and
  // AccessToken then fails with kMissing, which it also logs.
  ASSERT_TRUE(vault->initVault());
  auto token = vault->AccessToken();
  std::string log = GetCapturedStderr();
  EXPECT_EQ(Mode(dir_), 0755u);
  EXPECT_EQ(Mode(root_ / "a"), 0755u);
  ASSERT_FALSE(token);
  EXPECT_EQ(token.error().Text(), kMissing);
  EXPECT_THAT(log, HasSubstr("[debug] Unable to perform load operation on \"credentials\" file: open "));
  EXPECT_THAT(log, HasSubstr("[debug] Unable to perform load operation on \"userinfo\" file: open "));
  EXPECT_THAT(log, HasSubstr("[debug] " + kMissing + "\n"));
  EXPECT_EQ(vault->UserName(), "");
  EXPECT_EQ(vault->UserEmail(), "");
  EXPECT_TRUE(vault->MemberOf().empty());
  // Describe reports each record as present or <nil>.
  EXPECT_EQ(vault->Describe(), "{token:<nil> userInfo:<nil>}");
}

TEST_F(VaultTest, AFolderThatCannotBeCreatedEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A plain file sits where a parent folder must go, so mkdir fails with "Not a directory".
  Write("file", "not a folder");
  dir_ = dir_ / "file" / "app";
  auto vault = NewVault();
  // Only fatal entries reach stderr now, so the regex matches the single line that initVault
  // writes before exiting with status 1.
  logging::Log.ReplaceHooks({{STDERR_FILENO, logging::Levels({logging::Level::Fatal}), false}});
  EXPECT_EXIT(vault->initVault(), ::testing::ExitedWithCode(1),
              "^\\[fatal\\] Unable to create \"/.*/app/file/app\" directory:\n mkdir .*: Not a directory\n$");
}

TEST_F(VaultTest, WrittenRecordsAreReadBackOwnerOnly) {
  auto vault = NewVault();
  ASSERT_TRUE(vault->initVault());
  // The expiry carries a +02:00 offset and half a second, to check that both survive the file.
  ASSERT_TRUE(
      vault->UpdateCredentials(PayloadToken("at-1", "2026-06-01T14:00:00.5+02:00", "rt-1", "Bearer")));
  models::UserInfo info;
  info.Name = "Ann";
  info.Email = "ann@example.com";
  info.MemberOf = std::vector<std::string>{"t1", "t2"};
  ASSERT_TRUE(vault->UpdateUserInfo(info));
  // Only the two records are in the folder, so the writes left no temporary file behind.
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"credentials", "userinfo"}));  // no temporary files left
  EXPECT_EQ(Mode(dir_ / "credentials"), 0600u);
  EXPECT_EQ(Mode(dir_ / "userinfo"), 0600u);
  EXPECT_EQ(vault->UserName(), "Ann");
  EXPECT_EQ(vault->MemberOf(), (std::vector<std::string>{"t1", "t2"}));

  auto again = NewVault();
  CaptureStderr();
  ASSERT_TRUE(again->initVault());
  // A clean load logs nothing.
  EXPECT_EQ(GetCapturedStderr(), "");
  ASSERT_TRUE(again->token());
  const Token& t = *again->token();
  EXPECT_EQ(t.AccessToken, "at-1");
  EXPECT_EQ(t.TokenType, "Bearer");
  EXPECT_EQ(t.RefreshToken, "rt-1");
  // The reread expiry keeps the 120-minute offset, and its instant is 14:00:00.5 at +02:00, that
  // is 12:00:00.5 UTC. ExpiresIn reads back as 0.
  EXPECT_EQ(t.Expiry.offsetMinutes, 120);
  EXPECT_EQ(Instant(t.Expiry), At("2026-06-01T12:00:00.5Z"));
  EXPECT_EQ(t.ExpiresIn, 0);
  EXPECT_EQ(again->UserEmail(), "ann@example.com");
  EXPECT_EQ(again->MemberOf(), (std::vector<std::string>{"t1", "t2"}));
  EXPECT_EQ(again->Describe(), "{token:present userInfo:present}");

  // A rewrite keeps the owner-only mode even where the old file had another.
  ASSERT_EQ(chmod((dir_ / "credentials").c_str(), 0644), 0);
  ASSERT_TRUE(again->UpdateCredentials(PayloadToken("at-2", "2026-06-01T13:00:00Z")));
  EXPECT_EQ(Mode(dir_ / "credentials"), 0600u);
}

TEST_F(VaultTest, UserInfoIsReadWhateverIdsItsWriterUsed) {
  UserInfo user{"Ann", "a@x", {"t1"}};
  // The store must read userinfo by the type ids recorded in the file. Both encodings must decode
  // to the same user.
  for (int before : {0, 2}) {  // ids 64 and 65, or 66 and 67 after a credentials file
    platform::gob::TypeIds ids;
    // Each IdOf on a new name uses up one id, which shifts the ids the userinfo types receive.
    for (int i = 0; i < before; ++i) ids.IdOf("earlier " + std::to_string(i));
    Write("userinfo", platform::gob::Encode(UserInfoType(), ToRecord(user), ids));
    auto vault = NewVault();
    ASSERT_TRUE(vault->initVault());
    EXPECT_EQ(vault->UserName(), "Ann") << before;
    EXPECT_EQ(vault->MemberOf(), user.MemberOf) << before;
  }
}

TEST_F(VaultTest, DamagedFilesLeaveTheirRecordAbsent) {
  auto good = NewVault();
  ASSERT_TRUE(good->initVault());
  ASSERT_TRUE(good->UpdateCredentials(PayloadToken("at-1", "2026-06-01T13:00:00Z")));
  const std::string file = Read("credentials");
  // A good file is cut to 0 bytes, 1 byte, half, and all but its last byte. Each load logs a
  // decode failure and leaves no token, yet initVault still succeeds.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, file.size() / 2, file.size() - 1}) {
    Write("credentials", file.substr(0, cut));
    auto vault = NewVault();
    CaptureStderr();
    ASSERT_TRUE(vault->initVault());
    EXPECT_THAT(GetCapturedStderr(),
                HasSubstr("[debug] Unable to perform decode operation on \"credentials\" file: "));
    EXPECT_FALSE(vault->token()) << cut;
  }
  // A folder in place of the file cannot be read.
  fs::remove(dir_ / "credentials");
  // A folder named credentials cannot be read. The "read" error is logged under the decode
  // heading, and there is still no token.
  fs::create_directory(dir_ / "credentials");
  auto vault = NewVault();
  CaptureStderr();
  ASSERT_TRUE(vault->initVault());
  EXPECT_THAT(GetCapturedStderr(),
              HasSubstr("[debug] Unable to perform decode operation on \"credentials\" file: read "));
  EXPECT_FALSE(vault->token());
}

// Checked against now_: a token is valid when its access token is non-empty and it has either no
// expiry or one at least 10 seconds ahead. So 10 s ahead passes and 9.999 s fails. 14:00:10 at
// +02:00 is the same instant as 10 s ahead and passes too.
TEST_F(VaultTest, ValidityRule) {
  struct Case {
    const char* access;
    const char* expiry;  // empty: none
    bool valid;
  } cases[] = {
      {"at", "2026-06-01T12:00:10Z", true},       // exactly 10 seconds ahead
      {"at", "2026-06-01T12:00:09.999Z", false},  // less than 10 seconds ahead
      {"at", "2026-06-01T12:00:09Z", false},
      {"at", "2026-06-01T11:00:00Z", false},
      {"at", "2026-06-01T14:00:10+02:00", true},  // the zone does not matter, the instant does
      {"at", "", true},                           // no expiry never expires
      {"", "", false},                            // an empty token is renewed all the same
      {"", "2026-06-02T00:00:00Z", false},
      // Expiries centuries from now, as far as the files can carry them.
      {"at", "2300-01-01T00:00:00Z", true},
      {"at", "9999-12-31T23:59:59.999999Z", true},
      {"at", "1600-01-01T00:00:00Z", false},
      {"at", "0001-01-01T00:00:01Z", false},
  };
  for (const Case& c : cases) {
    Token t;
    t.AccessToken = c.access;
    // An empty expiry leaves the zero time, which the store reads as no expiry.
    if (*c.expiry) t.Expiry = FromDateTime(platform::payload::DateTime::Parse(c.expiry)->Value());
    EXPECT_EQ(FilesystemCredentialsVault::Valid(t, now_), c.valid) << c.access << " " << c.expiry;
  }
}

TEST_F(VaultTest, AValidTokenIsReturnedAsItIs) {
  auto vault = NewVault();
  ASSERT_TRUE(vault->initVault());
  // Exactly 10 seconds ahead is still valid, as is no expiry, and neither triggers a renewal.
  ASSERT_TRUE(vault->UpdateCredentials(PayloadToken("at-1", "2026-06-01T12:00:10Z")));
  EXPECT_EQ(vault->AccessToken().value_or(""), "at-1");
  ASSERT_TRUE(vault->UpdateCredentials(PayloadToken("at-2", "")));
  EXPECT_EQ(vault->AccessToken().value_or(""), "at-2");
  EXPECT_EQ(auth_->refreshCalls, 0);
}

TEST_F(VaultTest, AnExpiredTokenIsRenewedCorrectedAndStored) {
  auto vault = NewVault();
  ASSERT_TRUE(vault->initVault());
  // Nine seconds ahead falls inside the 10-second margin, so this token counts as expired.
  ASSERT_TRUE(vault->UpdateCredentials(PayloadToken("at-old", "2026-06-01T12:00:09Z", "rt-keep")));
  auth_->refresh = [](std::string_view rt) {
    return PayloadToken("at-new", "2026-06-01T13:00:00Z", std::string(rt));
  };
  // The correction moves the renewed expiry 7 seconds later, and the corrected expiry is the one
  // stored.
  auth_->fix = [](models::Token t) {
    t.Expires = *platform::payload::DateTime::Parse("2026-06-01T13:00:07Z");
    return t;
  };
  CaptureStderr();
  auto token = vault->AccessToken();
  std::string log = GetCapturedStderr();
  ASSERT_TRUE(token) << token.error().Text();
  EXPECT_EQ(*token, "at-new");
  EXPECT_EQ(auth_->lastRefreshToken, "rt-keep");
  // The expiry notice is the only log entry for a renewal that succeeds.
  EXPECT_EQ(log, "[debug] accessToken has expired; requesting a refresh token\n");

  auto reread = NewVault();
  ASSERT_TRUE(reread->initVault());
  EXPECT_EQ(reread->token()->AccessToken, "at-new");
  // The refresh token that was sent, "rt-keep", is stored with the new access token.
  EXPECT_EQ(reread->token()->RefreshToken, "rt-keep");
  EXPECT_EQ(Instant(reread->token()->Expiry), At("2026-06-01T13:00:07Z"));

  // The renewal does not loop: a renewed token that is itself expired is still returned.
  auth_->refresh = [](std::string_view rt) {
    return PayloadToken("at-stale", "2026-06-01T11:00:00Z", std::string(rt));
  };
  auth_->fix = [](models::Token t) { return t; };
  ASSERT_TRUE(vault->UpdateCredentials(PayloadToken("", "")));  // an empty token is renewed too
  // The second renewal returns a token already an hour old. AccessToken returns it as it is, so
  // refreshCalls rises by one, to 2.
  EXPECT_EQ(vault->AccessToken().value_or(""), "at-stale");
  EXPECT_EQ(auth_->refreshCalls, 2);
}

// The zero time means "no expiry": a renewal whose corrected expiry falls at or before it (a server
// clock millennia ahead stops the correction at year 1) is stored as expired all the same, and the
// next run renews it.
TEST_F(VaultTest, AnExpiryAtOrBeforeTheZeroTimeIsExpired) {
  for (const char* expires :
       {"0001-01-01T00:00:00Z", "0001-01-01T01:00:00+01:00", "0001-01-01T00:00:00+01:00"}) {
    SCOPED_TRACE(expires);
    auto signedIn = NewVault();
    ASSERT_TRUE(signedIn->initVault());
    ASSERT_TRUE(signedIn->UpdateCredentials(PayloadToken("at-old", "2026-06-01T11:00:00Z", "rt-keep")));
    // Reset for each form of the expiry, so the count can be compared with the run number.
    auth_->refreshCalls = 0;
    auth_->refresh = [](std::string_view rt) {
      return PayloadToken("at-new", "2026-06-01T13:00:00Z", std::string(rt));
    };
    auth_->fix = [expires](models::Token t) {
      t.Expires = *platform::payload::DateTime::Parse(expires);
      return t;
    };
    // Each run opens a fresh store. The stored expiry is not valid, so the second run renews again
    // and refreshCalls equals the run number.
    for (int run = 1; run <= 2; ++run) {
      auto vault = NewVault();
      ASSERT_TRUE(vault->initVault());
      EXPECT_EQ(vault->AccessToken().value_or(""), "at-new");
      EXPECT_EQ(auth_->refreshCalls, run);
      auto reread = NewVault();
      ASSERT_TRUE(reread->initVault());
      ASSERT_TRUE(reread->token());
      const platform::gob::Time& expiry = reread->token()->Expiry;
      EXPECT_FALSE(expiry.IsZero());
      // The stored expiry is one microsecond after the zero time. It is therefore not read as no
      // expiry, and it still fails the validity check.
      EXPECT_EQ(Instant(expiry), At("0001-01-01T00:00:00.000001Z"));
      EXPECT_FALSE(FilesystemCredentialsVault::Valid(*reread->token(), now_));
    }
  }
}

TEST_F(VaultTest, AFailedRenewalChangesNothing) {
  auto vault = NewVault();
  ASSERT_TRUE(vault->initVault());
  ASSERT_TRUE(vault->UpdateCredentials(PayloadToken("at-old", "2026-06-01T11:00:00Z", "rt-keep")));
  // The file's bytes before renewal, compared at the end to show that neither failure wrote
  // anything.
  const std::string before = Read("credentials");

  int asked = 0;
  auth_->refresh = [&asked](std::string_view) -> std::expected<models::Token, Error> {
    ++asked;
    // The store returns this text with "Unable to refresh token: " in front.
    return std::unexpected(Error("Failed to refresh token: [POST /auth/v1/token][400] bad"));
  };
  CaptureStderr();
  auto refused = vault->AccessToken();
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("[debug] Unable to refresh token: Failed to refresh token: "));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Text(),
            "Unable to refresh token: Failed to refresh token: [POST /auth/v1/token][400] bad");
  // The refusal stands for the rest of the run: it is not asked for again.
  auto again = vault->AccessToken();
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().Text(), refused.error().Text());
  // The second call got the same refusal without asking refresh again.
  EXPECT_EQ(asked, 1);

  // A new store has no refusal recorded. Renewal now succeeds but the expiry correction fails, and
  // its text comes back with the store's own prefix.
  vault = NewVault();
  ASSERT_TRUE(vault->initVault());
  auth_->refresh = [](std::string_view rt) {
    return PayloadToken("at-new", "2026-06-01T13:00:00Z", std::string(rt));
  };
  auth_->fix = [](models::Token) -> std::expected<models::Token, Error> {
    return std::unexpected(Error("Error while retrieving valid extra info:\n x"));
  };
  auto unfixed = vault->AccessToken();
  ASSERT_FALSE(unfixed);
  EXPECT_EQ(unfixed.error().Text(),
            "Unable to fix expiration with local time: Error while retrieving valid extra info:\n x");

  // After both failures the old token remains in memory and on disk.
  EXPECT_EQ(vault->token()->AccessToken, "at-old");
  EXPECT_EQ(Read("credentials"), before);
}

TEST_F(VaultTest, AFailedStoreKeepsTheRenewalInMemoryAndTheOldFileWhole) {
  auto vault = NewVault();
  ASSERT_TRUE(vault->initVault());
  ASSERT_TRUE(vault->UpdateCredentials(PayloadToken("at-old", "2026-06-01T11:00:00Z", "rt-keep")));
  // A non-empty folder where the file should go: the rename over it fails.
  fs::remove(dir_ / "credentials");
  fs::create_directories(dir_ / "credentials" / "x");
  auth_->refresh = [](std::string_view rt) {
    return PayloadToken("at-new", "2026-06-01T13:00:00Z", std::string(rt));
  };
  // Renewal succeeds but the rename into place fails. The error nests the encode text under the
  // store heading.
  auto token = vault->AccessToken();
  ASSERT_FALSE(token);
  EXPECT_THAT(
      token.error().Text(),
      ::testing::StartsWith("Unable to perform store operation on \"credentials\" file: Unable to perform "
                            "encode operation on \"credentials\" file: rename "));
  // The renewed token stays in memory even though the call failed.
  EXPECT_EQ(vault->token()->AccessToken, "at-new");
  EXPECT_EQ(vault->token()->RefreshToken, "rt-keep");
  // The temporary file made for the write was removed after the failed rename.
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"credentials"}));  // the temporary file is gone

  // Without the folder the temporary file cannot be made: the open text.
  auto nowhere = std::make_unique<FilesystemCredentialsVault>(
      FilesystemCredentialsVault::Options{(root_ / "missing").string(), auth_, [this] { return now_; }});
  // The folder does not exist, so the temporary file cannot be opened. The token is still kept in
  // memory.
  auto opened = nowhere->UpdateCredentials(PayloadToken("at-1", ""));
  ASSERT_FALSE(opened);
  EXPECT_THAT(opened.error().Text(),
              ::testing::StartsWith("Unable to perform open operation on \"credentials\" file: "));
  EXPECT_EQ(nowhere->token()->AccessToken, "at-1");
}

TEST_F(VaultTest, ExpireAccessTokenWritesAnHourAgoInTheLocalZone) {
  const char* oldTz = getenv("TZ");
  std::string savedTz = oldTz ? oldTz : "";
  // In a POSIX TZ string the sign is west-positive, so "IST-5:30" means 5 h 30 min east of UTC,
  // that is 330 minutes. tzset applies it to the local-time functions.
  setenv("TZ", "IST-5:30", 1);
  tzset();

  // An empty file: with no token in memory, ExpireAccessToken reads the file and reports the
  // decode failure. Once the file is removed, it reports the load failure instead.
  Write("credentials", "");
  auto vault = NewVault();
  ASSERT_TRUE(vault->initVault());
  auto none = vault->ExpireAccessToken();  // nothing in memory, and the file does not decode
  ASSERT_FALSE(none);
  EXPECT_THAT(none.error().Text(),
              ::testing::StartsWith("Unable to perform decode operation on \"credentials\" file"));
  fs::remove(dir_ / "credentials");
  EXPECT_THAT(vault->ExpireAccessToken().error().Text(),
              ::testing::StartsWith("Unable to perform load operation on \"credentials\" file"));

  // A token only in the file is loaded first.
  ASSERT_TRUE(NewVault()->UpdateCredentials(PayloadToken("at-1", "2026-06-01T13:00:00Z", "rt-1")));
  ASSERT_TRUE(vault->ExpireAccessToken());
  auto reread = NewVault();
  ASSERT_TRUE(reread->initVault());
  // The written expiry is one hour before now_, with the local offset of 330 minutes. The access
  // and refresh tokens are unchanged.
  EXPECT_EQ(Instant(reread->token()->Expiry), At("2026-06-01T11:00:00Z"));
  EXPECT_EQ(reread->token()->Expiry.offsetMinutes, 330);
  EXPECT_EQ(reread->token()->AccessToken, "at-1");
  EXPECT_EQ(reread->token()->RefreshToken, "rt-1");

  auth_->refresh = [](std::string_view rt) {
    return PayloadToken("at-2", "2026-06-01T13:00:00Z", std::string(rt));
  };
  // The expired token is renewed exactly once on the next AccessToken.
  EXPECT_EQ(vault->AccessToken().value_or(""), "at-2");
  EXPECT_EQ(auth_->refreshCalls, 1);

  // TZ is put back as it was, or unset if it was absent, so later tests see the original zone.
  if (oldTz)
    setenv("TZ", savedTz.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(VaultTest, RevokeForgetsFirstAndRemovesInOrder) {
  auto vault = NewVault();
  ASSERT_TRUE(vault->initVault());
  ASSERT_TRUE(vault->UpdateCredentials(PayloadToken("at-1", "")));
  models::UserInfo info;
  info.Name = "Ann";
  info.Email = "a@x";
  ASSERT_TRUE(vault->UpdateUserInfo(info));
  // Revoking removes both files and clears the token and the user info from memory.
  ASSERT_TRUE(vault->RevokeCredentials());
  EXPECT_TRUE(Names(dir_).empty());
  EXPECT_FALSE(vault->token());
  EXPECT_EQ(vault->UserName(), "");

  // Without `credentials` the removal fails and `userinfo` stays; memory is cleared all the same.
  ASSERT_TRUE(vault->UpdateUserInfo(info));
  auto again = NewVault();
  ASSERT_TRUE(again->initVault());
  // Only userinfo exists now. Removing credentials comes first and fails, which stops the revoke
  // before userinfo is removed, but memory is cleared anyway.
  auto revoked = again->RevokeCredentials();
  ASSERT_FALSE(revoked);
  EXPECT_THAT(revoked.error().Text(),
              ::testing::StartsWith("Unable to perform remove operation on \"credentials\" file: remove "));
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"userinfo"}));
  EXPECT_EQ(again->UserName(), "");
}

// Eight threads ask for the expired token together. refresh sleeps 20 ms so the others arrive
// during it, yet only one renewal runs and every thread gets at-new.
TEST_F(VaultTest, ReadsSideBySideRenewAnExpiredTokenOnce) {
  auto vault = NewVault();
  ASSERT_TRUE(vault->initVault());
  ASSERT_TRUE(vault->UpdateCredentials(PayloadToken("at-old", "2026-06-01T12:00:09Z", "rt-keep")));
  auth_->refresh = [](std::string_view rt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the others arrive meanwhile
    return PayloadToken("at-new", "2026-06-01T13:00:00Z", std::string(rt));
  };
  std::vector<std::string> tokens(8);
  {
    // jthreads join when this block ends, so the checks below run after every reader has finished.
    std::vector<std::jthread> readers;
    for (auto& token : tokens) readers.emplace_back([&] { token = vault->AccessToken().value_or("failed"); });
  }
  EXPECT_EQ(auth_->refreshCalls, 1);
  EXPECT_EQ(tokens, std::vector<std::string>(8, "at-new"));
}

}  // namespace
}  // namespace quorva::creds::testing
