// `compute events list --since <Time> [--to <Time>] [--long] [--filter <expression>]`: the events
// of a time range in the cloud instance, in brief or in full.

#include <unistd.h>

#include <type_traits>

#include "quorva/cmd/events/records.h"
#include "quorva/cmd/events/verbs.h"
#include "quorva/config/command_cloud.h"
#include "quorva/events/events.h"
#include "quorva/events/filters.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_filters.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/util/filter_check.h"
#include "quorva/util/filter_fields.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::events {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;
using util::FilterData;

namespace {

// The events as rows made by load, as a table unless --format says otherwise.
template <class Load>
std::expected<void, Error> display(const std::vector<models::Event>& events, Load load) {
  // The row type is whatever load returns. This lets one template serve both the full Event rows
  // and the brief EventShort rows.
  std::vector<std::invoke_result_t<Load, const models::Event&>> rows;
  rows.reserve(events.size());
  for (const auto& e : events) rows.push_back(load(e));
  return util::renderer::Render(rows, "table");
}

// The flags arrive by reference from the closure set up in NewListCmd. Their values are read here,
// at run time, after parsing.
RunResult list(Command& cmd, const std::vector<std::string>&, const Flag& longFlag, const Flag& sinceFlag,
               const Flag& toFlag, const Flag& filterFlag) {
  Log.Debug("listSinceTo");
  const bool details = longFlag.Bool();
  const std::string since = sinceFlag.String();
  // --since has an empty default, so an empty value means it was not given. In that case the run
  // prints the long help and the usage to stdout and ends with status 1, before any date parsing
  // or service call.
  if (since.empty()) {
    Log.Error("required flag \"since\" not set");
    logging::WriteConsole(STDOUT_FILENO, platform::values::OwnText{cmd.longText + "\n"});
    logging::WriteConsole(STDOUT_FILENO, cmd.UsageString());
    return 1;
  }
  const std::string to = toFlag.String();
  const std::string filter = filterFlag.String();
  // normalizeTime ends the process on a date it cannot read. A bad --since or --to therefore stops
  // the run before the filter check and the service call. An empty --to stays "".
  const std::string from = normalizeTime(since);
  Log.Debugf("using formatted 'since': %v", from);
  const std::string until = normalizeTime(to);
  Log.Debugf("using formatted 'to': %v", until);

  // When no --filter is given, fData stays default-constructed and is still handed to
  // FilterOutEvents below.
  FilterData fData;
  if (!filter.empty()) {
    fData = util::CheckFilter("Event", filter, util::GetEventRefFieldNames(), util::GetEventObjFieldNames(),
                              details);
    // The filter is checked against the event field names before the service is called, so a
    // rejected filter costs no request.
    if (!util::FilterAccepted(fData, details)) return 1;  // the check has said why
  }
  auto cloudID = config::CommandCloudID();
  if (!cloudID) return 1;
  auto events = quorva::events::Service->ListSinceTo(*cloudID, from, until);
  if (!events) {
    Log.Error(msgs::GetErrorWhileDoingList("list", "Event", events.error()));
    return 1;
  }
  // Each returned event is written at debug level with its index, before filtering.
  for (size_t i = 0; i < events->size(); ++i) Log.Debugf("returned[%d]=%#v", i, (*events)[i]);
  const auto kept = quorva::events::FilterOutEvents(std::move(*events), fData);
  // When no event survives the filter, nothing is printed and the status is still 0.
  if (kept.empty()) return 0;

  // The lambda captures id by reference. This holds only because display calls it within this same
  // statement.
  const std::string& id = *cloudID;
  auto shown = details ? display(kept, [&id](const models::Event& e) { return loadEvent(e, id); })
                       : display(kept, loadEventShort);
  if (!shown) {
    Log.Errorf("%v\n", shown.error());
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list --since <Time> [--to <Time>] ");
  cmd->shortText = Localize("QuorvaEventListShort", "List Events");
  cmd->longText =
      Localize("QuorvaEventListLong",
               "List Events since one date, to another date, in the Cloud Instance.\n Events details are "
               "displayed with --long option.\n Events can be filtered out with --filter option.\n Output "
               "format depends on --format option.\n\n Dates can be in any of the following formats, note "
               "the use of quotes\n around formats with spaces:\n\n 2024-05-20\n \"2024-05-20 13:00\"\n "
               "1716163200\n 2024-05-19T19:00:00-05:00\n");
  // An empty parameter list: the command takes no positional arguments, only flags.
  cmd->args = util::CheckNamedParams({});
  auto& sinceFlag = cmd->Flags().String(
      "since", "s", "", Localize("QuorvaEventListSince", "Timestamp since which events must be displayed "));
  auto& toFlag = cmd->Flags().String(
      "to", "t", "", Localize("QuorvaEventListTo", "Timestamp to which events must be displayed"));
  auto& longFlag = cmd->Flags().Bool("long", "l", false, msgs::GetLongHelp("Event"));
  auto& filterFlag = cmd->Flags().String(
      "filter", "f", "", msgs::GetSearchFilterHelp("Event", msgs::Join(util::GetEventObjFieldNames(), " ")));
  // The closure keeps references to the flags that cmd's flag set owns, so list sees the parsed
  // values when it runs.
  cmd->run = [&longFlag, &sinceFlag, &toFlag, &filterFlag](Command& c, const std::vector<std::string>& args) {
    return list(c, args, longFlag, sinceFlag, toFlag, filterFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::events
