// `compute instances capture <InstanceName> --destination <image-catalog|cloud-storage|both> --name
// <ImageName>`: a deployable image from the instance and some of its data volumes, in the image
// catalog, in object storage or in both. The two object-storage keys go into the request body and
// nowhere else; the task-ID line names the command without them.

#include <algorithm>

#include "quorva/cmd/instances/target.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/tasks/task_line.h"
#include "quorva/util/command_line.h"
#include "quorva/util/slash_path.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Validates and sends the capture of one instance. capture gets the cloud ID first, then gathers
// every option problem into one text: an unknown destination, each --volume not attached to the
// instance, and object-storage options that are missing or useless for the chosen destination.
// Only when that text is empty does it build the body and hand it to captureVM, which sends it and
// picks a report from the IDs that come back. kDestinations is both the accepted set, matched
// exactly, and the list shown when --destination is wrong.
const std::vector<std::string> kDestinations = {"image-catalog", "cloud-storage", "both"};

// The bucket without one leading "gs://"; "gs://" alone leaves nothing.
std::string stripBucketPrefix(const std::string& value) {
  constexpr std::string_view kPrefix = "gs://";
  if (!value.starts_with(kPrefix)) return value;
  Log.Debugf("paramBucketName %s has \"gs://\" prefix", value);
  Log.Debug("paramBucketName stripped from \"gs://\" prefix");
  return value.substr(kPrefix.size());
}

// The fields that the two texts about the object-storage options share, and the value(s) named.
msgs::Fields storageOptionFields(msgs::Fields values) {
  // Set, Item and Opt are the same in both texts. The caller adds Value1 and Value2 for the
  // mandatory text, or Value for the useless one.
  msgs::Fields fields = {{"Set", "\"--accesskey\", \"--secretkey\""},
                         {"Item", "\"--bucketname\""},
                         {"Opt", "\"--destination\""}};
  fields.insert(fields.end(), values.begin(), values.end());
  return fields;
}

// Sends the capture and reports what the service created and the task that follows it.
std::expected<void, Error> captureVM(const Command& cmd, const std::string& cloudID,
                                     const std::string& instance, const models::VVMInstanceCapture& body,
                                     bool showTaskID) {
  // On failure the error is logged here and also returned, so the caller only turns it into exit
  // code 1.
  auto ids = quorva::instances::Service->Capture(cloudID, instance, body);
  if (!ids) {
    Log.Error(msgs::GetErrorWhileDoing("capture", instance, kInstance, ids.error()));
    return std::unexpected(ids.error());
  }
  // The report follows what came back: an image ID with no bucket names the image only; an image
  // ID with a bucket names both the image and the storage path; a bucket alone names the path;
  // neither gives the generic line.
  const std::string& bucket = body.CloudStorageImagePath;
  // The storage path shown is the bucket, already stripped of its prefix, joined with the capture
  // name.
  const std::string imagePath = util::JoinSlashPath(bucket, body.CaptureName.value_or(""));
  if (!ids->imageID.empty() && bucket.empty()) {
    Log.Info(msgs::GetCapturingInstanceOperation1(instance, ids->imageID));
  } else if (!ids->imageID.empty()) {
    Log.Info(msgs::GetCapturingInstanceOperation3(instance, ids->imageID, imagePath));
  } else if (!bucket.empty()) {
    Log.Info(msgs::GetCapturingInstanceOperation2(instance, imagePath));
  } else {
    Log.Info(msgs::GetPerformingOperationOf("capture", instance, kInstance));
  }

  // The task line is logged whenever the service returned a task ID. --taskID only adds the hint
  // on how to follow the task, or the note that there is none.
  if (!ids->taskID.empty()) {
    tasks::LogTaskID(util::TaskCommandLine(cmd), ids->taskID);
    if (showTaskID) {
      Log.Info(Localize("CaptureTaskID",
                        "\nFollow progression of capture using this \"{{.TaskID}}\" task, \nby running the "
                        "command \"quorva tasks describe {{.TaskID}}\"",
                        {{"TaskID", ids->taskID}}));
    }
  } else if (showTaskID) {
    Log.Info(Localize("CaptureTaskIDNo", "No taskID available"));
  }
  return {};
}

// The flags of capture, as the command defined them.
struct CaptureFlags {
  // These are references into the command's flag set. The run lambda copies this struct, not the
  // flags.
  const Flag& name;
  const Flag& destination;
  const Flag& volume;
  const Flag& accessKey;
  const Flag& bucket;
  const Flag& secretKey;
  const Flag& taskID;
};

RunResult capture(const CaptureFlags& flags, Command& cmd, const std::vector<std::string>& args) {
  const std::string& instance = args[0];
  auto cloudID = cloudOfReadableInstance("capture", instance, "\n");
  if (!cloudID) return 1;

  const std::string name = flags.name.String();
  const std::string destination = flags.destination.String();
  const std::vector<std::string> volumes = flags.volume.StringList();
  msgs::OwnText problems;
  // The match is exact and case-sensitive, so "Both" is rejected.
  const bool knownDestination = std::ranges::find(kDestinations, destination) != kDestinations.end();
  if (!knownDestination) {
    problems += msgs::IncorrectOptionMustBeOneOf("--destination", destination, kDestinations) + "\n";
  }
  // Each volume is checked against this instance. A failure adds a problem and the loop goes on,
  // so every unattached volume is listed.
  for (const std::string& volume : volumes) {
    if (quorva::volumes::Service->ValidAttached(*cloudID, instance, volume)) continue;
    problems += Localize("IncorrectOptionVolumeNotAttached",
                         " - Option \"--volume {{.OptionValue}}\" incorrect: this Volume is not attached to "
                         "\"{{.VM}}\" VM Instance\n",
                         {{"OptionValue", volume}, {"VM", instance}}) +
                "\n";
  }
  const std::string accessKey = flags.accessKey.String();
  const std::string bucket = stripBucketPrefix(flags.bucket.String());
  const std::string secretKey = flags.secretKey.String();
  const bool allStorageOptions = !accessKey.empty() && !bucket.empty() && !secretKey.empty();
  const bool anyStorageOption = !accessKey.empty() || !bucket.empty() || !secretKey.empty();
  // Worked case: --destination both with both keys but no bucket fails the all-three test and gets
  // the mandatory text. --destination image-catalog with only --secretkey gets the useless text.
  // An unknown destination matches neither branch and carries only the one-of problem.
  if ((destination == "cloud-storage" || destination == "both") && !allStorageOptions) {
    problems +=
        Localize("IncorrectOptionsMandatory",
                 " - Options {{.Set}} and {{.Item}} are mandatory if {{.Opt}} is set to {{.Value1}} or "
                 "{{.Value2}}\"",
                 storageOptionFields({{"Value1", "\"cloud-storage\""}, {"Value2", "\"both\""}})) +
        "\n";
  } else if (destination == "image-catalog" && anyStorageOption) {
    problems += Localize("IncorrectOptionsUseless",
                         " - Options {{.Set}} and {{.Item}} are useless if {{.Opt}} is set to {{.Value}}",
                         storageOptionFields({{"Value", "\"image-catalog\""}})) +
                "\n";
  }
  // The debug line leaves out both keys.
  Log.Debugf("paramDestination=%s paramBucketName=%s paramName=%s paramVolumes=%v", destination, bucket, name,
             volumes);
  // Every problem goes out in one error entry, and nothing is sent.
  if (!problems.text.empty()) {
    Log.Error(Localize("ErrorCapturingInstance", "Error: invalid capture options.\n{{.Err}}",
                       {{"Obj", instance}, {"Err", problems}}));
    return 1;
  }

  models::VVMInstanceCapture body;
  body.CaptureDestination = destination;
  body.CaptureName = name;
  // Volumes are set only when given. The three storage fields are always set, and are empty for
  // image-catalog.
  if (!volumes.empty()) body.CaptureVolumeIDs = volumes;
  body.CloudStorageAccessKey = accessKey;
  body.CloudStorageImagePath = bucket;
  body.CloudStorageSecretKey = secretKey;
  // captureVM has already logged any failure, so only the exit code is decided here.
  return captureVM(cmd, *cloudID, instance, body, flags.taskID.Bool()) ? 0 : 1;
}

}  // namespace

std::unique_ptr<Command> NewCaptureCmd() {
  // The usage text shows both forms: image-catalog without storage options, and cloud-storage or
  // both with all three storage options.
  auto cmd = oneInstanceCommand(
      "capture <InstanceName> --destination image-catalog --name <ImageName>\n  quorva compute instances "
      "capture "
      "<InstanceName> --destination [cloud-storage|both] --name <ImageName> --bucketname <Bucket> "
      "--accesskey "
      "<AccessKey> --secretkey <SecretKey>",
      Localize("QuorvaInstanceCaptureShort", "Capture a VM Instance and create a deployable Image"),
      Localize("QuorvaInstanceCaptureLong",
               "Capture a VM Instance and create a deployable Image.\n Note that InstanceID can be used as "
               "parameter instead of InstanceName."));
  auto& flags = cmd->Flags();
  auto& name =
      flags
          .String("name", "n", "",
                  Localize("QuorvaInstanceCaptureParamName",
                           "Name for the Deployable Image created from the Captured Instance (required)"))
          .Required();
  auto& destination =
      flags
          .String(
              "destination", "d", "",
              Localize(
                  "QuorvaInstanceCaptureParamDestination",
                  "Destination for the Deployable Image (must be one of {'image-catalog', 'cloud-storage', "
                  "'both'}) (required)"))
          .Required();
  auto& volume = flags.StringList(
      "volume", "v", {},
      Localize("QuorvaInstanceCaptureParamVolume",
               "Data volumes you want to include in the capture (several --volume allowed, note that "
               "'VolumeID' or 'VolumeName' can be used, optional)."));
  auto& accessKey = flags.String("accesskey", "a", "",
                                 Localize("QuorvaInstanceCaptureParamAccessKey", "Cloud Storage Access Key"));
  auto& secretKey = flags.String("secretkey", "s", "",
                                 Localize("QuorvaInstanceCaptureParamSecretKey", "Cloud Storage Secret Key"));
  // The bucket may carry folders after its name. A leading prefix is stripped at run time.
  auto& bucket = flags.String(
      "bucketname", "b", "",
      Localize("QuorvaInstanceCaptureParamBucket",
               "Cloud Storage Bucket (bucket name plus optional folders): bucket-name[/folder/../..]"));
  auto& taskID = flags.Bool("taskID", "k", false, msgs::QuorvaGlobalParamTaskID);
  const CaptureFlags given{name, destination, volume, accessKey, bucket, secretKey, taskID};
  // The struct of flag references is copied into the lambda, and the flags are read only when the
  // command runs.
  cmd->run = [given](Command& c, const std::vector<std::string>& args) { return capture(given, c, args); };
  return cmd;
}

}  // namespace quorva::cmd::instances
