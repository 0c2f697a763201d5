// `auth revoke`: signs the token out at the service and removes both credential files.

#include "quorva/auth/auth.h"
#include "quorva/cmd/auth/auth_token.h"
#include "quorva/cmd/auth/verbs.h"
#include "quorva/creds/vault.h"
#include "quorva/errors/sanitize.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::auth {

using logging::Log;

namespace {

platform::cli::RunResult revoke(platform::cli::Command&, const std::vector<std::string>&) {
  auto extra = performGetToken();
  if (!extra) {
    Log.Errorf("unable to get authToken: %v", extra.error());
    if (auto r = creds::Vault->RevokeCredentials(); !r) {
      Log.Errorf("Warning: Unable to revoke credentials: %v", r.error());
      return 1;
    }
    Log.Info("Local credentials removed.");
    return 0;
  }
  // The local credentials go whatever the service says; a token the service did not sign out
  // stays valid there, which the user is told.
  auto signedOut = quorva::auth::Authorizer->Revoke(extra->Token->AccessToken.value_or(""));
  if (auto r = creds::Vault->RevokeCredentials(); !r) {
    Log.Error(
        msgs::Localize("QuorvaAuthUnableRevoke",
                       "Warning: Unable to revoke credentials.\nReason: {{.Err}}.\nSuggestion: Isn't revoke "
                       "already done?",
                       {{"Err", r.error().Text()}}));
    return 1;
  }
  if (!signedOut) {
    Log.Warningf(
        "Local credentials removed, but the service did not sign the token out: %v. The token stays "
        "valid until it expires.",
        SanitizeError(signedOut.error()));
    return 1;
  }
  Log.Info(msgs::Localize("QuorvaAuthRevokeSuccessful", "Revoke auth credentials successful"));
  return 0;
}

}  // namespace

std::unique_ptr<platform::cli::Command> NewAuthRevokeCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("revoke");
  cmd->shortText = msgs::Localize("QuorvaAuthRevokeShort", "Revoke credentials for quorva");
  cmd->longText =
      msgs::Localize("QuorvaAuthRevokeLong", "Revoke credentials for quorva: effectively logout.");
  cmd->args = util::CheckNamedParams({});
  cmd->suggestionsMinimumDistance = 2;
  cmd->run = revoke;
  return cmd;
}

}  // namespace quorva::cmd::auth
