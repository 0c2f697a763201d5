#pragma once
// The output record of `compute pgroups` and how a command shows one group.

#include <string>
#include <vector>

#include "models/placement_group.h"
#include "platform/cli/command.h"
#include "platform/values/value.h"

namespace quorva::cmd::pgroups {

// One placement group, its members by server name.
struct PGroup {
  std::string PGroupID;
  std::string Name;
  std::string Policy;
  std::vector<std::string> Members;

  platform::values::Value ToValue() const;
};

// The record of a payload: missing texts give empty cells; each member ID becomes the server name
// of that instance of the configured cloud instance, or stays the ID when it is none of them.
PGroup loadGroup(const models::PlacementGroup& group);

// Whether showGroup can write a group in the chosen format; when not, its failure is written as
// showGroup writes it. Asked before anything is sent.
bool groupFormatKnown();

// describe: the group as YAML unless --format says otherwise; status 0, or 1 after "error
// formatting pgroup".
platform::cli::RunResult showGroup(const models::PlacementGroup& group);

// add and remove, after the service made the change: as showGroup, but when the instances cannot
// be listed the members stay IDs and the listing failure is a warning, not a failed command.
platform::cli::RunResult showChangedGroup(const models::PlacementGroup& group);

}  // namespace quorva::cmd::pgroups
