// `config set cloud <CloudID>`: stores a cloud instance the user can reach.

#include "quorva/clouds/clouds.h"
#include "quorva/cmd/root/root.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::root {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Why the ID cannot be set: the account's cloud-instance IDs, or why they cannot be listed.
msgs::OwnText InvalidCloudText(const std::string& cloudID) {
  const std::string accountID = userprefs::Prefs().GetAccountID();
  auto refs = clouds::Service->List(accountID);
  if (!refs) return msgs::GetErrorConfigSet(cloudID, "Cloud ID", refs.error());
  std::vector<std::string> possible;
  for (const auto& ref : *refs) possible.push_back(ref.CloudInstanceID.value_or(""));
  Log.Debugf("possible=%v", possible);
  return msgs::GetErrorConfigSet(cloudID, "Cloud ID",
                                 msgs::GetInvalidValueSuggestPossible(accountID, "account ID", cloudID,
                                                                      "CloudID", msgs::Join(possible, ",")));
}

RunResult setCloudID(Command&, const std::vector<std::string>& args) {
  Log.Debug("setCloudID");
  const std::string& cloudID = args[0];
  // Whatever makes the ID unusable (a missing sign-in included), the user is shown the valid ones.
  if (!clouds::Service->Valid(cloudID)) {
    Log.Debug("Invalid CloudID");
    Log.Error(InvalidCloudText(cloudID));
    return 1;
  }
  if (auto stored = userprefs::Prefs().SetCloudID(cloudID); !stored) {
    Log.Error(stored.error());
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewConfigSetCloudCmd() {
  auto cmd = std::make_unique<Command>("cloud <CloudID>");
  cmd->shortText = Localize("QuorvaConfigSetCloudShort", "Set Cloud");
  cmd->longText = Localize("QuorvaConfigSetCloudLong", "Set Cloud property");
  cmd->args = util::CheckNamedParams({{"CloudID", "one"}}, {"quorva compute clouds list"});
  cmd->run = setCloudID;
  return cmd;
}

}  // namespace quorva::cmd::root
