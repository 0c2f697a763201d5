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

// describe, add and remove: the group as YAML unless --format says otherwise; status 0, or 1
// after "error formatting pgroup".
platform::cli::RunResult showGroup(const models::PlacementGroup& group);

}  // namespace quorva::cmd::pgroups
