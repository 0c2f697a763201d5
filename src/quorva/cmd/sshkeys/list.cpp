// `compute sshkeys list`: the account's keys in a table, long public keys shortened.

#include "quorva/cmd/sshkeys/records.h"
#include "quorva/cmd/sshkeys/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_filters.h"
#include "quorva/sshkeys/sshkeys.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::sshkeys {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Keys over 40 bytes show their first and last 20 bytes around "...".
constexpr std::size_t kShownHalf = 20;

RunResult displaySSHKeysLong(const std::vector<models::SSHKey>& keys) {
  std::vector<SSHKey> rows;
  rows.reserve(keys.size());
  for (const auto& key : keys) {
    SSHKey row = loadSSHKey(key);
    if (row.Key.size() > 2 * kShownHalf) {
      row.Key = row.Key.substr(0, kShownHalf) + "..." + row.Key.substr(row.Key.size() - kShownHalf);
    }
    rows.push_back(std::move(row));
  }
  if (auto r = util::renderer::Render(rows, "table"); !r) {
    Log.Errorf("%v\n", r.error());
    return 1;
  }
  return 0;
}

// The flag long is offered but changes nothing: the listing is the same with it.
RunResult list(Command&, const std::vector<std::string>&) {
  Log.Debug("list");
  auto keys = quorva::sshkeys::Service->List(userprefs::Prefs().GetAccountID());
  if (!keys) {
    Log.Error(msgs::GetErrorWhileDoingList("list", "SSHKey", keys.error()));
    return 1;
  }
  if (keys->empty()) return 0;
  return displaySSHKeysLong(*keys);
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = msgs::Localize("QuorvaSSHKeyListhort", "List SSH Keys");
  cmd->longText = msgs::Localize("QuorvaSSHKeyListLong",
                                 "List SSH Keys with details.\n Output format depends on --format option.");
  cmd->args = util::CheckNamedParams({});
  cmd->Flags().Bool("long", "l", false, msgs::GetLongHelp("SSHKey"));
  cmd->run = list;
  return cmd;
}

}  // namespace quorva::cmd::sshkeys
