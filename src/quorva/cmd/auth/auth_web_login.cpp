// `auth web-login`: signs in through a web browser. A listener on the loopback interface takes the
// browser back with the access token; the sign-in then ends as `auth login` does.

#include <fmt/format.h>

#include <chrono>

#include "platform/cli/args.h"
#include "platform/loopback/listener.h"
#include "quorva/auth/auth.h"
#include "quorva/cmd/auth/auth_login.h"
#include "quorva/cmd/auth/handover.h"
#include "quorva/cmd/auth/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/open_browser.h"

namespace quorva::cmd::auth {

using logging::Log;
namespace loopback = platform::loopback;

namespace {

bool forceHeadless = false;

constexpr auto kLoginTimeout = std::chrono::seconds(300);

constexpr std::string_view kSuccessPage = R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>Login Successful</title>
</head>
<body style="font-family: sans-serif; text-align: center; padding-top: 50px;">
<div style="color: #4CAF50; font-size: 50px;">&#10004;</div>
<h1>Login Successful!</h1>
<p>You can now close this window and return to the CLI.</p>
</body>
</html>
)";

// Only a request addressed to this listener by its own name counts: a page elsewhere that makes
// the browser reach a rebound name gets nothing from it.
bool AddressedToUs(const loopback::Request& request, int port) {
  return request.host == fmt::format("localhost:{}", port) ||
         request.host == fmt::format("127.0.0.1:{}", port);
}

// The browser's return: the access token in "token", exchanged for its refresh token. The token is
// never written anywhere. The outcome is handed over once the browser has its answer, since the
// command may end the process as soon as it has the outcome.
loopback::Response Callback(HandOver& slot, int port, const loopback::Request& request) {
  if (request.method != "GET" || request.path != "/callback")
    return {404, "text/plain; charset=utf-8", "404 page not found\n"};
  if (!AddressedToUs(request, port)) return {403, "text/plain; charset=utf-8", "Forbidden\n"};
  const std::string token = loopback::QueryValue(request, "token");
  if (token.empty()) {
    Log.Error("Login failed: access token was not found in the callback URL.");
    return {200, "text/plain; charset=utf-8", "Login failed! Access token was missing. Please try again.",
            [&slot] { slot.Deliver(std::nullopt); }};
  }
  auto refresh = quorva::auth::Authorizer->RequestRefreshToken(token);
  if (!refresh || refresh->RefreshToken.value_or("").empty()) {
    Log.Errorf("Failed to retrieve refresh token: %v",
               refresh ? Error("the service's answer holds no refresh token") : refresh.error());
    return {200, "text/plain; charset=utf-8",
            "Login failed! Could not retrieve refresh token. Please try again.",
            [&slot] { slot.Deliver(std::nullopt); }};
  }
  return {200, "text/html", std::string(kSuccessPage),
          [&slot, payload = TokenPayload{token, *refresh->RefreshToken}] { slot.Deliver(payload); }};
}

// The hand-over's token as a token record: a Bearer token that ends an hour from now.
models::Token TokenOf(const TokenPayload& payload) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  models::Token token;
  token.AccessToken = payload.Access;
  token.RefreshToken = payload.Refresh;
  token.Type = "Bearer";
  token.Expires = platform::payload::DateTime(
      platform::values::DateTime{std::chrono::floor<std::chrono::microseconds>(now + std::chrono::hours(1)),
                                 static_cast<int>(local.tm_gmtoff / 60), false});
  return token;
}

platform::cli::RunResult webLogin(platform::cli::Command&, const std::vector<std::string>&) {
  if (!ConfigFormatKnown()) return 1;
  auto slot = std::make_shared<HandOver>();
  auto listener = loopback::Listener::Open();
  if (!listener) {
    Log.Errorf("failed to start local server: %s", listener.error());
    return 1;
  }
  const int port = (*listener)->Port();
  auto serving =
      (*listener)->Serve([slot, port](const loopback::Request& r) { return Callback(*slot, port, r); },
                         [slot](const std::string& err) {
                           Log.Errorf("Failed to start local server: %v", err);
                           slot->Deliver(std::nullopt);
                         });
  if (!serving) {
    Log.Errorf("failed to start local server: %s", serving.error());
    return 1;
  }

  auto& prefs = userprefs::Prefs();
  util::OpenBrowser(fmt::format("{}://{}/auth/v1/login?redirect_url=http://localhost:{}/callback",
                                prefs.GetServiceProtocol(), prefs.GetServiceHost(), port),
                    forceHeadless);

  const HandOver::Outcome outcome = slot->Wait(kLoginTimeout);
  if (outcome.kind == HandOver::Kind::kTimeout) {
    Log.Error("login timed out");
    return 1;
  }
  if (outcome.kind == HandOver::Kind::kFailure || outcome.token.Access.empty()) {
    Log.Error("login failed");
    return 1;
  }
  authLoginHandler handler;
  auto done =
      handler.updateQuorvaAuthStateWith(TokenOf(outcome.token), [&handler](const models::UserInfo& info) {
        return handler.chooseAccountAndCloud(info.MemberOf.value_or(std::vector<std::string>{}));
      });
  return done ? 0 : 1;
}

}  // namespace

std::unique_ptr<platform::cli::Command> NewAuthWebLoginCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("web-login");
  cmd->shortText = "Login with a web browser";
  cmd->longText =
      "Login with a web browser, this will open a new browser window to authenticate with Google.";
  cmd->args = platform::cli::ArbitraryArgs();
  const auto& headless =
      cmd->Flags().Bool("force-headless", "", false, "Force headless mode for testing").Hidden();
  cmd->run = [&headless](platform::cli::Command& self, const std::vector<std::string>& args) {
    forceHeadless = headless.Bool();
    return webLogin(self, args);
  };
  return cmd;
}

}  // namespace quorva::cmd::auth
