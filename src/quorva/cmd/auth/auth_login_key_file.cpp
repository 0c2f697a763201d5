// The key-file sign-in of `auth login`: a Google service-account key exchanged at its token endpoint.

#include "platform/http/curl_transport.h"
#include "platform/oauth/key_file.h"
#include "platform/oauth/service_account.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/cmd/auth/auth_login.h"
#include "quorva/creds/time_convert.h"
#include "quorva/logging/logger.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/common.h"

namespace quorva::cmd::auth {

using logging::Log;
using platform::values::OwnTextf;

namespace {

// The probe a key file is first read into.
struct credential {
  std::string Type;
};

const std::vector<std::string> kScopes = {"openid", "email", "profile"};

// The token as the credentials store keeps it: no refresh token, the expiry in the local zone.
models::Token StoredToken(const platform::oauth::Token& google) {
  models::Token token;
  token.AccessToken = google.accessToken;
  token.Type = google.tokenType;
  token.RefreshToken = "";
  token.Expires = platform::payload::DateTime(creds::ToDateTime(creds::LocalTime(google.expiry)));
  return token;
}

// The key-file token, or the first and third warning lines of why there is none.
struct Unusable {
  platform::values::OwnText what, detail;
};

std::expected<models::Token, Unusable> KeyFileToken(const std::string& path) {
  auto bytes = util::Common().ReadFile(path, util::kKeyFileLimit);
  if (!bytes)
    return std::unexpected(
        Unusable{{"Unable to read credential file:"}, OwnTextf("Encountered error: %v", bytes.error())});
  credential probe;
  if (auto type = platform::oauth::ReadCredentialType(*bytes)) {
    probe.Type = std::move(*type);
  } else {
    return std::unexpected(Unusable{{"Unable to parse credential file as JSON:"},
                                    OwnTextf("Encountered error: %s", type.error())});
  }
  if (probe.Type != "service_account") {
    return std::unexpected(Unusable{{"Expected credential file to have type \"service_account\":"},
                                    OwnTextf("Instead got \"%s\"", probe.Type)});
  }
  auto credentials = platform::oauth::ServiceAccountCredentials::FromJSON(*bytes, kScopes);
  if (!credentials) {
    return std::unexpected(Unusable{{"Unable to extract meaningful credentials from credential file:"},
                                    OwnTextf("Encountered error: %s", credentials.error())});
  }
  // Verified TLS and no redirects, with this program's user agent.
  const platform::http::Client http(std::make_shared<client::quorvaTransport>(
                                        std::make_shared<platform::http::CurlTransport>(), client::QuorvaUA),
                                    client::kClientTimeout);
  auto google = credentials->FetchToken(http);
  if (!google) {
    return std::unexpected(Unusable{{"Unable to generate OauthToken from credential file:"},
                                    OwnTextf("Encountered error: %s", google.error())});
  }
  return StoredToken(*google);
}

}  // namespace

Outcome authLoginHandler::withCredentialFile(const Step& fallback) {
  if (serviceAccountKey_.empty()) return fallback();
  auto token = KeyFileToken(serviceAccountKey_);
  if (!token) {
    Log.Warning(token.error().what);
    Log.Warningf("\t%s", serviceAccountKey_);
    Log.Warning(token.error().detail);
    Log.Warning("Falling back to prompt for authentication...");
    return fallback();
  }
  return updateQuorvaAuthStateWith(std::move(*token), [this](const models::UserInfo& info) {
    // A new identity: the account and cloud instance of the last one may not be its own.
    if (auto r = userprefs::Prefs().SetAccountID(""); !r) {
      Log.Debugf("Unable to clear Billing Account ID...we don't have a good fallback: %v", r.error());
    }
    if (auto r = userprefs::Prefs().SetCloudID(""); !r) {
      Log.Debugf("Unable to clear Cloud ID...we don't have a good fallback: %v", r.error());
    }
    Log.Infof("\nYou have authenticated as:\n\n\t%s\n\n", info.Email.value_or(""));
    return chooseAccountAndCloud(info.MemberOf.value_or(std::vector<std::string>{}));
  });
}

}  // namespace quorva::cmd::auth
