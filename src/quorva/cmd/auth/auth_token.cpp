// `auth print-access-token`: the current access token, bare or with its expiry.

#include "quorva/cmd/auth/auth_token.h"

#include <unistd.h>

#include "platform/values/datetime.h"
#include "platform/values/schema.h"
#include "quorva/auth/auth.h"
#include "quorva/cmd/auth/verbs.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::auth {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;

// The schema is built on the first call and reused. The tags give each field its key or column
// name in each output format.
platform::values::Value Token::ToValue() const {
  static const auto schema =
      platform::values::RecordSchema<Token>("auth.Token")
          .Field("AccessToken", &Token::AccessToken,
                 R"(yaml:"accessToken" json:"accessToken" csv:"access_token" table:"Access Token")")
          .Field("Expires", &Token::Expires,
                 R"(yaml:"expires" json:"expires" csv:"expires" table:"Expires")");
  return schema.Make(*this);
}

// The stored access token is read first, then the service's information about it. Every failure is
// logged only at debug level, and the caller decides how to report it.
std::expected<models::TokenExtra, Error> performGetToken() {
  Log.Debug("performGetToken");
  auto token = creds::Vault->AccessToken();
  if (!token) {
    Log.Debug(token.error());
    return std::unexpected(Error(msgs::GetErrorFailedToRetrieve("Access Token", token.error())));
  }
  auto extra = quorva::auth::Authorizer->TokenExtraInfo(*token);
  if (!extra) {
    Log.Debug(extra.error());
    return std::unexpected(std::move(extra.error()));
  }
  // After this check a successful result always holds Token and its AccessToken, so callers such
  // as revoke and printAccessToken dereference them without checking.
  if (!extra->Token || !extra->Token->AccessToken) {
    Error e(msgs::GetErrorFailedToRetrieve("token info", "the token information holds no token"));
    Log.Debug(e);
    return std::unexpected(std::move(e));
  }
  return std::move(*extra);
}

Token loadToken(const models::TokenExtra& extra) {
  // An answer without a token yields empty strings for both fields rather than a failure.
  const models::Token& t = extra.Token.value_or(models::Token{});
  Token record{t.AccessToken.value_or(""),
               t.Expires ? platform::values::FormatDateTime(t.Expires->Value()) : ""};
  // Valid and ExpiresIn appear only in this debug line; they are not part of the printed record.
  Log.Debugf("loadToken expires=%s valid=%v expiresIn=%v", record.Expires, extra.Valid.value_or(false),
             extra.ExpiresIn.value_or(0));
  return record;
}

namespace {

platform::cli::RunResult printAccessToken(platform::cli::Command& cmd, const std::vector<std::string>&,
                                          const Flag& revokeFlag, const Flag& bareFlag) {
  Log.Debug("accessToken");
  // The stored token is expired before it is read, and a failure here ends the command before any
  // token is printed.
  if (revokeFlag.Bool()) {
    if (auto r = creds::Vault->ExpireAccessToken(); !r) {
      Log.Error(r.error());
      return 1;
    }
  }
  auto extra = performGetToken();
  if (!extra) {
    Log.Error(extra.error());
    return 1;
  }
  if (bareFlag.Bool()) {
    // The bare token goes straight to standard output with no trailing newline and is not passed
    // through the logger.
    logging::WriteConsole(STDOUT_FILENO,
                          platform::values::OwnTextf("%s", extra->Token->AccessToken.value_or("")));
    return 0;
  }
  Log.Debug("displayToken");
  util::renderer::Options options;
  options.LogError = true;
  options.ExitOnError = true;
  // The token is shown on the console, never written to the log file.
  options.OnSuccess = [](const platform::values::OwnText& text) {
    Log.WriteConsoleOnly(logging::Level::Info, text + "\n");
  };
  (void)util::renderer::Render(loadToken(*extra), "yaml", options);
  return 0;
}

}  // namespace

std::unique_ptr<platform::cli::Command> NewAuthTokenCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("print-access-token");
  cmd->shortText = msgs::Localize("QuorvaAuthTokenShort", "Print access token");
  cmd->longText = msgs::Localize("QuorvaAuthTokenLong", "Print access token characteristics.");
  cmd->args = util::CheckNamedParams({});
  cmd->suggestionsMinimumDistance = 2;
  auto& bareFlag = cmd->Flags().Bool("bare", "b", false, "print bare access token only");
  // The flag is hidden from help but still parsed when given.
  auto& revokeFlag =
      cmd->Flags().Bool("revoke", "r", false, "force the token to be revoked and refetched").Hidden();
  cmd->run = [&revokeFlag, &bareFlag](Command& c, const std::vector<std::string>& args) {
    return printAccessToken(c, args, revokeFlag, bareFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::auth
