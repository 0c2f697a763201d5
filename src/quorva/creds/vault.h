#pragma once
// The credentials store: the signed-in user's token and user information, in memory and in the
// files `credentials` and `userinfo` of the application folder. Also the request authorisers that
// services obtain from it.

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "models/token.h"
#include "models/user_info.h"
#include "platform/openapi/request.h"
#include "quorva/errors/error.h"

namespace quorva::creds {

class CredentialsVault {
 public:
  virtual ~CredentialsVault() = default;

  // The current access token; an expired one (or an empty one) is renewed first and the renewal
  // written to `credentials`.
  virtual std::expected<std::string, Error> AccessToken() = 0;
  // Makes the stored token count as expired: its expiry becomes an hour ago.
  virtual std::expected<void, Error> ExpireAccessToken() = 0;
  virtual std::vector<std::string> MemberOf() = 0;
  // Forgets both records, then removes `credentials` and, when that worked, `userinfo`.
  virtual std::expected<void, Error> RevokeCredentials() = 0;
  virtual std::expected<void, Error> UpdateCredentials(const models::Token& token) = 0;
  virtual std::expected<void, Error> UpdateUserInfo(const models::UserInfo& info) = 0;
  virtual std::string UserEmail() = 0;
  virtual std::string UserName() = 0;
  // Creates the application folder (a failure ends the process with status 1) and loads both files;
  // a file that cannot be loaded leaves its record absent.
  virtual std::expected<void, Error> initVault() = 0;
};

// The process-wide store: a FilesystemCredentialsVault over the application folder, empty until
// Init loads it.
extern std::shared_ptr<CredentialsVault> Vault;

// Start-up step, after the authorisation service: loads Vault.
void Init();

// A request authoriser for the current access token (renewed first when needed), or the
// UnableToGetObjFrom error around the store's error. The authoriser keeps the token it was made with.
std::expected<platform::openapi::AuthInfoWriter, Error> BearerToken();
// As BearerToken, its failure turned into the bearer-token retrieval error (FailedToRetrieve),
// which is also written at debug level: what service methods hand back to their callers.
std::expected<platform::openapi::AuthInfoWriter, Error> ServiceBearerToken();
// As BearerToken, its failure handed back unchanged; the bearer-token retrieval error is written at
// debug level only.
std::expected<platform::openapi::AuthInfoWriter, Error> DebugBearerToken();
// As BearerToken; without a token it writes the bearer-token retrieval error at error level and
// ends the process with status 2.
platform::openapi::AuthInfoWriter MustBearerToken();

}  // namespace quorva::creds
