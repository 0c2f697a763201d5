// `compute sshkeys create <SSHKeyName>`: a new key, with its public key given, read from a file, or
// none yet.

#include "quorva/cmd/sshkeys/records.h"
#include "quorva/cmd/sshkeys/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/sshkeys/sshkeys.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/common.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::sshkeys {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

std::string TrimSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

// The stored key's name, or why it could not be created (or shown).
std::expected<std::string, Error> createSSHKey(const std::string& keyName, const std::string& publicKey) {
  Log.Debugf("createSSHKey() keyName=%s, sshkeyCreate=%+v", keyName, publicKey);
  const std::string accountID = userprefs::Prefs().GetAccountID();
  if (!accountID.empty()) Log.Debugf("Using account: %s\n", accountID);
  models::SSHKey key;
  key.Name = keyName;
  key.SSHKey = publicKey;
  // The format of the debug rendering below, checked before the change is sent.
  if (auto known = util::renderer::CheckFormat("yaml"); !known) return std::unexpected(known.error());
  auto created = quorva::sshkeys::Service->Create(key, accountID);
  if (!created) {
    Log.Debug(created.error());
    return std::unexpected(created.error().TextOnly());
  }
  Log.Debugf("%s created: %v", "SSHKey", *created);
  auto rendered = util::renderer::Render(loadSSHKey(*created), "yaml", util::renderer::DebugOnly());
  if (!rendered) return std::unexpected(std::move(rendered.error()));
  return created->Name.value_or("");
}

RunResult create(Command& cmd, const std::vector<std::string>& args, const Flag& publickeyFlag,
                 const Flag& keyfileFlag) {
  Log.Debug("create");
  const std::string& keyName = args[0];
  std::string publicKey = publickeyFlag.String();
  const std::string keyFile = keyfileFlag.String();
  if (!publicKey.empty() && !keyFile.empty()) {
    Log.Error(Localize("QuorvaSSHKeyCreateParamConflict",
                       "Only one of --publickey or --keyfile should be specified"));
    return 1;
  }
  if (!keyFile.empty()) {
    auto content = util::Common().ReadFile(keyFile, util::kPublicKeyFileLimit);
    if (!content) {
      Log.Errorf("failed to read key file %s: %v", keyFile, content.error());
      return 1;
    }
    publicKey = TrimSpace(*content);
  }
  if (HoldsPrivateKey(publicKey)) {
    Log.Error(PrivateKeyRefused());
    return 1;
  }
  Log.Debugf("Creating SSHKey: paramKeyName=%s, publicKey=%s\n", keyName, publicKey);
  auto created = createSSHKey(keyName, publicKey);
  if (!created) {
    Log.Errorf("%v\n", created.error());
    return 1;
  }
  Log.Info(msgs::GetCreatedNoID(*created, "SSHKey"));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>("create <SSHKeyName>");
  cmd->shortText = Localize("QuorvaSSHKeyCreateShort", "Create a SSH Key");
  cmd->longText =
      Localize("QuorvaSSHKeyCreateLong",
               "Create a SSH Key.\n SSH Key can be created without SSH public key, which can be added "
               "later on.");
  cmd->args = util::CheckNamedParams({{"SSHKeyName", "one"}});
  auto& publickeyFlag = cmd->Flags().String("publickey", "p", "",
                                            Localize("QuorvaSSHKeyCreateParamPublicKey", "SSH public key"));
  auto& keyfileFlag = cmd->Flags().String(
      "keyfile", "k", "", Localize("QuorvaSSHKeyCreateParamKeyFile", "File containing the SSH public key"));
  cmd->run = [&publickeyFlag, &keyfileFlag](Command& c, const std::vector<std::string>& args) {
    return create(c, args, publickeyFlag, keyfileFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::sshkeys
