// `compute clouds delete <CloudInstanceID>`: deletes the configured cloud instance, then (unless
// quiet) has the user choose the next one.

#include "platform/values/sprintf.h"
#include "quorva/clouds/clouds.h"
#include "quorva/cmd/clouds/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/errors/sanitize.h"
#include "quorva/logging/logger.h"
#include "quorva/util/cloudselect/select_cloud.h"
#include "quorva/util/completion/clouds.h"
#include "quorva/util/named_params.h"
#include "quorva/util/prompt.h"

namespace quorva::cmd::clouds {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

std::expected<int, Error> deleteCloud(const Flag& quietFlag, const std::string& cloudIDArg) {
  // The account ID is read first: without it the command stops before anything is deleted, and it
  // is needed afterwards to choose the next cloud instance.
  auto accountID = config::Config().GetAccountID();
  if (!accountID) {
    Log.Debugf("unable to determine Tenant ID; error: %v", accountID.error().Text());
    return std::unexpected(Error("Unable to determine Tenant ID, plesae run `quorva auth login`"));
  }
  const std::string cloudID = config::Config().MustGetCloudID();
  const bool quiet = quietFlag.Bool();
  // Only the cloud instance already configured can be deleted; a different ID is an error, and
  // nothing is asked or deleted.
  if (cloudIDArg != cloudID) {
    return std::unexpected(
        Errorf("Authenticated Cloud Instance (%s) different from one specified (%s)", cloudID, cloudIDArg));
  }
  // Confirmation is asked unless --quiet is given; declining logs a note and ends with status 0,
  // not an error.
  if (!quiet && !util::ConfirmActionOnResourceTypeAndResource("deletion", "cloud instance", cloudIDArg)) {
    Log.Infof("Skipped deleting Cloud Instance ID %v; no confirmation provided.", cloudIDArg);
    return 0;
  }
  if (auto deleted = quorva::clouds::Service->Delete(cloudIDArg); !deleted) {
    return std::unexpected(std::move(deleted.error()));
  }
  Log.Infof("deleted cloud instance ID %v", cloudIDArg);
  // With --quiet no new instance is chosen, so the user is told to authenticate with another one.
  if (quiet) {
    Log.Info("you will need to auth with a new cloud instance");
    return 0;
  }
  // Otherwise a new cloud instance of the same account is selected, and a failure there is
  // returned as the command's error.
  if (auto selected = util::cloudselect::SelectCloudInstance(*accountID, ""); !selected) {
    return std::unexpected(std::move(selected.error()));
  }
  return 0;
}

// Maps the outcome to a status: an error is logged sanitized and gives 1, otherwise the status
// from deleteCloud is returned, which is 0 on every success path, including a declined
// confirmation.
RunResult deleteCmd(const Flag& quiet, const std::vector<std::string>& args) {
  auto outcome = deleteCloud(quiet, args[0]);
  if (!outcome) {
    Log.Error(SanitizeError(outcome.error()));
    return 1;
  }
  return *outcome;
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <CloudInstanceID>");
  cmd->shortText = "Delete a Cloud Instance";
  cmd->longText =
      "Delete a new Cloud Instance\n\nWARNING: This is not reversible\n\n"
      "When there are no associated important Halvic artifacts this will delete the\n"
      "cloud instance.  When there are important artifacts associated, this command\n"
      "will fail and the cloud instance will not be deleted.\n\n"
      "NOTE: You may only delete the cloud instance to which you have already\nauthenticated";
  cmd->args = util::CheckNamedParams({{"CloudInstanceID", "one"}});
  cmd->validArgsFunction = util::completion::ValidArgsClouds;
  // The flag belongs to cmd; the run lambda holds a reference to it and reads it on each call.
  const auto& quiet = cmd->Flags().Bool("quiet", "q", false, "skip prompting for confirmation of delete");
  cmd->run = [&quiet](Command&, const std::vector<std::string>& args) { return deleteCmd(quiet, args); };
  return cmd;
}

}  // namespace quorva::cmd::clouds
