// `compute volumes retype <VolumeName> [--type <StorageType>] [--replication <state>]`: a new storage
// type and/or replication state for a volume. Only options written on the command line count.

#include "quorva/cmd/volumes/common.h"
#include "quorva/cmd/volumes/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/errors/sanitize.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/util/completion/storage_types.h"
#include "quorva/util/completion/volumes.h"
#include "quorva/util/named_params.h"
#include "quorva/util/validation_basket.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::volumes {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The only accepted values of --replication; also used for completion, the error text and the help
// text.
const std::vector<std::string> kReplicationStates = {"enabled", "disabled"};

// Offers just the two states and suppresses file-name completion.
platform::cli::Completions ValidReplicationArgsFunction(Command&, const std::vector<std::string>&,
                                                        std::string_view) {
  return {kReplicationStates, platform::cli::kCompleteNoFiles};
}

// Gathers every validation problem in one basket before anything is sent; only flags written on
// the command line (Changed) take part.
RunResult retype(const Flag& typeFlag, const Flag& replicationFlag, Command& cmd,
                 const std::vector<std::string>& args) {
  const std::string cloudID = config::Config().MustGetCloudID();
  // Relies on the argument check set up in NewRetypeCmd to supply the volume name as the first
  // argument.
  const std::string& volume = args[0];
  auto basket = util::NewValidationBasket();
  models::VolumeAction body;
  std::vector<std::string> changes;
  if (replicationFlag.Changed()) {
    const std::string& state = replicationFlag.String();
    if (state == "enabled" || state == "disabled") {
      // The body is set only for a valid value; "enabled" gives true and "disabled" gives false.
      body.ReplicationEnabled = state == "enabled";
    } else {
      basket.Add(msgs::IncorrectOptionMustBeOneOf("--replication", state, kReplicationStates));
    }
    // Recorded even for an invalid value, so the no-change error does not also fire.
    changes.push_back("replication " + state);
  }
  if (typeFlag.Changed()) {
    const std::string& type = typeFlag.String();
    if (type.empty()) {
      basket.Add("--%s cannot be blank", "type");
    } else {
      // The region's types when they can be had; otherwise the type goes to the service unchecked.
      const auto types = util::completion::ValidArgsStorageTypes(cmd, {}, "").candidates;
      // An empty candidate list means the types could not be had, and the check is skipped.
      if (!types.empty() && !Holds(types, type))
        basket.Add(msgs::IncorrectOptionMustBeOneOf("--type", type, types));
    }
    body.StorageType = type;
    changes.push_back("storage type to " + type);
  }
  // Neither --type nor --replication was given.
  if (changes.empty()) basket.Add(msgs::GetErrorAtLeastOneChangeReq({"--type", "--replication"}));
  basket.FailWhenValidationErrors(cmd);
  Log.Debugf("Begin retype of Cloud %s Volume %s", cloudID, volume);
  // The body holds only the parts whose flags were given.
  if (auto done = quorva::volumes::Service->Retype(cloudID, volume, body); !done) {
    Log.Error(SanitizeError(done.error()));
    return 1;
  }
  // With both flags this reads, e.g., "replication enabled and storage type to ssd".
  Log.Infof("Successfully retyped volume %s setting %s", volume, msgs::Join(changes, " and "));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewRetypeCmd() {
  auto cmd = std::make_unique<Command>("retype <VolumeName> [--type <StorageType>] [--replication <state>]");
  cmd->shortText = "Change the storage type and/or replication state on a given volume";
  cmd->longText =
      "Change the storage type and/or replication state on a given volume.\n\nThe storage type defines the "
      "storage "
      "performance, in terms of IOps per GB.\n\nReplication values may be one of: " +
      msgs::Join(kReplicationStates, ", ");
  // Exactly one VolumeName positional; list-pools is the command named for finding storage types.
  cmd->args = util::CheckNamedParams({{"VolumeName", "one"}}, {"quorva compute volumes list-pools"});
  cmd->validArgsFunction = util::completion::ValidArgsVolumes;
  auto& flags = cmd->Flags();
  const auto& type = flags.String("type", "t", "", "see 'quorva compute volumes list-pools'")
                         .Complete(util::completion::ValidArgsStorageTypes);
  const auto& replication = flags.String("replication", "r", "", "either 'enabled' or 'disabled'")
                                .Complete(ValidReplicationArgsFunction);
  // Captures the flags by reference, so the run reads the values parsed into the command's own
  // flag set.
  cmd->run = [&type, &replication](Command& c, const std::vector<std::string>& args) {
    return retype(type, replication, c, args);
  };
  return cmd;
}

}  // namespace quorva::cmd::volumes
