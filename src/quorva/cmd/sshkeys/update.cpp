// `compute sshkeys update <SSHKeyName>`: a new name, a new public key, or both.

#include "platform/cli/execute.h"
#include "quorva/cmd/sshkeys/records.h"
#include "quorva/cmd/sshkeys/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/sshkeys/sshkeys.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/sshkeys.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::sshkeys {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The updated key's name as the service answers it (empty when it gives none), or why the update
// failed (or could not be shown).
std::expected<std::string, Error> updateSSHKey(const std::string& name, const std::string& newName,
                                               const std::string& publicKey) {
  // The public key goes into the debug log as it is; a private key never reaches here because
  // `update` refuses it first.
  Log.Debugf("updateSSHKey() name=%s, key=%v", name, publicKey);
  // The account ID comes from the user's preferences and is passed to the service even when empty;
  // only a non-empty one is logged.
  const std::string accountID = userprefs::Prefs().GetAccountID();
  if (!accountID.empty()) Log.Debugf("Using account ID: %s\n", accountID);
  // The body holds the new state (new name, key text), while `name` separately identifies the
  // stored key being changed.
  models::SSHKey key;
  key.Name = newName;
  key.SSHKey = publicKey;
  auto updated = quorva::sshkeys::Service->Update(name, key, accountID);
  // On failure the whole error goes to the debug log, but only its text is returned for the
  // user-facing message.
  if (!updated) {
    Log.Debug(updated.error());
    return std::unexpected(updated.error().TextOnly());
  }
  Log.Debugf("%s update: %v", kObjType, *updated);
  // The record is rendered as YAML only at debug level; a render failure still fails the outcome,
  // even though the service has already applied the update.
  SSHKeyUpdated record{updated->Name.value_or(""), updated->SSHKey.value_or("")};
  auto rendered = util::renderer::Render(record, "yaml", util::renderer::DebugOnly());
  if (!rendered) return std::unexpected(std::move(rendered.error()));
  // An empty name here is taken by `update` as a failure with no reason attached.
  return updated->Name.value_or("");
}

RunResult update(Command& cmd, const std::vector<std::string>& args, const Flag& keynameFlag,
                 const Flag& publickeyFlag) {
  // The single named parameter: the current name of the key to change.
  const std::string& name = args[0];
  std::string newName = keynameFlag.String();
  std::string publicKey = publickeyFlag.String();
  // A private key is refused before anything is sent, the existence check included.
  if (HoldsPrivateKey(publicKey)) {
    Log.Error(PrivateKeyRefused());
    return 1;
  }
  // The format of the key's debug rendering, checked before anything is sent.
  if (auto known = util::renderer::CheckFormat("yaml"); !known) {
    Log.Error(msgs::GetErrorWhileDoing("update", name, kObjType, known.error()));
    return 1;
  }
  if (auto valid = quorva::sshkeys::Service->Valid(name); !valid) {
    Log.Error(msgs::GetErrorCheckingObject(name, kObjType, valid.error()));
    return 1;
  }
  // At least one of the two options must be given; otherwise the error is logged, the help is
  // printed on standard output, and the exit code is 1.
  if (newName.empty() && publicKey.empty()) {
    Log.Error(msgs::GetEitherOptionOrOption("--keyname", "--publickey"));
    platform::cli::StdStreams().out(cmd.HelpString());
    return 1;
  }
  // Only --publickey given: the name is kept, so `update k1 --publickey X` sends Name=k1.
  if (newName.empty()) newName = name;

  // A default-constructed expected holds an empty string, so it tests true and the update below
  // runs unless the Get fails.
  std::expected<std::string, Error> outcome;
  // Only --keyname given: the stored key text is fetched so that the update sends it back
  // unchanged alongside the new name.
  if (publicKey.empty()) {
    auto present = quorva::sshkeys::Service->Get(name, userprefs::Prefs().GetAccountID());
    if (present) {
      publicKey = present->SSHKey.value_or("");
    } else {
      outcome = std::unexpected(std::move(present.error()));
    }
  }
  if (outcome) {
    Log.Debugf("Updating \"%s\" SSHKey: paramNewKeyName=%s, publicKey=%s\n", name, newName, publicKey);
    outcome = updateSSHKey(name, newName, publicKey);
  }
  // Covers both a failed call and a success whose answer has no name; the latter is reported with
  // a null reason.
  if (!outcome || outcome->empty()) {
    const msgs::ErrArg why = outcome ? msgs::ErrArg(nullptr) : msgs::ErrArg(outcome.error());
    Log.Error(msgs::GetErrorWhileDoing("update", name, kObjType, why));
    return 1;
  }
  // The success message names the key by its old name, not the new one.
  Log.Info(msgs::GetUpdated(name, kObjType));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewUpdateCmd() {
  auto cmd = std::make_unique<Command>("update <SSHKeyName>");
  cmd->shortText = Localize("QuorvaSSHKeyUpdateShort", "Update a SSH Key");
  cmd->longText = Localize("QuorvaSSHKeyUpdateLong", "Update a SSH Key's name or public key.");
  cmd->args = util::CheckNamedParams({{"SSHKeyName", "one"}}, {"quorva compute sshkeys list"});
  cmd->validArgsFunction = util::completion::ValidArgsSSHKeys;
  // Both flags are owned by the command; the run lambda holds references to them and reads their
  // values only when the command runs.
  auto& publickeyFlag = cmd->Flags().String(
      "publickey", "p", "", Localize("QuorvaSSHKeyUpdateParamPublicKey", "New SSH public key"));
  auto& keynameFlag =
      cmd->Flags().String("keyname", "k", "", Localize("QuorvaSSHKeyUpdateParamName", "new SSH Key Name"));
  cmd->run = [&keynameFlag, &publickeyFlag](Command& c, const std::vector<std::string>& args) {
    return update(c, args, keynameFlag, publickeyFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::sshkeys
