// `compute pgroups create <PGroup> <affinity|anti-affinity>`: a new placement group.

#include <optional>
#include <string_view>

#include "platform/cli/args.h"
#include "platform/values/controls.h"
#include "quorva/cmd/pgroups/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/pgroups/pgroups.h"

namespace quorva::cmd::pgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// The policy an affinity word asks for; the words are compared with their case.
std::optional<std::string> PolicyOf(std::string_view word) {
  if (word == "affinity") return "affinity";
  if (word == "anti-affinity" || word == "anti") return "anti-affinity";
  return std::nullopt;
}

RunResult create(Command&, const std::vector<std::string>& args) {
  const std::string& name = args[0];
  // Before anything else: a bad word ends the run even without a configured cloud instance.
  const auto policy = PolicyOf(args[1]);
  if (!policy) {
    Log.Errorf("invalid affinity specification '%s'\nValid options are 'affinity' or 'anti-affinity'",
               args[1]);
    return 2;
  }
  Log.Debugf("creating pgroup %s with affinity %s", name, *policy);
  const std::string cloudID = config::Config().MustGetCloudID();
  models::PlacementGroupCreate body;
  body.Name = name;
  body.Policy = *policy;
  auto group = quorva::pgroups::Service->Create(cloudID, body);
  if (!group) {
    Log.Error(group.error());
    return 1;
  }
  // An answer without a name: the one that was sent. --format changes nothing here.
  Log.Infof("created placement group %+v", group->Name.value_or(name));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>("create <PGroup> <affinity|anti-affinity>");
  cmd->shortText = "Create Placement Group";
  cmd->longText =
      "Create a new Placement Group.\n\nMust specify the PGroup name and one of 'affinity' or "
      "'anti-affinity'.\n";
  cmd->args = platform::cli::ExactArgs(2);
  cmd->run = create;
  return cmd;
}

}  // namespace quorva::cmd::pgroups
