#include "quorva/cmd/pgroups/records.h"

#include "platform/values/schema.h"
#include "quorva/logging/logger.h"
#include "quorva/sbutil/sbutil.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::pgroups {

using logging::Log;
using platform::values::RecordSchema;

namespace {

// The server names of the member instances, in the order of the IDs. A null entry of the answer
// (read as an empty ID) names no instance and is left out.
std::vector<std::string> MemberNames(const std::optional<std::vector<std::string>>& members) {
  std::vector<std::string> ids;
  for (const std::string& id : members.value_or(std::vector<std::string>{})) {
    if (!id.empty()) ids.push_back(id);
  }
  return sbutil::InstanceIDsToNames(ids);
}

}  // namespace

platform::values::Value PGroup::ToValue() const {
  static const auto schema =
      RecordSchema<PGroup>("pgroups.PGroup")
          .Field("PGroupID", &PGroup::PGroupID,
                 R"(yaml:"pgroupID" json:"pgroupID" csv:"pgroup_id" table:"PGroupID")")
          .Field("Name", &PGroup::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("Policy", &PGroup::Policy, R"(yaml:"policy" json:"policy" csv:"policy" table:"Policy")")
          .Field("Members", &PGroup::Members,
                 R"(yaml:"members" json:"members" csv:"members" table:"Members")");
  return schema.Make(*this);
}

PGroup loadGroup(const models::PlacementGroup& group) {
  return {group.ID.value_or(""), group.Name.value_or(""), group.Policy.value_or(""),
          MemberNames(group.Members)};
}

platform::cli::RunResult showGroup(const models::PlacementGroup& group) {
  if (auto shown = util::renderer::Render(loadGroup(group), "yaml"); !shown) {
    Log.Errorf("error formatting pgroup: %v", shown.error().Text());
    return 1;
  }
  return 0;
}

}  // namespace quorva::cmd::pgroups
