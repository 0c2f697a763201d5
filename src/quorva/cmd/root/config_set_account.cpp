// `config set account <AccountID>`: stores one of the signed-in user's accounts, then chooses the
// cloud instance within it.

#include <algorithm>

#include "quorva/cmd/root/root.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/cloudselect/select_cloud.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::root {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The steps run in order: validate, store, then select. The account must be one the vault lists
// for the signed-in user, it is saved before any cloud is chosen, and the --cloudInstance value (a
// name, an ID or empty) is passed to the selection.
RunResult setAccountID(Command& cmd, const std::vector<std::string>& args, const Flag& cloudInstanceFlag) {
  Log.Debug("setAccountID");
  const std::string& accountID = args[0];
  const std::vector<std::string> memberOf = creds::Vault->MemberOf();
  // Membership is an exact string match. On a miss the error names the user and lists the allowed
  // accounts joined by commas, e.g. "a1,a2".
  if (std::find(memberOf.begin(), memberOf.end(), accountID) == memberOf.end()) {
    Log.Error(msgs::GetErrorConfigSet(
        accountID, "account ID",
        msgs::GetInvalidValueSuggestPossible(creds::Vault->UserName(), "User", accountID, "account ID",
                                             msgs::Join(memberOf, ","))));
    return 1;
  }
  // Because the account is stored before the cloud is chosen, a failed selection still leaves the
  // new account ID in the preferences.
  if (auto stored = userprefs::Prefs().SetAccountID(accountID); !stored) {
    Log.Error(stored.error());
    return 1;
  }
  // The selection writes its own failure; it is repeated as the command's outcome.
  auto selected = util::cloudselect::SelectCloudInstance(accountID, cloudInstanceFlag.String());
  if (!selected) {
    Log.Error(selected.error());
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewConfigSetAccountCmd() {
  auto cmd = std::make_unique<Command>("account <AccountID>");
  cmd->shortText = Localize("QuorvaConfigSetAccountShort", "Set Account");
  cmd->longText = Localize("QuorvaConfigSetAccountLong", "Set Account property");
  // The lambda below captures this flag by reference, so it reads the parsed value at run time and
  // depends on the flag living as long as the command.
  auto& cloudInstanceFlag = cmd->Flags().String(
      "cloudInstance", "c", "", "Set the Cloud Instance (via name or ID) after authentication");
  // Exactly one positional parameter, AccountID.
  cmd->args = util::CheckNamedParams({{"AccountID", "one"}});
  cmd->run = [&cloudInstanceFlag](Command& c, const std::vector<std::string>& args) {
    return setAccountID(c, args, cloudInstanceFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::root
