/*
 * Holds the process-wide credentials store and builds request authorisers from its access token.
 * BearerToken is the one path to the token. The other three differ only in how its failure is
 * reported: wrapped and logged at debug level, handed back with a debug entry, or logged as an
 * error before the process exits.
 */
#include "quorva/creds/vault.h"

#include "quorva/creds/filesystem_vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/exit.h"

namespace quorva::creds {

using logging::Log;

std::shared_ptr<CredentialsVault> Vault = std::make_shared<FilesystemCredentialsVault>();

void Init() {
  Log.Debug("Initializing credentials vault...");
  (void)Vault->initVault();
  // Describe exists only on the filesystem store; any other store set into Vault is logged as
  // "{}".
  const auto* fs = dynamic_cast<const FilesystemCredentialsVault*>(Vault.get());
  Log.Debugf("Vault initialized: %v", fs ? fs->Describe() : std::string("{}"));
}

std::expected<platform::openapi::AuthInfoWriter, Error> BearerToken() {
  auto token = Vault->AccessToken();
  if (!token) {
    return std::unexpected(
        Error(msgs::GetUnableToGetFrom("Access Token", "credentials", "File", token.error())));
  }
  return platform::openapi::BearerToken(std::move(*token));
}

std::expected<platform::openapi::AuthInfoWriter, Error> ServiceBearerToken() {
  auto authInfo = BearerToken();
  if (authInfo) return authInfo;
  return std::unexpected(
      msgs::ErrorRetrievingBearerToken(authInfo.error(), [](const Error& e) { Log.Debug(e); }));
}

std::expected<platform::openapi::AuthInfoWriter, Error> DebugBearerToken() {
  auto authInfo = BearerToken();
  if (!authInfo) {
    msgs::ErrorRetrievingBearerToken(authInfo.error(), [](const Error& e) { Log.Debug(e); });
  }
  return authInfo;
}

platform::openapi::AuthInfoWriter MustBearerToken() {
  auto authInfo = BearerToken();
  if (authInfo) return std::move(*authInfo);
  // The entry is written before Exit, because nothing after that call runs.
  msgs::ErrorRetrievingBearerToken(authInfo.error(), [](const Error& e) { Log.Error(e); });
  util::Exit(2);
}

}  // namespace quorva::creds
