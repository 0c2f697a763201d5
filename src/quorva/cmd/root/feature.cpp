// `config feature list|enable|disable`: the experimental feature flags.

#include <algorithm>

#include "platform/cli/args.h"
#include "platform/values/schema.h"
#include "quorva/cmd/root/root.h"
#include "quorva/logging/logger.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/output_format.h"
#include "quorva/util/renderer/formatter.h"

namespace quorva::cmd::root {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// One entry of the fixed feature table; only names listed here can be switched.
struct KnownFeature {
  std::string_view name;
  std::string_view description;
};

// The feature table, in ascending byte order of the names.
constexpr KnownFeature knownFeatures[] = {
    {"spp", "Shared Processor Pools feature (SPP_ENABLED env var)"},
    {"storage-migration", "Storage Migration feature (SM_ENABLED env var)"},
    {"storage-retype", "Retype storage from one tier to another (SRT_ENABLED env var)"},
    {"web-login", "Web oauth Flow (WEBLOGIN_ENABLED env var)"},
};

// A linear scan with an exact, case-sensitive match, so "SPP" is not known while "spp" is.
bool IsKnownFeature(std::string_view name) {
  return std::any_of(std::begin(knownFeatures), std::end(knownFeatures),
                     [&](const KnownFeature& f) { return f.name == name; });
}

// One row of `config feature list`; ToValue hands its three fields to the renderer.
struct FeatureStatus {
  std::string Name;
  bool Enabled = false;
  std::string Description;

  platform::values::Value ToValue() const {
    // Built once on the first call and reused for every row. Each Field pairs a member with tag
    // text that gives its key per output format, e.g. the table column "FEATURE NAME".
    static const auto schema =
        platform::values::RecordSchema<FeatureStatus>("root.FeatureStatus")
            .Field("Name", &FeatureStatus::Name, R"(yaml:"name" json:"name" csv:"name" table:"FEATURE NAME")")
            .Field("Enabled", &FeatureStatus::Enabled,
                   R"(yaml:"enabled" json:"enabled" csv:"enabled" table:"ENABLED")")
            .Field("Description", &FeatureStatus::Description,
                   R"(yaml:"description" json:"description" csv:"description" table:"DESCRIPTION")");
    return schema.Make(*this);
  }
};

// Rows follow the table order, so the list comes out sorted by name, with each status read from
// the preferences at run time.
RunResult listFeatures(Command&, const std::vector<std::string>&) {
  std::vector<FeatureStatus> list;
  for (const auto& f : knownFeatures) {
    list.push_back(
        {std::string(f.name), userprefs::Prefs().IsFeatureEnabled(f.name), std::string(f.description)});
  }
  util::renderer::Formatter formatter;
  formatter.LoadObject(list);
  auto text = formatter.FormatObject(util::GetFormat("table"));
  // A rendering failure logs the error and returns exit code 1 with no table printed.
  if (!text) {
    Log.Error(text.error());
    return 1;
  }
  Log.Info(*text);
  return 0;
}

// enable (true) or disable (false) the named feature.
platform::cli::RunFunc switchFeature(bool enable) {
  // The handler captures enable by value, so the enable and disable commands share this code and
  // differ only in that value.
  return [enable](Command&, const std::vector<std::string>& args) -> RunResult {
    const std::string& name = args[0];
    // Names outside knownFeatures are rejected before the preferences are touched.
    if (!IsKnownFeature(name)) {
      Log.Errorf("Unknown feature flag: %s. Use 'quorva config feature list' to see available features.",
                 name);
      return 1;
    }
    if (auto r = userprefs::Prefs().SetFeature(name, enable); !r) {
      // The verb in the message follows the captured value, e.g. "Failed to disable feature spp:
      // ...".
      Log.Errorf("Failed to %s feature %s: %v", enable ? "enable" : "disable", name, r.error());
      return 1;
    }
    Log.Infof("Feature '%s' %s successfully.", name, enable ? "enabled" : "disabled");
    return 0;
  };
}

}  // namespace

std::unique_ptr<Command> NewConfigFeatureListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = "List all known feature flags and their status";
  cmd->longText = "List all known feature flags and their status (enabled/disabled).";
  // Rejects any positional argument.
  cmd->args = platform::cli::NoArgs();
  cmd->run = listFeatures;
  return cmd;
}

std::unique_ptr<Command> NewConfigFeatureEnableCmd() {
  auto cmd = std::make_unique<Command>("enable <feature-name>");
  cmd->shortText = "Enable a feature flag";
  cmd->longText = "Enable an experimental feature flag by name.";
  // Exactly one feature name; whether it is known is checked in the handler, not here.
  cmd->args = platform::cli::ExactArgs(1);
  cmd->run = switchFeature(true);
  return cmd;
}

std::unique_ptr<Command> NewConfigFeatureDisableCmd() {
  auto cmd = std::make_unique<Command>("disable <feature-name>");
  cmd->shortText = "Disable a feature flag";
  cmd->longText = "Disable an experimental feature flag by name.";
  cmd->args = platform::cli::ExactArgs(1);
  cmd->run = switchFeature(false);
  return cmd;
}

}  // namespace quorva::cmd::root
