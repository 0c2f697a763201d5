// The end of every sign-in: the billing account and the cloud instance, then the configuration.

#include "quorva/cmd/auth/auth_login.h"
#include "quorva/cmd/auth/texts.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/userprefs/userprefs.h"

namespace quorva::cmd::auth {

using logging::Log;

Outcome authLoginHandler::chooseAccountAndCloud(const std::vector<std::string>& memberOf) {
  Log.Debugf("userInfo.MemberOf=%v", memberOf);
  auto account = getAccountID(memberOf);
  if (!account) {
    Log.Error(
        "You will need to set your Account and Cloud Instance manually via:\n\n\tquorva config set account "
        "<ACCOUNT>\n\tquorva config set cloud <CLOUD>");
    return std::unexpected(account.error());
  }
  if (auto r = userprefs::Prefs().SetAccountID(*account); !r) {
    return Failed(msgs::GetUnableToStoreInConfig("Account ID", *account, r.error()));
  }
  // PENDING: cloud-instance selection and the configuration display.
  return displayConfig();
}

std::expected<std::string, Error> authLoginHandler::getAccountID(const std::vector<std::string>& memberOf) {
  if (!account_.empty()) {
    Log.Debugf("Specified --account %s", account_);
    for (const std::string& id : memberOf) {
      if (id == account_) return id;
    }
    std::string list;
    for (const std::string& id : memberOf) list += "\n\t- " + id;
    if (memberOf.empty()) list = "\n\t- ";
    return Failed("You specified --account of " + account_ + " but you are only a member of the following:\n" + list +
                  "\n");
  }
  Log.Debug("No --account specified, prompting user");
  if (memberOf.size() == 1) {
    Log.Debugf("User is only a member of one billing account: %v (using this account)", memberOf[0]);
    return memberOf[0];
  }
  if (memberOf.empty()) return Failed(GetNoBillingAccount());
  return selectAccountID(memberOf);
}

std::expected<std::string, Error> authLoginHandler::selectAccountID(const std::vector<std::string>& memberOf) {
  return Failed("PENDING");
}

Outcome authLoginHandler::displayConfig() { return {}; }

}  // namespace quorva::cmd::auth
