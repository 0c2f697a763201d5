/*
 * Assembles the `config` command tree: `config` holds `feature`, `list` and `set`, `feature` holds
 * list, enable and disable, and `set` holds cloud and account. The six leaf builders are only
 * declared here and are defined next to their handlers. Every help text goes through Localize with
 * a key and an English fallback.
 */
#include "platform/cli/args.h"
#include "quorva/cmd/root/root.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/group_help.h"

namespace quorva::cmd::root {

using msgs::Localize;
using platform::cli::Command;

// Declared here so the group builders below can attach them; each returns a fresh command that the
// parent takes ownership of.
std::unique_ptr<Command> NewConfigFeatureListCmd();
std::unique_ptr<Command> NewConfigFeatureEnableCmd();
std::unique_ptr<Command> NewConfigFeatureDisableCmd();
std::unique_ptr<Command> NewConfigListCmd();
std::unique_ptr<Command> NewConfigSetCloudCmd();
std::unique_ptr<Command> NewConfigSetAccountCmd();

namespace {

// Unlike `config` and `feature`, `set` is given no run handler, only its two children.
std::unique_ptr<Command> NewConfigSetCmd() {
  auto cmd = std::make_unique<Command>("set");
  cmd->shortText = Localize("QuorvaConfigSetShort", "Set quorva configurations");
  cmd->longText = Localize("QuorvaConfigSetLong", "Set Configuration Parameters");
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewConfigSetCloudCmd());
  cmd->Add(NewConfigSetAccountCmd());
  return cmd;
}

// Groups the three feature-flag verbs; when run without a verb it uses the group-help handler.
std::unique_ptr<Command> NewConfigFeatureCmd() {
  auto cmd = std::make_unique<Command>("feature");
  cmd->shortText = Localize("QuorvaConfigFeatureShort", "Manage feature flags");
  cmd->longText = Localize("QuorvaConfigFeatureLong", "Manage experimental feature flags.");
  cmd->run = util::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewConfigFeatureListCmd());
  cmd->Add(NewConfigFeatureEnableCmd());
  cmd->Add(NewConfigFeatureDisableCmd());
  return cmd;
}

}  // namespace

// Returns the whole `config` subtree; the caller owns it and everything attached below it.
std::unique_ptr<Command> NewConfigCmd() {
  auto cmd = std::make_unique<Command>("config");
  cmd->shortText = Localize("QuorvaConfigShort", "Configuration for quorva");
  cmd->longText =
      Localize("QuorvaConfigLong",
               "Commands configuration to manage quorva config.\n Possibility to set, list properties.\n ");
  cmd->run = util::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewConfigFeatureCmd());
  cmd->Add(NewConfigListCmd());
  cmd->Add(NewConfigSetCmd());
  return cmd;
}

}  // namespace quorva::cmd::root
