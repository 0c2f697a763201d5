/*
 * VaultTest gives each test a fresh temporary root, and NewVault opens a
 * FilesystemCredentialsVault on its app folder with the shared auth_ and a clock returning now_.
 * Several stores in one test therefore share the same files, service and instant. StubAuthorize
 * answers only renewal and expiry correction, each through a callable the test replaces.
 * PayloadToken and At build tokens and instants from RFC 3339 text.
 */
#pragma once
// A credentials store over a temporary folder, with a stand-in authorisation service and a clock
// the test sets; debug and error entries go to standard error, where tests capture them.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "debug_log.h"
#include "platform/payload/date_time.h"
#include "quorva/auth/auth.h"
#include "quorva/creds/filesystem_vault.h"
#include "quorva/logging/logger.h"

namespace quorva::creds::testing {

using Clock = std::chrono::system_clock;

// Answers renewals and expiry corrections as the test says; everything else fails.
class StubAuthorize final : public auth::Authorize {
 public:
  // Empty by default, so any renewal attempt fails with an error until a test sets it.
  std::function<std::expected<models::Token, Error>(std::string_view)> refresh;
  // By default the token passes through unchanged, so the stored expiry is whatever the renewal
  // gave.
  std::function<std::expected<models::Token, Error>(models::Token)> fix = [](models::Token t) { return t; };
  // These record every renewal attempt, failed ones too, so tests can count renewals and check
  // which refresh token was sent.
  int refreshCalls = 0;
  std::string lastRefreshToken;

  std::expected<models::Token, Error> FixTokenExpiration(models::Token token) override {
    return fix(std::move(token));
  }
  std::expected<models::Token, Error> RefreshToken(std::string_view refreshToken) override {
    ++refreshCalls;
    lastRefreshToken = refreshToken;
    if (!refresh) return std::unexpected(Error("no renewal in this test"));
    return refresh(refreshToken);
  }
  std::expected<models::DeviceCode, Error> RequestDeviceCode() override {
    return Unused<models::DeviceCode>();
  }
  std::expected<models::RefreshTokenResponse, Error> RequestRefreshToken(std::string_view) override {
    return Unused<models::RefreshTokenResponse>();
  }
  std::expected<models::Token, Error> RequestToken(std::string_view) override {
    return Unused<models::Token>();
  }
  std::expected<void, Error> Revoke(std::string_view) override { return Unused<void>(); }
  std::expected<models::TokenExtra, Error> TokenExtraInfo(std::string_view) override {
    return Unused<models::TokenExtra>();
  }
  std::expected<models::UserInfo, Error> UserInfo(std::string_view) override {
    return Unused<models::UserInfo>();
  }

 private:
  template <class T>
  static std::expected<T, Error> Unused() {
    return std::unexpected(Error("not used by the store"));
  }
};

// An empty expires leaves Expires unset, which gives a token with no expiry. Any other text must
// parse, because the parse result is dereferenced.
inline models::Token PayloadToken(std::string access, std::string expires, std::string refresh = "rt-1",
                                  std::string type = "Bearer") {
  models::Token t;
  t.AccessToken = std::move(access);
  t.RefreshToken = std::move(refresh);
  t.Type = std::move(type);
  if (!expires.empty()) t.Expires = *platform::payload::DateTime::Parse(expires);
  return t;
}

inline Clock::time_point At(const std::string& rfc3339) {
  // Takes the parsed instant's time since its epoch as a system_clock point, so it can be compared
  // with the clock and the stored expiries.
  return Clock::time_point(platform::payload::DateTime::Parse(rfc3339)->Value().instant.time_since_epoch());
}

class VaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in pattern in place, which turns it into the unique folder's
    // path; a null result stops the test.
    std::string pattern = (std::filesystem::temp_directory_path() / "quorva-creds-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // dir_ is not created here, so tests can check that the store makes it. TearDown removes all
    // of root_.
    dir_ = root_ / "app";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  quorva::testing::DebugLogToStderr log_;  // debug and error entries on stderr

  // Each call makes an independent store over dir_ as it stands then, so a test that changes dir_
  // first gets a store elsewhere.
  std::unique_ptr<FilesystemCredentialsVault> NewVault() {
    return std::make_unique<FilesystemCredentialsVault>(
        FilesystemCredentialsVault::Options{dir_.string(), auth_, [this] { return now_; }});
  }
  // Reads the whole file as bytes; a missing file gives an empty string.
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  void Write(const std::string& name, const std::string& content) const {
    // The folder is created first, so a test can plant files before any store exists.
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }

  std::filesystem::path root_, dir_;
  std::shared_ptr<StubAuthorize> auth_ = std::make_shared<StubAuthorize>();
  // Every store made by NewVault sees this fixed instant as now, and validity is decided against
  // it.
  Clock::time_point now_ = At("2026-06-01T12:00:00Z");
};

}  // namespace quorva::creds::testing
