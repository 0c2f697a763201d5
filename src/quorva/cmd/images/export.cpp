// `compute images export <ImageName> --bucketname <Bucket> --accesskey <AccessKey> --secretkey
// <SecretKey>`: copies an image of the cloud instance into object storage. The two keys go into
// the request body and nowhere else.

#include "quorva/cmd/images/common.h"
#include "quorva/cmd/images/verbs.h"
#include "quorva/images/images.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/answer_id.h"
#include "quorva/util/completion/images.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::images {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Builds the export request from the three required flags and sends it. On success it prints where
// the image goes and, when the answer carries one, the task to follow.
RunResult exportImage(Command& cmd, const std::vector<std::string>& args, const Flag& bucketnameFlag,
                      const Flag& accesskeyFlag, const Flag& secretkeyFlag) {
  auto cloudID = config::CommandCloudID("export");
  if (!cloudID) return 1;
  const std::string& image = args[0];
  const std::string bucket = bucketName(bucketnameFlag.String());
  Log.Debugf("Attempt to export this %s Image\n", image);
  models::ExportImage body;
  body.AccessKey = accesskeyFlag.String();
  body.BucketName = bucket;
  body.SecretKey = secretkeyFlag.String();
  Log.Debugf("Attempt to export this %s Image with this body: %v \n", image, body);
  // The empty-name check comes after the body is built, but before any service call. An empty
  // argument therefore ends the run with status 1 and a message about an empty image.
  if (image.empty()) {
    Log.Error(
        msgs::GetErrorWhileDoing("export", image, kImage, Error(msgs::GetEmptyImageDuringOp("export"))));
    return 1;
  }
  // The body is moved into the request and is not used after this call.
  auto answer = quorva::images::Service->Export(*cloudID, image, std::move(body));
  if (!answer) {
    // The failure's own text, not only the service's description inside it.
    Log.Error(msgs::GetErrorWhileDoing("export", image, kImage, answer.error().TextOnly()));
    return 1;
  }
  Log.Debugf("Export result: %v", *answer);
  Log.Info(msgs::GetCreatedImageOperation(bucket, image, "export"));
  // The task ID is looked up by the "taskID" key in the service answer. When it is missing, a
  // localized notice replaces the follow-up hint, and the status stays 0.
  if (auto taskID = util::AnswerID(*answer, "taskID")) {
    Log.Infof("Follow progression of image export by running the command \"quorva tasks describe %s\"",
              *taskID);
  } else {
    Log.Info(Localize("ImportTaskIDNo", "No taskID available"));
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewExportCmd() {
  auto cmd = std::make_unique<Command>(
      "export <ImageName> --bucketname <Bucket> --accesskey <AccessKey> --secretkey <SecretKey>");
  cmd->shortText = Localize("QuorvaImageExportShort", "Export a deployable Image");
  cmd->longText =
      Localize("QuorvaImageExportLong",
               "Export a deployable Image.\n Note that ImageID can be used as parameter instead of "
               "ImageName.");
  cmd->args = util::CheckNamedParams({{"ImageName", "one"}}, {"quorva compute images list"});
  cmd->validArgsFunction = util::completion::ValidArgsImages;
  auto& flags = cmd->Flags();
  // The three flags are all marked Required, so the command line parser rejects a call that leaves
  // any of them out, before exportImage runs.
  auto& bucketnameFlag = flags
                             .String("bucketname", "b", "",
                                     Localize("QuorvaImageExportParamBucket",
                                              "Cloud Storage Bucket (bucket name plus optional folders): "
                                              "bucket-name[/folder/../..] (required)"))
                             .Required();
  auto& accesskeyFlag =
      flags
          .String("accesskey", "a", "",
                  Localize("QuorvaImageExportParamAccessKey", "Cloud Storage Access Key (required)"))
          .Required();
  auto& secretkeyFlag =
      flags
          .String("secretkey", "s", "",
                  Localize("QuorvaImageExportParamSecretKey", "Cloud Storage Secret Key (required)"))
          .Required();
  // The closure keeps references to the three flags that cmd's flag set owns, so exportImage reads
  // the parsed values when the command runs.
  cmd->run = [&bucketnameFlag, &accesskeyFlag, &secretkeyFlag](Command& c,
                                                               const std::vector<std::string>& args) {
    return exportImage(c, args, bucketnameFlag, accesskeyFlag, secretkeyFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::images
