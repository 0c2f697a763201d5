// `compute events describe <EventId>`: one event of the cloud instance in full.

#include "quorva/cmd/events/records.h"
#include "quorva/cmd/events/verbs.h"
#include "quorva/config/command_cloud.h"
#include "quorva/events/events.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::events {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Asks the service for the one event and renders it as a full Event record, in YAML unless
// --format says otherwise. A service failure is passed up as it is, so the caller can wrap it with
// advice.
std::expected<void, Error> describeEvent(const std::string& cloudID, const std::string& eventID) {
  auto event = quorva::events::Service->Describe(cloudID, eventID);
  if (!event) return std::unexpected(std::move(event.error()));
  return util::renderer::Render(loadEvent(*event, cloudID), "yaml");
}

// When no cloud instance ID comes back, the run ends with status 1 and adds no message of its own.
RunResult describe(Command&, const std::vector<std::string>& args) {
  auto cloudID = config::CommandCloudID("describe");
  if (!cloudID) return 1;
  // Reads args[0] without a size check and relies on the argument rule in NewDescribeCmd, which
  // names one EventId.
  const std::string& eventID = args[0];
  Log.Debugf("Using \"%s\" Cloud and \"%s\" Event\n", *cloudID, eventID);
  // A failure in fetching or in rendering gets the same message, which names the event and points
  // the user to `quorva compute events list`.
  if (auto shown = describeEvent(*cloudID, eventID); !shown) {
    Log.Error(msgs::GetErrorWhileDoingAdvice("describe", eventID, "Event", shown.error(),
                                             msgs::GetVerifyAdvice("Event", {"quorva compute events list"})));
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <EventId>");
  cmd->shortText = Localize("QuorvaEventDescribeShort", "Describe Event");
  cmd->longText = Localize("QuorvaEventDescribeLong",
                           "Describe Event with details.\n Output format depends on --format option.");
  cmd->args = util::CheckNamedParams({{"EventId", "one"}}, {"quorva compute events list"});
  cmd->run = describe;
  return cmd;
}

}  // namespace quorva::cmd::events
