// `compute spp create <name>`: makes a pool of reserved cores on a host group.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/spps/spps.h"
#include "quorva/util/named_params.h"
#include "quorva/util/validation_basket.h"
#include "quorva/util/validations.h"

namespace quorva::cmd::spp {

using platform::cli::Command;
using platform::cli::Flag;

namespace {

// Every check adds to the basket before FailWhenValidationErrors looks at it, so one run can
// report several problems before anything is sent.
platform::cli::RunResult createPoolRun(Command& cmd, const std::vector<std::string>& args,
                                       const Flag& hostGroup, const Flag& reservedCores,
                                       const Flag& placementGroup) {
  const std::string& name = args[0];

  auto basket = util::NewValidationBasket();
  if (hostGroup.String().empty()) basket.Add("Option --hostGroup may not be blank");
  if (name.empty()) basket.Add("--name may not be blank");
  // This runs even for an empty name, which may then add a second message beside the blank-name
  // one.
  if (auto valid = util::ValidateResourceName(name); !valid) basket.Add(valid.error());
  if (IsDefaultPool(name))
    basket.Add("--name \"%s\" may not case-insensitive match \"%s\"", name, kDefaultPool);
  // Changed tells an omitted flag from an explicit one. No --reservedCores gives the first
  // message; --reservedCores 0 or -2 gives the second, with the value in it, such as "Option
  // --reservedCores 0 must be an integer greater than 0".
  if (!reservedCores.Changed()) {
    basket.Add("Option --reservedCores must be provided with an integer greater than 0");
  } else if (reservedCores.Int() <= 0) {
    basket.Add("Option --reservedCores %v must be an integer greater than 0", reservedCores.Int());
  }
  // An explicit empty placement group is an error, while an omitted one leaves
  // PlacementGroupNameOrID unset in the body.
  if (placementGroup.Changed() && placementGroup.String().empty()) {
    basket.Add("Option --placementGroupNameOrId must not be blank");
  }
  basket.FailWhenValidationErrors();

  models::SppCreate body;
  body.Name = name;
  body.HostGroup = hostGroup.String();
  body.ReservedCores = reservedCores.Int();
  if (placementGroup.Changed()) body.PlacementGroupNameOrID = placementGroup.String();
  // Checked after validation and before Create, so a bad format stops the command without creating
  // a pool.
  if (!FormatKnown("yaml")) return 1;
  auto pool = spps::Handler->Create(body);
  if (!pool) return APIFailure(pool.error());
  return Show(*pool, "yaml");
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd =
      std::make_unique<Command>("create <name> [--hostGroup <syspoolName>] [--reservedCores <reserved>]");
  cmd->shortText = "Create a Shared Process Pool";
  cmd->longText = "Create a Shared Process Pool for the current account.";
  cmd->args = util::CheckNamedParams({{"name", "one"}}, {"quorva compute spp list"});
  auto& hostGroupFlag = cmd->Flags().String(
      "hostGroup", "g", "",
      "valid values are one of the syspools from the\ncommand: `quorva compute clouds syspools'");
  // The default of 0 could never pass the greater-than-zero check, but an omitted flag is already
  // caught through Changed.
  auto& reservedCoresFlag = cmd->Flags().Int("reservedCores", "r", 0, kReservedCoresUsage);
  auto& placementGroupNameOrIdFlag = cmd->Flags().String(
      "placementGroupNameOrId", "p", "",
      "The name or ID of the SPP Placement Group in which to\nplace the newly created Shared "
      "Processor Pool.");
  // The flags are captured by reference from cmd's flag set and are read only when the handler
  // runs.
  cmd->run = [&hostGroupFlag, &reservedCoresFlag, &placementGroupNameOrIdFlag](
                 Command& c, const std::vector<std::string>& args) {
    return createPoolRun(c, args, hostGroupFlag, reservedCoresFlag, placementGroupNameOrIdFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
