// The end of every sign-in: the billing account and the cloud instance, then the configuration.

#include "quorva/clouds/clouds.h"
#include "quorva/cmd/auth/auth_login.h"
#include "quorva/cmd/auth/texts.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/cloudselect/select_cloud.h"
#include "quorva/util/config_output.h"
#include "quorva/util/prompt.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::auth {

using logging::Log;

namespace {

// How the configuration shown at the end of a sign-in fails to render.
util::renderer::Options ConfigShown() {
  // The format check and the final rendering share these options, so both report a failure with
  // the same display-config message and return the original error.
  util::renderer::Options options;
  options.OnError = [](const Error& err) {
    Log.Error(GetUnableToDisplayConfig(err));
    return err;
  };
  return options;
}

}  // namespace

// The account is stored before the cloud instance is chosen. When cloud selection fails, the new
// account stays set and only the cloud has to be set by hand.
Outcome authLoginHandler::chooseAccountAndCloud(const std::vector<std::string>& memberOf) {
  Log.Debugf("userInfo.MemberOf=%v", memberOf);
  auto account = getAccountID(memberOf);
  if (!account) {
    // The account failure has already been logged, by Failed or by the numbered prompt. This adds
    // only the manual commands.
    Log.Error(
        "You will need to set your Account and Cloud Instance manually via:\n\n\tquorva config set account "
        "<ACCOUNT>\n\tquorva config set cloud <CLOUD>");
    return std::unexpected(account.error());
  }
  if (auto r = userprefs::Prefs().SetAccountID(*account); !r) {
    return Failed(msgs::GetUnableToStoreInConfig("Account ID", *account, r.error()));
  }
  // cloudInstance_ is the --cloudInstance value, empty when the flag was not given.
  if (auto r = util::cloudselect::SelectCloudInstance(*account, cloudInstance_); !r) {
    Log.Error("You will need to set your Cloud Instance manually via:\n\n\tquorva config set cloud <CLOUD>");
    return std::unexpected(r.error());
  }
  return displayConfig();
}

// With --account the match is exact string equality against the membership list. Without it, one
// membership is taken silently, none is an error, and several lead to a prompt.
std::expected<std::string, Error> authLoginHandler::getAccountID(const std::vector<std::string>& memberOf) {
  if (!account_.empty()) {
    Log.Debugf("Specified --account %s", account_);
    for (const std::string& id : memberOf) {
      if (id == account_) return id;
    }
    // An empty membership list still yields one bare "- " entry, so the message always shows a
    // list.
    std::string list = memberOf.empty() ? "\n\t- " : "";
    for (const std::string& id : memberOf) list += platform::values::Sprintf("\n\t- %s", id);
    return Failed(platform::values::OwnTextf(
        "You specified --account of %s but you are only a member of the following:\n%s\n", account_,
        platform::values::OwnText{list}));
  }
  Log.Debug("No --account specified, prompting user");
  if (memberOf.size() == 1) {
    Log.Debugf("User is only a member of one billing account: %v (using this account)", memberOf[0]);
    return memberOf[0];
  }
  if (memberOf.empty()) return Failed(GetNoBillingAccount());
  return selectAccountID(memberOf);
}

std::expected<std::string, Error> authLoginHandler::selectAccountID(
    const std::vector<std::string>& memberOf) {
  // Asks again after a wrong answer; the end of input ends the choice (already logged).
  auto index = util::ChooseNumbered(GetSeveralBillingAccounts(), memberOf);
  if (!index) return std::unexpected(index.error());
  // The chosen index is used directly as a position in memberOf.
  return memberOf[*index];
}

Outcome authLoginHandler::displayConfig() {
  // The account and cloud are read back from the preferences, so the output shows what was
  // actually stored, not the flag values.
  util::Config config{userprefs::Prefs().GetAccountID(), userprefs::Prefs().GetCloudID(), "", ""};
  if (!config.CloudID.empty()) {
    auto cloud = clouds::Service->Describe(config.CloudID);
    if (!cloud) return Failed(msgs::GetErrorFailedToRetrieve("cloud instance", cloud.error()));
    // Both name and region must be present; one without the other still fails.
    if (!cloud->Name || !cloud->Region) {
      return Failed(
          msgs::GetErrorFailedToRetrieve("cloud instance", "the cloud instance has no name or region"));
    }
    config.CloudName = *cloud->Name;
    config.Region = *cloud->Region;
  } else {
    Log.Info(
        "Your Cloud Instance is not set.\nRun the following to set:\n\n\tquorva config set cloud "
        "<CLOUD-ID>\n\nTo find "
        "your available Cloud IDs run:\n\n\tquorva compute clouds list");
    // All three fields show the same placeholder when no cloud instance is stored.
    config.CloudID = config.CloudName = config.Region = "<not set>";
  }
  util::renderer::Options options = ConfigShown();
  // On success the login message is logged first, then the rendered configuration, both at info
  // level.
  options.OnSuccess = [](const platform::values::OwnText& text) {
    Log.Info(GetSuccessfullyLogged());
    Log.Info(text);
  };
  if (auto r = util::renderer::Render(config, "yaml", options); !r) return std::unexpected(r.error());
  return {};
}

bool ConfigFormatKnown() {
  return util::renderer::CheckFormat("yaml", ConfigShown()).has_value();
}

}  // namespace quorva::cmd::auth
