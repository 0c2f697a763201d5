// `compute clouds describe <cloudID>`: one cloud instance in one of six reports.

#include "quorva/clouds/clouds.h"
#include "quorva/cmd/clouds/load.h"
#include "quorva/cmd/clouds/verbs.h"
#include "quorva/errors/sanitize.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/clouds.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::clouds {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// A failure to describe (logged with advice by the caller), or the status to end with.
using Outcome = std::expected<int, Error>;

// The storage types by region of the cloud instance, or the status to end with when there are none
// to be had (already reported).
std::expected<models::StorageTypes, int> performListAllStorageTypeForDescribe(const std::string& cloudID) {
  Log.Debug("performListStorageTypeCloudsRequest");
  // The service result has three outcomes: a failed call, a call with no list at all, and a list.
  // The first two are logged here and end the command with status 1.
  auto types = quorva::clouds::Service->GetStorageTypes(cloudID);
  if (!types) {
    Log.Error(SanitizeError(types.error()));
    return std::unexpected(1);
  }
  if (!*types) {
    Log.Error(msgs::GetErrorFailedToListStorageType());
    return std::unexpected(1);
  }
  // An empty list only warns; the brief report is still rendered, with no storage types.
  if ((*types)->empty()) Log.Warningf("Unable to find storage types for cloud instance %v", cloudID);
  return std::move(**types);
}

// Adapts a render result to Outcome: a render error goes back to describe, and success gives
// status 0.
Outcome Rendered(std::expected<void, Error> r) {
  if (!r) return std::unexpected(std::move(r.error()));
  return 0;
}

Outcome describeCloud(const std::string& cloudID, const std::string& report) {
  // The instance and the customer number are fetched before the report is chosen, so every report,
  // even one that does not show them, needs both calls to succeed.
  auto cloud = quorva::clouds::Service->Describe(cloudID);
  if (!cloud) return std::unexpected(std::move(cloud.error()));
  // The customer number is looked up with the account ID from the user preferences, not from the
  // configuration.
  auto kcn = quorva::clouds::Service->GetKCN(userprefs::Prefs().GetAccountID());
  if (!kcn) return std::unexpected(std::move(kcn.error()));

  using util::renderer::Render;
  if (report == "brief") {
    auto types = performListAllStorageTypeForDescribe(cloudID);
    // A storage type failure returns its status directly, already logged, so describe adds no
    // advice to it.
    if (!types) return types.error();
    return Rendered(Render(loadCloudInstanceDescribe(*cloud, *kcn, *types), "yaml"));
  }
  // Every other report renders one part of the instance payload as YAML, with no extra requests.
  if (report == "full") return Rendered(Render(*cloud, "yaml"));
  if (report == "usage") return Rendered(Render(cloud->Usage, "yaml"));
  if (report == "limits") return Rendered(Render(cloud->Limits, "yaml"));
  if (report == "instances") return Rendered(Render(cloud->VvmInstances, "yaml"));
  if (report == "capabilities") return Rendered(Render(cloud->Capabilities, "yaml"));
  // An unknown --report value is reported only after both fetches, and ends with status 1 without
  // the advice message.
  Log.Errorf("Undefined report type %v", report);
  return 1;
}

RunResult describe(Command& cmd, const std::vector<std::string>& args, const Flag& reportFlag) {
  Log.Debug("describe");
  const std::string& cloudID = args[0];
  const std::string report = reportFlag.String();
  Log.Debugf("Using \"%s\" %s", cloudID, "Cloud");
  auto outcome = describeCloud(cloudID, report);
  // Every error from describeCloud is logged once, with advice to check the ID against `quorva
  // compute clouds list`.
  if (!outcome) {
    Log.Error(msgs::GetErrorWhileDoingAdvice("describe", cloudID, "Cloud", outcome.error(),
                                             msgs::GetVerifyAdvice("Cloud", {"quorva compute clouds list"})));
    return 1;
  }
  return *outcome;
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <cloudID>");
  cmd->shortText = msgs::Localize("QuorvaCloudDescribeShort", "Describe Cloud Instance");
  cmd->longText =
      msgs::Localize("QuorvaCloudDescribeLong",
                     "Describe Cloud Instance with details.\n Output format depends on --format option.");
  cmd->args = util::CheckNamedParams({{"cloudID", "one"}}, {"quorva compute clouds list"});
  cmd->validArgsFunction = util::completion::ValidArgsClouds;
  // brief is the default and the one report that needs the storage types request.
  auto& reportFlag = cmd->Flags().String(
      "report", "r", "brief",
      msgs::Localize("QuorvaCloudDescribeReport",
                     "Specify the extent of the output.\nOptions are brief (default), full, limits, "
                     "instances, capabilities, or usage."));
  cmd->run = [&reportFlag](Command& c, const std::vector<std::string>& args) {
    return describe(c, args, reportFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::clouds
