// `compute images import <ImageName> --bucketname <Bucket> --filename <ImageFileName> --accesskey
// <AccessKey> --secretkey <SecretKey> [--storagetype <type>] [--taskID]`: brings an image file from
// object storage into the cloud instance, on one of the region's active storage types. The two keys
// go into the request body and nowhere else; the task-ID line names the command without them.

#include <algorithm>

#include "platform/cli/execute.h"
#include "quorva/cmd/images/common.h"
#include "quorva/cmd/images/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/global/global.h"
#include "quorva/global/storage_types.h"
#include "quorva/images/images.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/tasks/task_line.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/answer_id.h"
#include "quorva/util/command_line.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::images {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The storage type to import on: the one given, else the region's default; it must be active.
std::optional<std::string> chooseStorageType(const Flag& storageTypeFlag, Command& cmd,
                                             const global::RegionStorage& region) {
  // Only names in this list pass the check below. The list also feeds both "must be one of"
  // messages, so if it is empty, no storage type can be accepted.
  const std::vector<std::string> active = global::GetActiveStoragesTypeFromRegion(region.types);
  std::string storageType = storageTypeFlag.String();
  // An explicit --storagetype value skips the region default entirely. Only an empty flag falls
  // back to it.
  if (storageType.empty()) {
    if (region.defaultType) storageType = region.defaultType->Type;
    // Reached both when the region has no default and when its default has an empty Type. The
    // error and the warning come first, then the command's help goes to standard output.
    if (storageType.empty()) {
      Log.Error(Localize("GetNeedStorageType",
                         "Error: No default storage type. The option \"--storagetype\" is required."));
      Log.Warning(msgs::OptionMustBeOneOf("--storagetype", active));
      platform::cli::StdStreams().out(cmd.HelpString());
      return std::nullopt;
    }
  }
  // The given value and the default are checked alike. Example: active = {ssd, hdd}, flag empty,
  // default "tape" gives the incorrect-option error and nullopt, so the command returns 1.
  if (std::ranges::find(active, storageType) == active.end()) {
    Log.Error(msgs::IncorrectOptionMustBeOneOf("--storagetype", storageType, active) + "\n");
    return std::nullopt;
  }
  return storageType;
}

// The flags of import, as the command defined them.
struct ImportFlags {
  // References to flags owned by the command's flag set, so an ImportFlags must not outlive that
  // command.
  const Flag& bucket;
  const Flag& fileName;
  const Flag& accessKey;
  const Flag& secretKey;
  const Flag& storageType;
  const Flag& taskID;
};

// Runs import. It checks the format, then resolves region storage, the cloud ID and the storage
// type, then sends the request. It reports the new image ID and, if there is one, the task ID. It
// returns 1 at the first failure, else 0.
RunResult importImage(const ImportFlags& flags, Command& cmd, const std::vector<std::string>& args) {
  Log.Debug("importImage");
  // args[0] is the image name. It is held by reference, and args outlives the whole run.
  const std::string& name = args[0];
  const std::string bucket = bucketName(flags.bucket.String());
  const std::string fileName = flags.fileName.String();
  // location names bucket and file together in every message about this import, whether failure or
  // success.
  const std::string location = importLocation(bucket, fileName);
  // The format check comes before any request, so a failure here stops the command with nothing
  // sent to the service.
  if (auto format = util::renderer::CheckFormat("yaml"); !format) {
    Log.Error(msgs::GetErrorWhileDoing("import", location, kImage, format.error()));
    return 1;
  }

  // This storage query runs before the cloud ID is resolved, so it happens even when
  // CommandCloudID then fails.
  const global::RegionStorage region =
      global::Service->GetStorageTypeFromCloudRegion(userprefs::Prefs().GetAccountID());
  auto cloudID = config::CommandCloudID("");
  if (!cloudID) return 1;
  auto storageType = chooseStorageType(flags.storageType, cmd, region);
  if (!storageType) return 1;

  Log.Debugf("Attempt to import this %s Image\n", name);
  models::CreateImage body;
  body.ImageName = name;
  body.BucketName = bucket;
  body.ImageFilename = fileName;
  // Source is always the literal "url" for this command.
  body.Source = "url";
  body.AccessKey = flags.accessKey.String();
  body.SecretKey = flags.secretKey.String();
  body.DiskType = *storageType;
  Log.Debugf("Attempt to import this %s Image with this body: %v \n", name, body);

  // body is moved into the request and must not be used after this line.
  auto image = quorva::images::Service->Import(*cloudID, std::move(body));
  // The three checks below share one error message. In order, they are the service failure, the
  // failed debug rendering, and an answer without an image ID.
  std::optional<Error> failure;
  if (!image) {
    // The failure's own text, not only the service's description inside it.
    failure = image.error().TextOnly();
  } else if (auto shown = renderImageToDebugLog(*image, *cloudID); !shown) {
    failure = shown.error();
  } else if (image->ImageID.value_or("").empty()) {
    failure = Error(msgs::GetEmptyImageDuringOp("import"));
  }
  if (failure) {
    Log.Error(msgs::GetErrorWhileDoing("import", location, kImage, *failure));
    return 1;
  }
  // Logged before any task handling, so the image ID is shown even when no task ID comes back.
  Log.Info(
      Localize("ImageImported",
               "Image created with \"{{.ID}}\" ID while doing \"{{.Op}}\" operation on \"{{.Name}}\" Image "
               "(complete Image import is not immediate)",
               {{"ID", *image->ImageID}, {"Op", "import"}, {"Name", location}}));

  const bool showTask = flags.taskID.Bool();
  // A missing Taskref and a Taskref without a TaskID both pass nullopt to AnswerID.
  const auto taskID = util::AnswerID(image->Taskref ? image->Taskref->TaskID : std::nullopt);
  if (taskID) {
    // The task line is logged whenever a task ID exists, whether or not --taskID is given. The
    // flag only adds the follow-up hint.
    tasks::LogTaskID(util::TaskCommandLine(cmd), *taskID);
    if (showTask) {
      Log.Info(
          Localize("ImportTaskID",
                   "\nFollow progression of image import using this \"{{.TaskID}}\" task, \nby running the "
                   "command \"quorva tasks describe {{.TaskID}}\"",
                   {{"TaskID", *taskID}}));
    }
  } else if (showTask) {
    Log.Info(Localize("ImportTaskIDNo", "No taskID available"));
  }
  return 0;
}

}  // namespace

// Registers five string flags and one bool flag, then binds them into the run closure.
std::unique_ptr<Command> NewImportCmd() {
  auto cmd = std::make_unique<Command>(
      "import <ImageName> --bucketname <Bucket> --filename <ImageFileName> --accesskey <AccessKey> "
      "--secretkey "
      "<SecretKey>");
  cmd->shortText = Localize("QuorvaImageImportShort", "Import a new Image for a Cloud Instance");
  cmd->longText = Localize("QuorvaImageImportLong", "Import a new Image for a Cloud Instance.");
  cmd->args = util::CheckNamedParams({{"ImageName", "one"}});
  auto& flags = cmd->Flags();
  // Bucket, file name and both keys are marked Required. Storage type and taskID are not.
  auto& bucket = flags
                     .String("bucketname", "b", "",
                             Localize("QuorvaImageImportParamBucket",
                                      "Cloud Storage Bucket (bucket name plus optional folders): "
                                      "bucket-name[/folder/../] (required)"))
                     .Required();
  auto& fileName = flags
                       .String("filename", "f", "",
                               Localize("QuorvaImageImportParamFileName",
                                        "Cloud Storage Image File Name, should end with .ova, .ova.gz, .tar, "
                                        ".tar.gz or .tgz (required)"))
                       .Required();
  auto& accessKey =
      flags
          .String("accesskey", "a", "",
                  Localize("QuorvaImageImportParamAccessKey", "Cloud Storage Access Key (required)"))
          .Required();
  auto& secretKey =
      flags
          .String("secretkey", "s", "",
                  Localize("QuorvaImageImportParamSecretKey", "Cloud Storage Secret Key (required)"))
          .Required();
  // The empty default is what makes chooseStorageType fall back to the region's default type.
  auto& storageType = flags.String(
      "storagetype", "T", "",
      Localize("QuorvaImageImportParamStorageType",
               "Storage type for imported image (default value set).\nStorage type depends on the region of "
               "your cloud and can only be set from a short list of available values.\nYou can list the "
               "available storage types and the default storage type for your cloud by running the "
               "\"running the \"quorva compute clouds describe <cloudID>\" command."));
  auto& taskID = flags.Bool("taskID", "k", false, msgs::QuorvaGlobalParamTaskID);
  // given holds references to flags owned by cmd's flag set. The lambda copies the struct, which
  // copies the references, not the flags.
  const ImportFlags given{bucket, fileName, accessKey, secretKey, storageType, taskID};
  cmd->run = [given](Command& c, const std::vector<std::string>& args) {
    return importImage(given, c, args);
  };
  return cmd;
}

}  // namespace quorva::cmd::images
