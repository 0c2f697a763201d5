// `compute spp update <SppNameOrId>`: renames a pool or changes its reserved cores.

#include "quorva/cmd/spp/verbs.h"
#include "quorva/spps/spps.h"
#include "quorva/util/completion/spps.h"
#include "quorva/util/named_params.h"
#include "quorva/util/validation_basket.h"
#include "quorva/util/validations.h"

namespace quorva::cmd::spp {

using platform::cli::Command;
using platform::cli::Flag;

namespace {

platform::cli::RunResult updateRun(Command& cmd, const std::vector<std::string>& args, const Flag& name,
                                   const Flag& reservedCores) {
  if (!name.Changed() && !reservedCores.Changed()) {
    util::MaybeFailForValidationErrors({{"you must specify either --name or --reservedCores"}});
  }

  models::SppUpdate body;
  auto basket = util::NewValidationBasket();
  if (name.Changed()) {
    body.Name = name.String();
    if (auto valid = util::ValidateResourceName(name.String()); !valid) basket.Add(valid.error());
    if (IsDefaultPool(name.String())) {
      basket.Add("--name \"%s\" may not case-insensitive match \"%s\"", name.String(), kDefaultPool);
    }
  }
  if (reservedCores.Changed()) {
    body.ReservedCores = reservedCores.Int();
    if (reservedCores.Int() <= 0) basket.Add("--reservedCores must be an integer greater than 0");
  }
  basket.FailWhenValidationErrors();

  if (!FormatKnown("yaml")) return 1;
  auto pool = spps::Handler->Update(args[0], body);
  if (!pool) return APIFailure(pool.error());
  return Show(*pool, "yaml");
}

}  // namespace

std::unique_ptr<Command> NewUpdateCmd() {
  auto cmd = std::make_unique<Command>("update <SppNameOrId>");
  cmd->shortText = "Update a Shared Process Pool";
  cmd->longText = "Update a Shared Process Pool for the current account.";
  cmd->args = util::CheckNamedParams({{"SppNameOrId", "one"}}, {"quorva compute spp list"});
  cmd->validArgsFunction = util::completion::ValidArgsSPPs;
  auto& nameFlag = cmd->Flags().String("name", "n", "", "The new name for the given Shared Processor Pool");
  auto& reservedCoresFlag = cmd->Flags().Int("reservedCores", "r", 0, kReservedCoresUsage);
  cmd->run = [&nameFlag, &reservedCoresFlag](Command& c, const std::vector<std::string>& args) {
    return updateRun(c, args, nameFlag, reservedCoresFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::spp
