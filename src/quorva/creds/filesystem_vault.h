#pragma once
// The credentials store over two files of the application folder.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "quorva/auth/auth.h"
#include "quorva/creds/records.h"
#include "quorva/creds/vault.h"

namespace quorva::creds {

class FilesystemCredentialsVault final : public CredentialsVault {
 public:
  struct Options {
    std::string appDir;                           // empty: the application folder of the defaults
    std::shared_ptr<auth::Authorize> authorizer;  // none: the process-wide Authorizer
    std::function<std::chrono::system_clock::time_point()> now;  // none: the system clock
  };

  FilesystemCredentialsVault() = default;
  explicit FilesystemCredentialsVault(Options options) : options_(std::move(options)) {}

  std::expected<std::string, Error> AccessToken() override;
  std::expected<void, Error> ExpireAccessToken() override;
  std::vector<std::string> MemberOf() override;
  std::expected<void, Error> RevokeCredentials() override;
  std::expected<void, Error> UpdateCredentials(const models::Token& token) override;
  std::expected<void, Error> UpdateUserInfo(const models::UserInfo& info) override;
  std::string UserEmail() override;
  std::string UserName() override;
  std::expected<void, Error> initVault() override;

  const std::optional<Token>& token() const { return token_; }
  const std::optional<creds::UserInfo>& userInfo() const { return userInfo_; }
  // Which records are held, for debug entries: never their contents.
  std::string Describe() const;

  // A token is valid when its access token is not empty and it has no expiry or expires no
  // sooner than 10 seconds from now.
  static bool Valid(const Token& token, std::chrono::system_clock::time_point now);

 private:
  std::string Path(const char* name) const;
  std::chrono::system_clock::time_point Now() const;
  auth::Authorize* Authorizer() const;
  // Loads `credentials` into token_ (kept as it was on failure); the error is the debug entry's text.
  std::expected<void, Error> LoadToken();
  std::expected<void, Error> LoadUserInfo();
  // Replaces the token record, then the file.
  std::expected<void, Error> StoreToken(Token token);

  Options options_;
  // Held while the access token is checked and renewed: reads running side by side that find it
  // expired renew it once, the others then take the renewed one.
  std::mutex tokenMu_;
  std::optional<Token> token_;
  std::optional<Error> refusedRenewal_;  // the failure of this run's renewal, given to later asks
  std::optional<creds::UserInfo> userInfo_;
};

}  // namespace quorva::creds
