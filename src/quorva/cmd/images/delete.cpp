// `compute images delete <ImageName> [<ImageName> ...]`: each image after a confirmation (unless
// --quiet) and a check that it exists; one failure does not stop the others.

#include "quorva/cmd/images/common.h"
#include "quorva/cmd/images/verbs.h"
#include "quorva/images/images.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/completion/images.h"
#include "quorva/util/delete_each.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::images {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The plural label used in the summary and in the final report.
constexpr std::string_view kImages = "Image(s)";

// Hands every name to DeleteEach, which asks for confirmation unless --quiet is given, checks the
// name with Valid and then calls Delete. One failing name does not stop the others.
RunResult deleteRun(Command& cmd, const std::vector<std::string>& args, const Flag& quietFlag) {
  auto cloudID = config::CommandCloudID("delete");
  if (!cloudID) return 1;
  const std::string& cloud = *cloudID;
  // The callbacks capture cloud by reference. They stay valid because DeleteEach runs them before
  // this function returns.
  util::Deletion d = util::DeleteEach(
      args, quietFlag.Bool(),
      {.confirmType = kImage,
       .objType = kImage,
       .valid =
           [&cloud](const std::string& name) { return quorva::images::Service->Valid(cloud, name, false); },
       .remove = [&cloud](const std::string& name) { return quorva::images::Service->Delete(cloud, name); },
       .deletedText =
           [&cloud](const std::string& name) {
             // The per-image message is localized and names the image, its type and the cloud
             // instance.
             return Localize("DeletedImage", "\"{{.Obj}}\" {{.ObjType}} deleted from \"{{.Obj2}}\" Cloud",
                             {{"Obj", name}, {"ObjType", kImage}, {"Obj2", cloud}});
           }});
  // The debug line lists the deleted names joined by spaces, and only when at least one was
  // deleted.
  if (!d.deleted.empty()) {
    Log.Debugf("\"%s\" %s deleted from \"%s\" Cloud\n", msgs::Join(d.deleted, " "), "Images(s)", cloud);
  }
  // The summary counts deleted names against names asked for. For example, 2 of 3 when one check
  // or delete failed.
  const msgs::OwnText summary = msgs::GetHaveBeenDeleted(static_cast<int64_t>(d.deleted.size()), kImages,
                                                         static_cast<int64_t>(args.size()));
  // The exit status comes from ReportDeletion. It is given the deletion result, the number of
  // names asked for, the label, the separator and the summary.
  return util::ReportDeletion(d, args.size(), kImages, " ", summary);
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <ImageName> [<ImageName> ...]");
  cmd->shortText = Localize("QuorvaImageDeleteShort", "Delete Images");
  cmd->longText =
      Localize("QuorvaImageDeleteLong",
               "Delete Images from a Cloud.\n Several Images can be deleted at the same time.\n Note that "
               "ImageID can be used as parameter instead of ImageName.");
  // "many" allows several image names in one call.
  cmd->args = util::CheckNamedParams({{"ImageName", "many"}}, {"quorva compute images list"});
  cmd->validArgsFunction = util::completion::ValidArgsImages;
  auto& quietFlag = cmd->Flags().Bool("quiet", "q", false, msgs::QuorvaGlobalParamDeleteQuiet);
  // The closure keeps a reference to the flag that cmd's flag set owns, so deleteRun reads the
  // parsed --quiet value.
  cmd->run = [&quietFlag](Command& c, const std::vector<std::string>& args) {
    return deleteRun(c, args, quietFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::images
