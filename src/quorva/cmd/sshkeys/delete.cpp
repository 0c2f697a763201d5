// `compute sshkeys delete <SSHKeyName> [<SSHKeyName> ...]`: deletes the keys one after another,
// each after confirmation unless quiet; a failure does not stop the others.

#include "quorva/cmd/sshkeys/sshkeys.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/sshkeys/sshkeys.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/sshkeys.h"
#include "quorva/util/named_params.h"
#include "quorva/util/prompt.h"

namespace quorva::cmd::sshkeys {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

constexpr std::string_view kObjType = "SSHKey";

struct Deletion {
  std::vector<std::string> deleted;
  std::vector<std::string> notDeleted;
  std::string errors;  // one line per key that could not be deleted
};

Deletion deleteSSHKeys(const std::vector<std::string>& names, bool quiet) {
  const std::string accountID = userprefs::Prefs().GetAccountID();
  Deletion d;
  std::string canceled;
  for (const std::string& name : names) {
    if (!quiet && !util::ConfirmActionOnResourceTypeAndResource("deletion", "sshkey", name)) {
      canceled += msgs::GetDeletionCanceled(name, kObjType) + "\n";
      d.notDeleted.push_back(name);
      continue;
    }
    Log.Debugf("Checking \"%s\" %s before deletion\n", name, kObjType);
    if (auto valid = quorva::sshkeys::Service->Valid(name); !valid) {
      d.errors += valid.error().Text() + "\n";
      d.notDeleted.push_back(name);
      continue;
    }
    Log.Debugf("Deleting \"%s\" %s\n", name, kObjType);
    if (auto deleted = quorva::sshkeys::Service->Delete(name, accountID); !deleted) {
      d.errors += msgs::GetNotDeleted(name, kObjType, deleted.error()) + "\n";
      d.notDeleted.push_back(name);
      continue;
    }
    Log.Info(msgs::GetDeleted(name, kObjType) + "\n");
    d.deleted.push_back(name);
  }
  if (!canceled.empty()) Log.Warning(canceled);
  return d;
}

RunResult deleteCmd(Command& cmd, const std::vector<std::string>& args) {
  Log.Debug("delete");
  const bool quiet = cmd.LookupFlag("quiet")->Bool();
  Deletion d = deleteSSHKeys(args, quiet);
  if (!d.deleted.empty()) Log.Debugf("\"%s\" %s deleted", msgs::Join(d.deleted, " "), "SSHKey(s)");
  const std::string summary = msgs::GetHaveBeenDeleted(static_cast<int64_t>(d.deleted.size()), "SSHKey(s)",
                                                       static_cast<int64_t>(args.size()));
  if (!d.errors.empty()) {
    Log.Error(msgs::GetErrorWhileDoingAdvice("delete", msgs::Join(d.notDeleted, ","), "SSHKey(s)", d.errors, summary));
    return 1;
  }
  if (args.size() > 1) Log.Info(summary);
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <SSHKeyName> [<SSHKeyName> ...]");
  cmd->shortText = msgs::Localize("QuorvaSSHKeyDeleteShort", "Delete SSH Keys");
  cmd->longText = msgs::Localize("QuorvaSSHKeyDeleteLong",
                                 "Delete SSH Keys.\n Several SSH Keys can be deleted at the same time.");
  cmd->args = util::CheckNamedParams({{"SSHKeyName", "many"}}, {"quorva compute sshkeys list"});
  cmd->validArgsFunction = util::completion::ValidArgsSSHKeys;
  cmd->Flags().Bool("quiet", "q", false,
                    msgs::Localize("QuorvaGlobalParamDeleteQuiet", "Quiet deletion (no confirmation is required)"));
  cmd->run = deleteCmd;
  return cmd;
}

}  // namespace quorva::cmd::sshkeys
