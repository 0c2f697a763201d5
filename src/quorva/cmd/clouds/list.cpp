// `compute clouds list`: the configured account's cloud instances, in brief or (--long) in full.

#include "quorva/clouds/clouds.h"
#include "quorva/cmd/clouds/load.h"
#include "quorva/cmd/clouds/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_filters.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::clouds {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

RunResult displayCloudRefs(const std::vector<models::CloudInstanceReference>& refs,
                           const std::string& current) {
  Log.Debug("displayCloudRefs");
  std::vector<CloudQuick> rows;
  rows.reserve(refs.size());
  for (const auto& ref : refs) {
    // Missing fields print as empty strings; a row is current only when it has an ID equal to the
    // one in the user preferences.
    rows.push_back({ref.CloudInstanceID.value_or(""), ref.Name.value_or(""), ref.Region.value_or(""),
                    ref.CloudInstanceID && *ref.CloudInstanceID == current});
  }
  // LogError is set, so no error is logged at this level; only the status is decided, 0 when
  // rendered and 1 otherwise.
  return util::renderer::Render(rows, "table", {.LogError = true}) ? 0 : 1;
}

// Every instance read in full, one request each. The rows that could be read are shown first,
// then one error line per instance (or customer number) that could not.
RunResult displayClouds(const std::vector<models::CloudInstanceReference>& refs, const std::string& accountID,
                        const std::string& current) {
  Log.Debug("displayClouds");
  std::vector<Error> errors;
  // Without the customer number no instance is read at all, and that one error is the whole
  // output.
  if (auto kcn = quorva::clouds::Service->GetKCN(accountID); !kcn) {
    errors.push_back(std::move(kcn.error()));
  } else {
    auto read = quorva::clouds::Service->GetClouds(refs);
    // Read errors replace the list first, so a render error, if any, comes after them.
    errors = std::move(read.errors);
    std::vector<Cloud> rows;
    rows.reserve(read.clouds.size());
    // Each row gets the same customer number and marks the current instance.
    for (const auto& cloud : read.clouds) rows.push_back(loadCloudInstance(cloud, *kcn, current));
    if (auto r = util::renderer::Render(rows, "table"); !r) {
      errors.emplace_back(msgs::GetErrorUnableToDisplay("Clouds", r.error()));
    }
  }
  // The errors are logged after the table; any error gives status 1 even when some rows were
  // shown.
  for (const Error& e : errors) Log.Error(e);
  return errors.empty() ? 0 : 1;
}

RunResult list(Command& cmd, const std::vector<std::string>&, const Flag& longFlag) {
  Log.Debug("list");
  const bool detailed = longFlag.Bool();
  // The current ID comes from the user preferences and marks the matching row in either view.
  const std::string current = userprefs::Prefs().GetCloudID();

  const std::string accountID = userprefs::Prefs().GetAccountID();
  Log.Debugf("performListCloudsRequest accountID=%s", accountID);
  auto refs = quorva::clouds::Service->List(accountID);
  if (!refs) {
    Log.Error(msgs::GetErrorWhileDoingList("list", "Clouds", refs.error()));
    return 1;
  }
  // No instances is not a failure: a note is logged, nothing is rendered, and the status is 0.
  if (refs->empty()) {
    Log.Infof("No cloud instances found for account %s", accountID);
    return 0;
  }
  // --long reads each instance in full; otherwise the list references alone are shown.
  return detailed ? displayClouds(*refs, accountID, current) : displayCloudRefs(*refs, current);
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = msgs::Localize("QuorvaCloudListShort", "List Clouds");
  cmd->longText = msgs::Localize("QuorvaCloudListLong",
                                 "List Clouds.\n Clouds details are displayed with --long option.\n Output "
                                 "format depends on --format option.");
  cmd->args = util::CheckNamedParams({});
  auto& longFlag = cmd->Flags().Bool("long", "l", false, msgs::GetLongHelp("Cloud"));
  cmd->run = [&longFlag](Command& c, const std::vector<std::string>& args) {
    return list(c, args, longFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::clouds
