// `compute volumes transfer create <name> <volumeID>`: a transfer of one volume of the configured
// cloud instance. The volume (an ID or a name) is read first and its ID sent; the answer is shown
// with the command that accepts the transfer, key included, on the console only.

#include "platform/cli/args.h"
#include "platform/values/sprintf.h"
#include "quorva/cmd/volumes/transfer/records.h"
#include "quorva/cmd/volumes/transfer/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/transfer/transfer.h"
#include "quorva/util/answer_id.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::volumes::transfer {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The ID of the volume named by an ID or a name, or nothing after the error was written. A volume
// read without an ID counts as none.
std::optional<std::string> mustValidateVolume(const std::string& cloudID, const std::string& volume) {
  auto found = quorva::volumes::Service->Describe(cloudID, volume);
  if (found && (!found->VolumeID || found->VolumeID->empty()))
    found = std::unexpected(Error(msgs::GetGotEmpty("Volume")));
  if (!found) {
    Log.Errorf("invalid volume specified: %v", found.error());
    return std::nullopt;
  }
  return *found->VolumeID;
}

RunResult create(const Flag& noSnapshotsFlag, const std::vector<std::string>& args) {
  Log.Debug("transfer-create");
  const std::string cloudID = config::Config().MustGetCloudID();
  if (!transferFormatKnown(false)) return 1;
  auto volumeID = mustValidateVolume(cloudID, args[1]);
  if (!volumeID) return 1;
  const bool noSnapshots = noSnapshotsFlag.Bool();
  auto created = quorva::transfer::Service->Create(cloudID, args[0], *volumeID, noSnapshots);
  if (!created) {
    Log.Errorf("unable to create volume transfer: %v", created.error());
    return 1;
  }
  if (RunResult shown = displayTransfer(*created); !shown || *shown != 0) return shown;
  // An answer without a usable ID leaves nothing to accept: no accept command is suggested.
  const auto id = util::AnswerID(std::string_view(created->ID));
  if (!id) {
    Log.Info("No transfer ID available");
    return 0;
  }
  PrintToConsole(platform::values::OwnTextf(
      "Accept this transfer with the command:\n  quorva compute volumes transfer accept %s %s\n", *id,
      created->AuthKey.value_or("")));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>("create <name> <volumeID>");
  cmd->shortText = "Volume Transfer Create";
  cmd->longText = "Volume Transfer Create";
  cmd->args = platform::cli::ExactArgs(2);
  const auto& noSnapshots =
      cmd->Flags().Bool("no-snapshots", "n", false, "do not include snapshots").Hidden();
  cmd->run = [&noSnapshots](Command&, const std::vector<std::string>& args) {
    return create(noSnapshots, args);
  };
  return cmd;
}

}  // namespace quorva::cmd::volumes::transfer
