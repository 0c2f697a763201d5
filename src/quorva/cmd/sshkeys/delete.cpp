// `compute sshkeys delete <SSHKeyName> [<SSHKeyName> ...]`: deletes the keys one after another,
// each after confirmation unless quiet; a failure does not stop the others.

#include "quorva/cmd/sshkeys/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/sshkeys/sshkeys.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/sshkeys.h"
#include "quorva/util/delete_each.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::sshkeys {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

util::Deletion deleteSSHKeys(const std::vector<std::string>& names, bool quiet) {
  const std::string accountID = userprefs::Prefs().GetAccountID();
  return util::DeleteEach(
      names, quiet,
      {.confirmType = "sshkey",
       .objType = kObjType,
       .valid = [](const std::string& name) { return quorva::sshkeys::Service->Valid(name); },
       .remove = [&accountID](
                     const std::string& name) { return quorva::sshkeys::Service->Delete(name, accountID); },
       .deletedText = [](const std::string& name) { return msgs::GetDeleted(name, kObjType); }});
}

RunResult deleteCmd(Command& cmd, const std::vector<std::string>& args, const Flag& quietFlag) {
  Log.Debug("delete");
  const bool quiet = quietFlag.Bool();
  util::Deletion d = deleteSSHKeys(args, quiet);
  if (!d.deleted.empty()) Log.Debugf("\"%s\" %s deleted", msgs::Join(d.deleted, " "), "SSHKey(s)");
  const msgs::OwnText summary = msgs::GetHaveBeenDeleted(static_cast<int64_t>(d.deleted.size()), "SSHKey(s)",
                                                         static_cast<int64_t>(args.size()));
  return util::ReportDeletion(d, args.size(), "SSHKey(s)", ",", summary);
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <SSHKeyName> [<SSHKeyName> ...]");
  cmd->shortText = msgs::Localize("QuorvaSSHKeyDeleteShort", "Delete SSH Keys");
  cmd->longText = msgs::Localize("QuorvaSSHKeyDeleteLong",
                                 "Delete SSH Keys.\n Several SSH Keys can be deleted at the same time.");
  cmd->args = util::CheckNamedParams({{"SSHKeyName", "many"}}, {"quorva compute sshkeys list"});
  cmd->validArgsFunction = util::completion::ValidArgsSSHKeys;
  auto& quietFlag = cmd->Flags().Bool(
      "quiet", "q", false,
      msgs::Localize("QuorvaGlobalParamDeleteQuiet", "Quiet deletion (no confirmation is required)"));
  cmd->run = [&quietFlag](Command& c, const std::vector<std::string>& args) {
    return deleteCmd(c, args, quietFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::sshkeys
