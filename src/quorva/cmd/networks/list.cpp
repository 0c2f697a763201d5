// `compute networks list [--long] [--filter <expression>]`: the networks of the cloud instance,
// in brief or in full. References are filtered first, so that the long form reads in full only the
// networks that pass; a filter on fields that only full networks have is applied after the reads.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/records.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_filters.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/networks/filters.h"
#include "quorva/networks/networks.h"
#include "quorva/util/filter_check.h"
#include "quorva/util/filter_fields.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::networks {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;
using util::FilterData;

namespace {

// Lists the cloud's network references and drops those the filter rejects. A list failure is
// returned unchanged.
std::expected<std::vector<models::NetworkReference>, Error> performGetAndFilterNetworkRefs(
    const std::string& cloudID, const FilterData& fData) {
  Log.Debugf("performGetAndFilterNetworkRefs cloudID=%s, fData=%v", cloudID, fData);
  auto refs = quorva::networks::Service->List(cloudID);
  if (!refs) return refs;
  return quorva::networks::FilterOutNetworkRefs(std::move(*refs), fData);
}

std::expected<void, Error> displayNetworkRefs(const std::string& cloudID,
                                              std::vector<models::NetworkReference> refs) {
  Log.Debug("displayNetworkRefs");
  // Each reference becomes a quick row through loadNetworkQuick, shown as a table by default.
  return util::renderer::RenderRows(
      std::move(refs),
      [&cloudID](const models::NetworkReference& ref) { return loadNetworkQuick(ref, cloudID); }, "table");
}

// The networks read in full and filtered, with the errors of the reads that failed.
quorva::networks::NetworksRead performGetAndFilterNetworks(const std::string& cloudID,
                                                           const std::vector<models::NetworkReference>& refs,
                                                           const FilterData& fData) {
  Log.Debugf("performGetAndFilterNetworks fData=%v", fData);
  // GetNetworks reads each reference in full. Failed reads land in read.errors rather than
  // stopping the rest.
  auto read = quorva::networks::Service->GetNetworks(cloudID, refs);
  read.networks = quorva::networks::FilterOutNetworks(std::move(read.networks), fData);
  return read;
}

std::expected<void, Error> displayNetworks(const std::string& cloudID,
                                           const std::vector<models::Network>& nets) {
  Log.Debug("displayNetworks");
  std::vector<Network> rows;
  for (const auto& net : nets) rows.push_back(loadNetworkInstance(net, cloudID));
  return util::renderer::Render(rows, "table");
}

// Returns 1 for a missing cloud, a rejected filter or a failed list. In long form it also returns
// 1 for any failed read or render; otherwise it returns 0.
RunResult list(Command& cmd, const std::vector<std::string>&, const Flag& longFlag, const Flag& filterFlag) {
  auto cloudID = config::CommandCloudID("list");
  if (!cloudID) return 1;
  const bool details = longFlag.Bool();
  const std::string filter = filterFlag.String();
  FilterData fData;
  if (!filter.empty()) {
    // The check gets both the reference and the full-network field names, and whether --long is
    // set.
    fData = util::CheckFilter("Network", filter, util::GetNetworkRefFieldNames(),
                              util::GetNetworkObjFieldNames(), details);
    if (!util::FilterAccepted(fData, details)) return 1;  // the check has said why
  }
  Log.Debugf("Listing %s of Cloud", "Networks");
  // Without --filter, fData stays default-constructed and is passed along as it is.
  auto refs = performGetAndFilterNetworkRefs(*cloudID, fData);
  if (!refs) {
    Log.Error(msgs::GetErrorWhileDoingList("list", "Networks", refs.error()));
    return 1;
  }
  // Brief form: the already filtered references are shown as a table, and no network is read in
  // full.
  if (!details) {
    if (auto shown = displayNetworkRefs(*cloudID, std::move(*refs)); !shown) {
      Log.Errorf("%v", shown.error());
      return 1;
    }
    return 0;
  }
  auto read = performGetAndFilterNetworks(*cloudID, *refs, fData);
  // Networks that were read are shown even when other reads failed.
  auto shown = displayNetworks(*cloudID, read.networks);
  // A render failure joins the read errors, so one report covers both.
  if (!shown) read.errors.push_back(shown.error());
  if (!read.errors.empty()) {
    // The heading names the rendering failure, or else the first read that failed.
    Log.Error(msgs::GetErrorWhileDoingList("list", "Networks", shown ? read.errors.front() : shown.error()));
    // Every error is then logged on its own line, including the one named in the heading. For
    // example, two failed reads and a good render give a heading with the first error, both errors
    // below it, and status 1.
    for (const Error& err : read.errors) Log.Error(err);
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = Localize("QuorvaNetworkListhort", "List Networks");
  cmd->longText =
      Localize("QuorvaNetworkListLong",
               "List Networks of Cloud Instance.\n Networks details are displayed with --long option.\n "
               "Networks can be filtered out with --filter option.\n Output format depends on --format "
               "option.");
  cmd->args = util::CheckNamedParams({});
  // --long switches from reference rows to full reads of each network that passed the filter.
  auto& longFlag = cmd->Flags().Bool("long", "l", false, msgs::GetLongHelp("Network"));
  auto& filterFlag = cmd->Flags().String(
      "filter", "f", "",
      msgs::GetSearchFilterHelp("Network", msgs::Join(util::GetNetworkObjFieldNames(), " ")));
  cmd->run = [&longFlag, &filterFlag](Command& c, const std::vector<std::string>& args) {
    return list(c, args, longFlag, filterFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::networks
