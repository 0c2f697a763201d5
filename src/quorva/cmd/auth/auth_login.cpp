// `auth login`: signs the user in by key file, by a still-valid stored sign-in or by device code,
// then stores the sign-in and chooses the account and the cloud instance.

#include "quorva/cmd/auth/auth_login.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/values/sprintf.h"
#include "quorva/auth/auth.h"
#include "quorva/cmd/auth/texts.h"
#include "quorva/cmd/auth/verbs.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::auth {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::values::OwnTextf;
using platform::values::Sprintf;

namespace {

// Whole minutes of the code's lifetime, as shown to the user.
std::string Minutes(double expiresIn) {
  // Truncates toward zero, so 599 seconds shows as 9 and 59 as 0. The clamp keeps the cast to long
  // long in range. NaN or infinity shows as "0".
  const double m = std::trunc(expiresIn / 60);
  return std::isfinite(m) ? Sprintf("%v", static_cast<long long>(std::clamp(m, -1e18, 1e18))) : "0";
}

// The first field the flow reads that the device-code answer lacks, or nullptr.
const char* MissingField(const models::DeviceCode& dc) {
  // The fields are checked in this fixed order, and only the first absent one is named.
  // deviceCodeLogin dereferences all five without further checks once this returns nullptr.
  if (!dc.DeviceCode) return "deviceCode";
  if (!dc.ExpiresIn) return "expiresIn";
  if (!dc.Interval) return "interval";
  if (!dc.UserCode) return "userCode";
  if (!dc.VerificationURL) return "verificationURL";
  return nullptr;
}

// The output format is checked before any sign-in starts, so an unknown format stops the command
// before a token or preference is stored.
platform::cli::RunResult authLoginRun(platform::cli::Command& cmd, const std::vector<std::string>&,
                                      const Flag& cloudInstanceFlag, const Flag& accountFlag,
                                      const Flag& serviceAccountKeyFlag) {
  if (!ConfigFormatKnown()) return 1;
  authLoginHandler handler(cloudInstanceFlag.String(), accountFlag.String(), serviceAccountKeyFlag.String());
  // The stored or device-code login is the fallback, used when no key file is named or the key
  // file cannot be used. Any failure gives exit status 1.
  return handler.withCredentialFile([&handler] { return handler.Login(); }) ? 0 : 1;
}

}  // namespace

// For example, 900 s and 5 s give 180, and 900 s and 7 s give 128 (128.57 truncated). An interval
// of 0 gives infinity, hence 0. A lifetime shorter than one interval gives 0.
long long PollAttempts(double expiresIn, double interval) {
  const double n = std::trunc(expiresIn / interval);
  if (!std::isfinite(n) || n <= 0) return 0;
  // The cap is compared while still a double, so a huge quotient never reaches the integer cast.
  return n >= static_cast<double>(kMaxPollAttempts) ? kMaxPollAttempts : static_cast<long long>(n);
}

// The text is logged here, so callers only propagate the returned error and never log it again.
std::unexpected<Error> Failed(msgs::OwnText text) {
  Log.Error(text);
  return std::unexpected(Error(std::move(text)));
}

Outcome authLoginHandler::Login() {
  Log.Debug("Login");
  // A non-empty stored token skips the device-code exchange. The account is then chosen from the
  // stored membership list, not from fresh user information.
  if (auto token = creds::Vault->AccessToken(); token && !token->empty()) {
    Log.Info(GetValidConfiguration(creds::Vault->UserName(), creds::Vault->UserEmail()));
    return chooseAccountAndCloud(creds::Vault->MemberOf());
  }
  return deviceCodeLogin();
}

Outcome authLoginHandler::deviceCodeLogin() {
  auto dc = quorva::auth::Authorizer->RequestDeviceCode();
  if (!dc) return Failed(GetLoginInitFailed(dc.error()));
  if (const char* missing = MissingField(*dc)) {
    return Failed(GetLoginInitFailed(OwnTextf("the service's answer holds no %s", missing)));
  }
  const double expiresIn = *dc->ExpiresIn, interval = *dc->Interval;
  Log.Info(GetLoginStepsDescription(Minutes(expiresIn), *dc->VerificationURL, *dc->UserCode,
                                    Sprintf("%v", interval)));

  // The service's interval is waited for as given, fractions included, before each request.
  const auto pause = std::chrono::duration<double>(std::isfinite(interval) && interval > 0 ? interval : 0);
  std::optional<models::Token> token;
  // Each attempt sleeps first, then asks once. A failed request is only logged at debug level and
  // polling continues. The loop ends at the first token or when the attempts run out, which may be
  // none.
  for (long long n = PollAttempts(expiresIn, interval); n > 0 && !token; --n) {
    std::this_thread::sleep_for(pause);
    if (auto answer = quorva::auth::Authorizer->RequestToken(*dc->DeviceCode)) {
      token = std::move(*answer);
    } else {
      Log.Debugf("accessToken not retrieved: %v", answer.error().Text());
    }
  }
  // This also covers zero attempts, such as a zero interval, when no request was ever made.
  if (!token) return Failed(GetLoginTimeout());
  // A token answer with an absent or empty access token counts as a failure, even though polling
  // has already stopped.
  if (token->AccessToken.value_or("").empty()) {
    return Failed(
        msgs::GetErrorUnableToRetrieve("Access Token", "the service's answer holds no access token"));
  }
  return updateQuorvaAuthStateWith(std::move(*token), [this](const models::UserInfo& info) {
    return chooseAccountAndCloud(info.MemberOf.value_or(std::vector<std::string>{}));
  });
}

Outcome authLoginHandler::updateQuorvaAuthStateWith(models::Token token, const Continuation& next) {
  // An absent access token becomes the empty string, and that is what the user-information and
  // token-information calls receive.
  const std::string accessToken = token.AccessToken.value_or("");
  auto info = quorva::auth::Authorizer->UserInfo(accessToken);
  if (!info) return Failed(msgs::GetErrorUnableToRetrieve("User Info", info.error()));
  // Email, name and memberOf are checked in that order, and only the first absent one is reported.
  for (const auto& [missing, name] : {std::pair{!info->Email, "email"}, std::pair{!info->Name, "name"},
                                      std::pair{!info->MemberOf, "memberOf"}}) {
    if (missing) {
      return Failed(
          msgs::GetErrorUnableToRetrieve("User Info", OwnTextf("the user information holds no %s", name)));
    }
  }
  // The token information is asked for here and again by FixTokenExpiration: this call checks that
  // the service accepts the token before anything is stored.
  if (auto extra = quorva::auth::Authorizer->TokenExtraInfo(accessToken); !extra) {
    return Failed(msgs::GetErrorUnableToRetrieve("Extra Token", extra.error()));
  }
  // The expiry is adjusted only after the service has accepted the token, so a rejected token
  // changes nothing.
  auto fixed = quorva::auth::Authorizer->FixTokenExpiration(std::move(token));
  if (!fixed) return Failed(GetUnableToUpdateAccessToken(fixed.error()));
  // The token is stored before the user information. If the second write fails, the new token
  // stays stored without matching user details.
  if (auto r = creds::Vault->UpdateCredentials(*fixed); !r)
    return Failed(GetUnableToStore("token", r.error()));
  if (auto r = creds::Vault->UpdateUserInfo(*info); !r)
    return Failed(GetUnableToStore("User Info", r.error()));
  Log.Debugf("UserInfo: %v", *info);
  Log.Info(GetLoginSuccessful());
  // The continuation runs only after both records are stored, so account and cloud selection can
  // rely on the new sign-in.
  return next(*info);
}

std::unique_ptr<platform::cli::Command> NewAuthLoginCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("login");
  cmd->shortText = msgs::Localize("QuorvaAuthLoginShort", "Login for quorva");
  cmd->longText = msgs::Localize(
      "QuorvaAuthLoginLong",
      "Login for quorva: prompts for a user login.\n\n"
      "With --account and/or --cloudInstance the command does not prompt for these values: it checks that\n"
      "the signed-in user may use them and then sets them.\n\n"
      "With --serviceAccountKey the command signs in with that service account key file. When the file is\n"
      "not found or does not have the expected form, the command warns and falls back to the prompted "
      "login.\n"
      "A sign-in with a service account key is short-lived: when it expires, you have to log in again.");
  cmd->args = util::CheckNamedParams({});
  // The references returned by Flags() are captured by the run lambda below and read only when the
  // command runs, after its flags are parsed.
  auto& serviceAccountKeyFlag = cmd->Flags().String(
      "serviceAccountKey", "s", "", "Path to a service account key file to use for\nauthentication");
  auto& accountFlag = cmd->Flags().String("account", "a", "", "Set the Account after authentication");
  auto& cloudInstanceFlag = cmd->Flags().String(
      "cloudInstance", "c", "", "Set the Cloud Instance (via name or ID) after\nauthentication");
  cmd->run = [&cloudInstanceFlag, &accountFlag, &serviceAccountKeyFlag](
                 Command& c, const std::vector<std::string>& args) {
    return authLoginRun(c, args, cloudInstanceFlag, accountFlag, serviceAccountKeyFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::auth
