// `compute instances console <InstanceName>`: the address of the instance's web console, as a one-row
// table by default. The instance is not looked up first.

#include "platform/values/schema.h"
#include "quorva/cmd/instances/target.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/config/command_cloud.h"
#include "quorva/instances/instances.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::instances {

using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

// Gets the console address of one instance and prints it. console gets the cloud ID, checks the
// output format and sends a single Console request with the name or ID as typed. It then renders
// the answer through InstanceConsole, whose ToValue maps its one field to the name each output
// format uses.
struct InstanceConsole {
  std::string Console;

  // The schema is built once, on the first call, and reused for every render.
  platform::values::Value ToValue() const {
    static const auto schema = platform::values::RecordSchema<InstanceConsole>("instances.InstanceConsole")
                                   .Field("Console", &InstanceConsole::Console,
                                          R"(yaml:"console" json:"console" csv:"console" table:"Console")");
    return schema.Make(*this);
  }
};

namespace {

RunResult console(Command&, const std::vector<std::string>& args) {
  auto cloudID = config::CommandCloudID();
  if (!cloudID) return 1;
  if (!util::renderer::CheckFormat("table", {.LogError = true})) return 1;
  // The service writes its own failure entry.
  auto url = quorva::instances::Service->Console(*cloudID, args[0]);
  // No error is written here when the request fails; the exit code is 1.
  if (!url) return 1;
  return util::renderer::Render(InstanceConsole{*url}, "table", {.LogError = true}) ? 0 : 1;
}

}  // namespace

std::unique_ptr<Command> NewConsoleCmd() {
  auto cmd = oneInstanceCommand(
      "console <InstanceName>", Localize("QuorvaInstanceConsoleShort", "Get Console URL of VM Instance"),
      Localize(
          "QuorvaInstanceConsoleLong",
          "Get Console URL of VM Instance in Norvan Vantor Cloud.\n \n To initially access a VM Instance, "
          "you "
          "can use the \n \"quorva compute instances console <InstanceName>\" subcommand. This subcommand \n "
          " "
          "generates a url that can be used in your web browser to access the console \n  of the VM.\n  \n  "
          "Note that InstanceID can be used as parameter instead of InstanceName."));
  cmd->run = console;
  return cmd;
}

}  // namespace quorva::cmd::instances
