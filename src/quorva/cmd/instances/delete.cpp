// `compute instances delete <InstanceName> [<InstanceName> ...]`: each instance after a confirmation
// (unless --quiet or --force) and a check that it exists (unless --force), with or without its data
// volumes; one failure does not stop the others.

#include "quorva/cmd/instances/target.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/config/command_cloud.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/completion/instances.h"
#include "quorva/util/delete_each.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Plural label used in the debug line, the summary and the final report; the per-name steps use
// the singular kInstance.
constexpr std::string_view kInstances = "VM Instance(s)";

// Fills the per-name steps that util::DeleteEach runs over names and returns its Deletion, whose
// deleted list holds the names whose removal was launched. The lambdas capture cloudID, force and
// withVolumes by reference, which holds only because DeleteEach runs them before this function
// returns.
util::Deletion deleteVMInstances(const std::string& cloudID, const std::vector<std::string>& names,
                                 bool quiet, bool withVolumes, bool force) {
  util::DeleteSteps steps;
  steps.confirmType = kInstance;
  steps.objType = kInstance;
  // With force the existence check is skipped and every name is reported valid; otherwise the
  // service's Valid result for that name is returned.
  steps.valid = [&](const std::string& name) -> std::expected<void, Error> {
    if (force) return {};
    return quorva::instances::Service->Valid(cloudID, name);
  };
  steps.remove = [&](const std::string& name) {
    return quorva::instances::Service->Delete(cloudID, name, withVolumes);
  };
  steps.deletedText = [](const std::string& name) { return msgs::GetDeleting(name, kInstance); };
  // quiet || force is passed as the flag that waives confirmation, which is how --force implies -q
  // as its help text says.
  return util::DeleteEach(names, quiet || force, steps);
}

RunResult deleteRun(Command& cmd, const std::vector<std::string>& args, const Flag& quietFlag,
                    const Flag& withvolumesFlag, const Flag& forceFlag) {
  auto cloudID = config::CommandCloudID();
  // Without a cloud ID nothing is attempted and the exit code is 1.
  if (!cloudID) return 1;
  // Each flag is read by its value: --withvolumes=false keeps the volumes, --force=false and
  // --quiet=false ask.
  const util::Deletion d =
      deleteVMInstances(*cloudID, args, quietFlag.Bool(), withvolumesFlag.Bool(), forceFlag.Bool());
  if (!d.deleted.empty()) {
    Log.Debugf("\"%s\" %s deletion launched (deletions are not immediate)", msgs::Join(d.deleted, " "),
               kInstances);
  }
  // With three names given and two launched, this reads "Deletions of 2 VM Instance(s) out of 3
  // have been launched (deletions are not immediate)"; with none launched the other text is used.
  const msgs::OwnText summary =
      d.deleted.empty()
          ? Localize("NoDeletionLaunched", "No deletion of VM Instances has been launched")
          : Localize("DeletionsLaunched",
                     "Deletions of {{.NbDeleted}} {{.ObjType}} out of {{.NbToDelete}} have been launched "
                     "(deletions are not immediate)",
                     {{"NbDeleted", d.deleted.size()}, {"ObjType", kInstances}, {"NbToDelete", args.size()}});
  // The exit code comes from ReportDeletion, which gets the number of names asked for and the
  // comma separator besides the Deletion and the summary.
  return util::ReportDeletion(d, args.size(), kInstances, ",", summary);
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <InstanceName> [<InstanceName> ...]");
  cmd->shortText = Localize("QuorvaInstanceDeleteShort", "Delete VM Instances");
  cmd->longText =
      Localize("QuorvaInstanceDeleteLong",
               "Delete VM Instances from a Cloud.\n Several VM Instances can be deleted at the same "
               "time.\n Attached volumes can be deleted along with the VM instances by using "
               "withvolumes flag.\n Note that InstanceID can be used as parameter instead of "
               "InstanceName.");
  cmd->args = util::CheckNamedParams({{"InstanceName", "many"}}, {"quorva compute instances list"});
  cmd->validArgsFunction = util::completion::ValidArgsInstances;
  auto& flags = cmd->Flags();
  auto& quietFlag = flags.Bool("quiet", "q", false, msgs::QuorvaGlobalParamDeleteQuiet);
  auto& withvolumesFlag = flags.Bool("withvolumes", "v", false, msgs::QuorvaGlobalParamDeleteAttChVol);
  auto& forceFlag = flags.Bool("force", "f", false, "Skip pre-deletion instance checks, implies -q");
  // The lambda keeps references to the flags held by the command's flag set, so their values are
  // read when the command runs, after parsing, not when it is built.
  cmd->run = [&quietFlag, &withvolumesFlag, &forceFlag](Command& c, const std::vector<std::string>& args) {
    return deleteRun(c, args, quietFlag, withvolumesFlag, forceFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::instances
