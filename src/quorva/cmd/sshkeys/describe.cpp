// `compute sshkeys describe <SSHKeyName>`: one key.

#include "quorva/cmd/sshkeys/records.h"
#include "quorva/cmd/sshkeys/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/sshkeys/sshkeys.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/sshkeys.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::sshkeys {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

std::expected<void, Error> describeSSHKey(const std::string& name) {
  auto key = quorva::sshkeys::Service->Describe(name, userprefs::Prefs().GetAccountID());
  if (!key) return std::unexpected(std::move(key.error()));
  return util::renderer::Render(loadSSHKey(*key), "yaml");
}

RunResult describe(Command&, const std::vector<std::string>& args) {
  Log.Debug("describe");
  const std::string& name = args[0];
  if (auto described = describeSSHKey(name); !described) {
    Log.Error(
        msgs::GetErrorWhileDoingAdvice("describe", name, "SSHKey", described.error(),
                                       msgs::GetVerifyAdvice("SSHKey", {"quorva compute sshkeys list"})));
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <SSHKeyName>");
  cmd->shortText = msgs::Localize("QuorvaSSHKeyDescribeShort", "Describe SSH Key");
  cmd->longText =
      msgs::Localize("QuorvaSSHKeyDescribeLong",
                     "Describe SSH Key with details.\n Output format depends on --format option.");
  cmd->args = util::CheckNamedParams({{"SSHKeyName", "one"}}, {"quorva compute sshkeys list"});
  cmd->validArgsFunction = util::completion::ValidArgsSSHKeys;
  cmd->run = describe;
  return cmd;
}

}  // namespace quorva::cmd::sshkeys
