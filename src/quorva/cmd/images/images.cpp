/*
 * Builds the compute images group command. The group does no work of its own: its run handler is
 * the shared util::GroupHelpHandler, it accepts any arguments, and it holds the create, delete,
 * describe, export, import and list verbs as subcommands.
 */
#include "quorva/cmd/images/images.h"

#include "platform/cli/args.h"
#include "quorva/cmd/images/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/group_help.h"

namespace quorva::cmd::images {

using msgs::Localize;

std::unique_ptr<platform::cli::Command> NewImagesCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("images");
  cmd->shortText = Localize("QuorvaImageShort", "Image management commands");
  cmd->longText = Localize("QuorvaImageLong",
                           "Image management commands.\n\n Before you can create your first VM on your "
                           "Vantor cloud instance, you must\n"
                           " have a VM image in your cloud instance catalog. Norvan provides a few stock "
                           "images.\n These stock images are "
                           "ideal for creating your first VM. The service also\n supports options to bring "
                           "your own images.\n\n To view "
                           "available stock images, run the \"quorva compute images list --available\" "
                           "command.\n\n Possibility to "
                           "create, list, describe, import, export, delete Image(s).\n ");
  cmd->run = util::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  // A plain setting on the group command; it is the same for every verb added below.
  cmd->suggestionsMinimumDistance = 2;
  // Each verb is a fresh command built by its factory in verbs.h and handed to the group.
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewExportCmd());
  cmd->Add(NewImportCmd());
  cmd->Add(NewListCmd());
  return cmd;
}

}  // namespace quorva::cmd::images
