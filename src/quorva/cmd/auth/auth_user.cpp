// `auth print-identity-token`: the stored user's name and e-mail, without asking the service.

#include "platform/values/schema.h"
#include "quorva/cmd/auth/auth_token.h"
#include "quorva/cmd/auth/verbs.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::auth {

using logging::Log;

// The schema is built on the first call and reused. Its tags set the key or column name for each
// output format.
platform::values::Value UserIdentity::ToValue() const {
  static const auto schema =
      platform::values::RecordSchema<UserIdentity>("auth.UserIdentity")
          .Field("Name", &UserIdentity::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("Email", &UserIdentity::Email, R"(yaml:"email" json:"email" csv:"email" table:"Email")");
  return schema.Make(*this);
}

namespace {

// Both values come only from the credentials store; no request is sent to the service.
UserIdentity performGetUserIdentity() {
  Log.Debug("performGetUserIdentity");
  return {creds::Vault->UserName(), creds::Vault->UserEmail()};
}

platform::cli::RunResult printIdentityToken(platform::cli::Command&, const std::vector<std::string>&) {
  Log.Debug("identityToken");
  const UserIdentity identity = performGetUserIdentity();
  // The command fails only when both name and e-mail are empty. A record with just one of them is
  // still printed.
  if (identity.Name.empty() && identity.Email.empty()) {
    Log.Error(msgs::GetErrorFailedToRetrieve("Identity", msgs::GetIdentityMissing()));
    return 1;
  }
  Log.Debug("loadUserIdentity");
  util::renderer::Options options;
  options.LogError = true;
  options.ExitOnError = true;
  (void)util::renderer::Render(identity, "yaml", options);
  return 0;
}

}  // namespace

std::unique_ptr<platform::cli::Command> NewAuthIDTokenCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("print-identity-token");
  cmd->shortText = msgs::Localize("QuorvaAuthIDTokenShort", "Print identity token");
  cmd->longText = msgs::Localize("QuorvaAuthIDTokenLong", "Print identity token characteristics.");
  cmd->args = util::CheckNamedParams({});
  cmd->suggestionsMinimumDistance = 2;
  cmd->run = printIdentityToken;
  return cmd;
}

}  // namespace quorva::cmd::auth
