// `compute spp pgroup create <group-name>`: makes an SPP placement group with its policy.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/spps/spps.h"
#include "quorva/util/named_params.h"
#include "quorva/util/validation_basket.h"
#include "quorva/util/validations.h"

namespace quorva::cmd::spp {

using platform::cli::Command;
using platform::cli::Flag;

namespace {

constexpr std::string_view kAffinity = "affinity";
constexpr std::string_view kAntiAffinity = "anti-affinity";

platform::cli::RunResult createPgroupRun(Command& cmd, const std::vector<std::string>& args,
                                         const Flag& affinityPolicyFlag) {
  const std::string& name = args[0];
  const std::string& policy = affinityPolicyFlag.String();

  auto basket = util::NewValidationBasket();
  if (auto valid = util::ValidateResourceName(name); !valid) basket.Add(valid.error());
  if (policy.empty()) basket.Add("Option --affinityPolicy may not be blank");
  if (policy != kAffinity && policy != kAntiAffinity) {
    basket.Add("%s", msgs::IncorrectOptionMustBeOneOf("--affinityPolicy", policy,
                                                      {std::string(kAffinity), std::string(kAntiAffinity)}));
  }
  basket.FailWhenValidationErrors();

  models::SppPlacementGroupCreate body;
  body.Name = name;
  body.Policy = policy;
  if (!FormatKnown("yaml")) return 1;
  auto group = spps::Handler->CreatePlacementGroup(body);
  if (!group) return APIFailure(group.error());
  return Show(*group, "yaml");
}

}  // namespace

std::unique_ptr<Command> NewPGroupCreateCmd() {
  auto cmd = std::make_unique<Command>("create <group-name>");
  cmd->shortText = "Create an SPP Placement Group";
  cmd->longText = "Create a Shared Processor Pool Placement Group";
  cmd->args = util::CheckNamedParams({{"group-name", "one"}});
  auto& affinityPolicyFlag = cmd->Flags().String("affinityPolicy", "a", "",
                                                 "The collocation policy of the SPP Placement Group.\n"
                                                 "Must be one of {\"affinity\", \"anti-affinity\"}:\n"
                                                 "  affinity: its pools are placed on the same host\n"
                                                 "  anti-affinity: its pools are placed on different hosts");
  cmd->run = [&affinityPolicyFlag](Command& c, const std::vector<std::string>& args) {
    return createPgroupRun(c, args, affinityPolicyFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
