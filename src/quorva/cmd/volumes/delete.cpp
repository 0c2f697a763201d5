// `compute volumes delete <VolumeName> [<VolumeName> ...]`: each volume after a confirmation (unless
// --quiet) and a check that it exists; one failure does not stop the others.

#include "quorva/cmd/volumes/common.h"
#include "quorva/cmd/volumes/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/completion/volumes.h"
#include "quorva/util/delete_each.h"
#include "quorva/util/named_params.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::volumes {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

constexpr std::string_view kVolumes = "Volume(s)";

// DeleteEach drives the per-name steps through these callbacks. They capture cloudID by reference,
// so they must not be kept past this call.
RunResult deleteVolumes(const std::string& cloudID, const std::vector<std::string>& names, bool quiet) {
  util::Deletion d = util::DeleteEach(
      names, quiet,
      {.confirmType = "volume",
       .objType = "Volume",
       .valid =
           [&cloudID](const std::string& name) { return quorva::volumes::Service->Valid(cloudID, name, ""); },
       .remove =
           [&cloudID](const std::string& name) { return quorva::volumes::Service->Delete(cloudID, name); },
       .deletedText = [](const std::string& name) { return msgs::GetDeleted(name, "Volume"); }});
  // This debug line is written only when at least one volume was deleted, with the names joined by
  // blanks.
  if (!d.deleted.empty()) Log.Debugf("\"%s\" deleted Volumes(s)\n", msgs::Join(d.deleted, " "));
  // The summary sets the deleted count against the requested count, for example 2 of 3 when one
  // name fails. Both sizes are cast to int64_t for the message function.
  const msgs::OwnText summary = msgs::GetHaveBeenDeleted(static_cast<int64_t>(d.deleted.size()), kVolumes,
                                                         static_cast<int64_t>(names.size()));
  // The final status and output are left to ReportDeletion, given the deletion record, the
  // requested count and this summary.
  return util::ReportDeletion(d, names.size(), kVolumes, " ", summary);
}

RunResult deleteRun(const std::vector<std::string>& args, bool quiet) {
  auto cloudID = config::CommandCloudID("delete");
  if (!cloudID) return 1;
  // --quiet=false asks like no --quiet at all.
  return deleteVolumes(*cloudID, args, quiet);
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <VolumeName> [<VolumeName> ]");
  cmd->shortText = Localize("QuorvaVolumeDeleteShort", "Delete Volumes");
  cmd->longText =
      Localize("QuorvaVolumeDeleteLong",
               "Delete Volume(s) from a Cloud. \n Several volumes can be deleted at the same time.\n Note "
               "that VolumeID can be used as parameter instead of VolumeName");
  // "many" lets several names through, and they reach deleteRun in the order given.
  cmd->args = util::CheckNamedParams({{"VolumeName", "many"}}, {"quorva compute volumes list"});
  cmd->validArgsFunction = util::completion::ValidArgsVolumes;
  const auto& quiet = cmd->Flags().Bool("quiet", "q", false, msgs::QuorvaGlobalParamDeleteQuiet);
  // quiet is captured by reference and read when the command runs, so the parsed value is the one
  // used.
  cmd->run = [&quiet](Command&, const std::vector<std::string>& args) {
    return deleteRun(args, quiet.Bool());
  };
  return cmd;
}

}  // namespace quorva::cmd::volumes
