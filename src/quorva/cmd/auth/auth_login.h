#pragma once
// The steps of signing in. `auth login` runs them from its flags; the browser sign-in enters the
// same tail (updateQuorvaAuthStateWith, then chooseAccountAndCloud) with no flags.

#include <expected>
#include <functional>
#include <string>
#include <vector>

#include "models/token.h"
#include "models/user_info.h"
#include "quorva/errors/error.h"

namespace quorva::cmd::auth {

// Every step returns an error whose text has already been written at error level.
using Outcome = std::expected<void, Error>;

class authLoginHandler {
 public:
  using Step = std::function<Outcome()>;
  using Continuation = std::function<Outcome(const models::UserInfo&)>;

  // The values of --cloudInstance, --account and --serviceAccountKey, each empty when not given.
  authLoginHandler(std::string cloudInstance = "", std::string account = "",
                   std::string serviceAccountKey = "")
      : cloudInstance_(std::move(cloudInstance)),
        account_(std::move(account)),
        serviceAccountKey_(std::move(serviceAccountKey)) {}

  // The key-file sign-in when a key file is named; the fallback when none is, or when the file
  // cannot be used (after four warning lines).
  Outcome withCredentialFile(const Step& fallback);
  // A still-valid stored sign-in, else the device-code sign-in.
  Outcome Login();
  // Completes the sign-in with the token: user and token information, the expiry moved to the local
  // clock, both credential records stored; then the continuation with the user's information.
  Outcome updateQuorvaAuthStateWith(models::Token token, const Continuation& next);
  // Stores the billing account and the cloud instance, then shows the configuration.
  Outcome chooseAccountAndCloud(const std::vector<std::string>& memberOf);

 private:
  Outcome deviceCodeLogin();
  std::expected<std::string, Error> getAccountID(const std::vector<std::string>& memberOf);
  std::expected<std::string, Error> selectAccountID(const std::vector<std::string>& memberOf);
  Outcome displayConfig();

  std::string cloudInstance_;
  std::string account_;
  std::string serviceAccountKey_;
};

// The number of device-code token requests: the code's lifetime divided by the interval, truncated;
// 0 when that is no number (an interval of 0 included) or not positive; at most kMaxPollAttempts,
// far more than any real sign-in needs.
inline constexpr long long kMaxPollAttempts = 10000;
long long PollAttempts(double expiresIn, double interval);

// Whether the configuration that a sign-in ends by showing can be rendered in the chosen format; an
// unknown one is written at error level. A sign-in asks this before it stores anything.
bool ConfigFormatKnown();

// Logs text at error level and returns it as the error.
std::unexpected<Error> Failed(platform::values::OwnText text);

}  // namespace quorva::cmd::auth
