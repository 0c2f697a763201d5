#pragma once
// For unit tests of services: a credentials store that holds one access token, or none.

#include <memory>
#include <string>
#include <vector>

#include "quorva/creds/vault.h"

namespace quorva::testing {

class OneTokenVault final : public creds::CredentialsVault {
 public:
  std::string token;  // empty: nobody is signed in
  std::expected<std::string, Error> AccessToken() override {
    if (token.empty()) return std::unexpected(Error("Auth credentials are missing"));
    return token;
  }
  std::expected<void, Error> ExpireAccessToken() override { return {}; }
  std::vector<std::string> MemberOf() override { return {}; }
  std::expected<void, Error> RevokeCredentials() override { return {}; }
  std::expected<void, Error> UpdateCredentials(const models::Token&) override { return {}; }
  std::expected<void, Error> UpdateUserInfo(const models::UserInfo&) override { return {}; }
  std::string UserEmail() override { return ""; }
  std::string UserName() override { return ""; }
  std::expected<void, Error> initVault() override { return {}; }
};

// A OneTokenVault in place of the process-wide store for as long as this lives.
class OneTokenVaultInPlace {
 public:
  OneTokenVaultInPlace() { creds::Vault = vault; }
  ~OneTokenVaultInPlace() { creds::Vault = saved_; }
  OneTokenVaultInPlace(const OneTokenVaultInPlace&) = delete;
  OneTokenVaultInPlace& operator=(const OneTokenVaultInPlace&) = delete;

  const std::shared_ptr<OneTokenVault> vault = std::make_shared<OneTokenVault>();

 private:
  const std::shared_ptr<creds::CredentialsVault> saved_ = creds::Vault;
};

}  // namespace quorva::testing
