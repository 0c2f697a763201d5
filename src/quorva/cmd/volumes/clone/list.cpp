// `compute volumes clones list [--long] [--filter=<FilterSpec>]`: the clone requests in a table.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>

#include "platform/cli/args.h"
#include "quorva/clones/clones.h"
#include "quorva/cmd/volumes/clone/records.h"
#include "quorva/cmd/volumes/clone/verbs.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::volumes::clone {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Words after `list` are ignored.
RunResult list(const Flag& filterFlag, const Flag& longFlag) {
  const std::string cloudID = cloneCommandCloudID("clone-list");
  std::string filter = filterFlag.String();
  // The filter is lowercased byte by byte first, so "Failed" and "FAILED" both match "failed". The
  // lowercased value is what the service receives.
  std::transform(filter.begin(), filter.end(), filter.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // An empty filter skips validation and is passed on as empty. Any other value must equal an
  // entry of kValidFilters; if it does not, the accepted values are listed, joined by ", ", and
  // the command ends with status 1 before any request.
  if (!filter.empty() && std::ranges::find(kValidFilters, filter) == std::end(kValidFilters)) {
    Log.Errorf("invalid filter %v, valid filters are %v", filter,
               fmt::format("{}", fmt::join(kValidFilters, ", ")));
    return 1;
  }
  // Filter validation comes first, so a bad filter is reported even when the table format cannot
  // be used.
  if (!formatKnown("table", "clones")) return 1;
  auto listed = clones::Service->List(cloudID, filter);
  if (!listed) {
    Log.Errorf("unable to retrieve clone list: %v", listed.error());
    return 1;
  }
  // --long changes only how displayClones shows the rows; the fetched list is the same either way.
  return displayClones(*listed, longFlag.Bool());
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list [--long] [--filter=<FilterSpec>]");
  cmd->shortText = "List Clone Requests";
  // The help has always spelled one value "exeecute"; "execute" is what is accepted.
  cmd->longText =
      "List Clone Requests\n\nThe --long option will provide extended clone detail.\n\nThe <FilterSpec> may "
      "be one "
      "of:\n\t- prepare\n\t- start\n\t- exeecute\n\t- cancel\n\t- completed\n\t- failed\n\t- cancelled\n\t- "
      "finalized\n";
  cmd->args = platform::cli::ArbitraryArgs();
  const auto& filter = cmd->Flags().String("filter", "f", "", "filter");
  const auto& details = cmd->Flags().Bool("long", "l", false, "long output format");
  // Both flags are captured by reference and read only when list runs; the positional arguments
  // are not passed on.
  cmd->run = [&filter, &details](Command&, const std::vector<std::string>&) { return list(filter, details); };
  return cmd;
}

}  // namespace quorva::cmd::volumes::clone
