/*
 * Turns placement-group payloads from the service into PGroup records and renders them, as YAML by
 * default. MemberIDs drops empty IDs, and groupWithMembers fills missing texts with empty strings.
 * loadGroup and showChangedGroup differ only in which lookup turns member IDs into names.
 * groupFormatKnown and show share showOptions, so a format check made before a request and a later
 * render log their failures the same way.
 */
#include "quorva/cmd/pgroups/records.h"

#include "platform/values/schema.h"
#include "quorva/logging/logger.h"
#include "quorva/sbutil/sbutil.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::pgroups {

using logging::Log;
using platform::cli::RunResult;
using platform::values::RecordSchema;

namespace {

// The member IDs in their order. A null entry of the answer (read as an empty ID) names no
// instance and is left out.
std::vector<std::string> MemberIDs(const std::optional<std::vector<std::string>>& members) {
  std::vector<std::string> ids;
  // A missing Members list counts as no members; for example, a payload without Members gives an
  // empty vector.
  for (const std::string& id : members.value_or(std::vector<std::string>{})) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

// Members arrive already resolved; the other three fields become empty strings when they are
// absent.
PGroup groupWithMembers(const models::PlacementGroup& group, std::vector<std::string> members) {
  return {group.ID.value_or(""), group.Name.value_or(""), group.Policy.value_or(""), std::move(members)};
}

util::renderer::Options showOptions() {
  return util::renderer::LogErrorAs("error formatting pgroup");
}

RunResult show(const PGroup& group) {
  return util::renderer::Render(group, "yaml", showOptions()) ? 0 : 1;
}

}  // namespace

platform::values::Value PGroup::ToValue() const {
  // The schema is built once, on the first call. Its tags give each field's key per format; for
  // example, PGroupID is "pgroupID" in YAML and JSON but "pgroup_id" in CSV.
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
  return groupWithMembers(group, sbutil::InstanceIDsToNames(MemberIDs(group.Members)));
}

bool groupFormatKnown() {
  return util::renderer::CheckFormat("yaml", showOptions()).has_value();
}

RunResult showGroup(const models::PlacementGroup& group) {
  return show(loadGroup(group));
}

RunResult showChangedGroup(const models::PlacementGroup& group) {
  // This is the tolerant lookup: members that cannot be resolved stay as IDs.
  return show(groupWithMembers(group, sbutil::InstanceIDsToNamesOrIDs(MemberIDs(group.Members))));
}

}  // namespace quorva::cmd::pgroups
