// `config list`: the configured account and cloud instance, with the instance's name and region.

#include "quorva/clouds/clouds.h"
#include "quorva/cmd/root/root.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/config_output.h"
#include "quorva/util/named_params.h"
#include "quorva/util/output_format.h"
#include "quorva/util/renderer/formatter.h"

namespace quorva::cmd::root {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Name and region of the configured cloud instance; either may be empty.
struct NameRegion {
  std::string name;
  std::string region;
};

// The cloud instance's name and region; both empty when it cannot be described.
NameRegion getCloudNameRegion(const std::string& cloudID) {
  auto cloud = clouds::Service->Describe(cloudID);
  // A failed describe is logged only at debug level, so `config list` still prints both IDs, with
  // a blank name and region.
  if (!cloud) {
    Log.Debug(msgs::GetErrorFailedToRetrieve("cloud name", cloud.error()));
    return {};
  }
  Log.Debugf("cloudInstanceName=%v", cloud->Name.value_or(""));
  return {cloud->Name.value_or(""), cloud->Region.value_or("")};
}

RunResult configList(Command&, const std::vector<std::string>&) {
  const std::string accountID = userprefs::Prefs().GetAccountID();
  const std::string cloudID = userprefs::Prefs().GetCloudID();
  // Fails only when both IDs are unset; with just one set, the other is printed empty.
  if (accountID.empty() && cloudID.empty()) {
    Log.Error(msgs::GetErrorFailedToRetrieve(
        "Config", Localize("ConfigMissing",
                           "Config information are missing: try to set Config information by performing "
                           "authentication steps.")));
    return 1;
  }
  // Called even when cloudID is empty; a failed describe then yields an empty name and region.
  auto [name, region] = getCloudNameRegion(cloudID);
  util::renderer::Formatter formatter;
  // util::Config takes account ID, cloud ID, name and region in that order.
  formatter.LoadObject(util::Config{accountID, cloudID, std::move(name), std::move(region)});
  auto text = formatter.FormatObject(util::GetFormat("yaml"));
  // A rendering failure logs the localized message with the error text and returns exit code 1,
  // and nothing is printed.
  if (!text) {
    Log.Error(
        Localize("UnableToListConfig", "Unable to list config: {{.Err}}", {{"Err", text.error().Text()}}));
    return 1;
  }
  // The rendered text is printed through the info log, not written straight to standard output.
  Log.Info(std::move(*text));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewConfigListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = Localize("QuorvaConfigListCloudShort", "List Cloud properties");
  cmd->longText = Localize("QuorvaConfigListCloudLong", "List Cloud properties: AccountID, CloudID");
  // An empty parameter list, so the command takes no positional arguments.
  cmd->args = util::CheckNamedParams({});
  cmd->run = configList;
  return cmd;
}

}  // namespace quorva::cmd::root
