// `compute networks delete <NetworkName> [<NetworkName> ...]`: each network after a confirmation
// (unless --quiet) and a check that it exists; one failure does not stop the others.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/networks/networks.h"
#include "quorva/util/completion/networks.h"
#include "quorva/util/delete_each.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::networks {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

constexpr std::string_view kNetworks = "Network(s)";

// DeleteEach asks for confirmation unless quiet, checks each name with Valid and removes it with
// Delete. The names it removed come back in d.deleted.
RunResult deleteNetworks(const std::string& cloudID, const std::vector<std::string>& names, bool quiet) {
  util::Deletion d = util::DeleteEach(
      names, quiet,
      {.confirmType = "network",
       .objType = "Network",
       .valid =
           [&cloudID](const std::string& name) { return quorva::networks::Service->Valid(cloudID, name); },
       .remove =
           [&cloudID](const std::string& name) { return quorva::networks::Service->Delete(cloudID, name); },
       .deletedText = [](const std::string& name) { return msgs::GetDeleted(name, "Network"); }});
  // The debug line joins the removed names with spaces. It appears only when at least one network
  // was deleted.
  if (!d.deleted.empty()) Log.Debugf("\"%s\" %s deleted", msgs::Join(d.deleted, " "), kNetworks);
  // Counts are passed as int64. For example, 2 of 3 names removed gives the summary for 2 deleted
  // out of 3.
  const msgs::OwnText summary = msgs::GetHaveBeenDeleted(static_cast<int64_t>(d.deleted.size()), kNetworks,
                                                         static_cast<int64_t>(names.size()));
  // ReportDeletion turns the outcome into the run result, given the number of names asked for and
  // the summary text.
  return util::ReportDeletion(d, names.size(), kNetworks, " ", summary);
}

RunResult deleteRun(Command& cmd, const std::vector<std::string>& args, const Flag& quietFlag) {
  auto cloudID = config::CommandCloudID("delete");
  if (!cloudID) return 1;
  // --quiet is read only at run time and passed down as the confirmation switch.
  return deleteNetworks(*cloudID, args, quietFlag.Bool());
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <NetworkName> [<NetworkName> ...]");
  cmd->shortText = Localize("QuorvaNetworkDeleteShort", "Delete Networks");
  cmd->longText =
      Localize("QuorvaNetworkDeleteLong",
               "Delete Networks from a Cloud. \n Several Networks can be deleted at the same time.\n Note "
               "that NetworkID can be used as parameter instead of NetworkName.");
  // "many" admits one or more network names or IDs, with the networks list command named as the
  // hint.
  cmd->args = util::CheckNamedParams({{"NetworkName", "many"}}, {"quorva compute networks list"});
  cmd->validArgsFunction = util::completion::ValidArgsNetworks;
  auto& quietFlag = cmd->Flags().Bool("quiet", "q", false, msgs::QuorvaGlobalParamDeleteQuiet);
  cmd->run = [&quietFlag](Command& c, const std::vector<std::string>& args) {
    return deleteRun(c, args, quietFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::networks
