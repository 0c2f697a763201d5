// The four placement-group payloads: how they are written (every key, null when unset), how they
// read back, and what Validate reports (check order, the policy list, the first failing entry of
// a listing).

#include <string>
#include <vector>

#include "api_payloads.h"
#include "models/placement_group.h"
#include "models/placement_group_create.h"
#include "models/placement_group_server.h"
#include "models/placement_groups.h"

namespace pgroups_api_test {
namespace {

using quorva::testing::kList;
using quorva::testing::Of;
using quorva::testing::PayloadCase;
using quorva::testing::Read;
using quorva::testing::RunPayloads;

// Runs one table through RunPayloads. Each row holds a placement-group payload, the report
// Validate should give and the JSON the payload should be written as. The payload is left at its
// defaults, filled in by hand, or read from JSON with Read. An empty expected report means the
// payload passes. Reports start with kList and put one problem on each line. kPolicy is the report
// for a policy that is present but is not one of the two listed words, and the "Anti-Affinity" row
// shows that this match is case-sensitive.
const std::string kPolicy = "policy in body should be one of [affinity anti-affinity]";

TEST(PlacementGroupPayloads, ChecksAndWrittenForms) {
  // These two payloads are filled in by hand so that fields set directly to "" count as present:
  // their rows expect no report and write "" rather than null.
  models::PlacementGroupCreate create;
  create.Name = "";
  create.Policy = "anti-affinity";
  models::PlacementGroupServer server;
  server.ID = "";

  // Unset fields are written as null and reported as required, while an empty string or empty list
  // counts as set. Keys that the payload does not know, such as "zz", are dropped when it is
  // written. In a listing, null entries pass and only the first failing entry is reported, here
  // index 2 with policy "x", even though the empty object after it is written with four nulls. Its
  // report is nested, so kList appears twice. The last row shows that every problem of that one
  // entry is listed, in key order.
  RunPayloads({
      {"group with nothing set", Of(models::PlacementGroup{}),
       kList + "id in body is required\nmembers in body is required\nname in body is required\npolicy in "
               "body is required",
       R"({"id":null,"members":null,"name":null,"policy":null})"},
      {"group: empty texts and an empty member list are present",
       Of(Read<models::PlacementGroup>(R"({"id":"","members":[],"name":"","policy":"affinity"})")), "",
       R"({"id":"","members":[],"name":"","policy":"affinity"})"},
      {"group: policy in another case, unknown keys dropped",
       Of(Read<models::PlacementGroup>(
           R"({"id":"g","members":["a"],"name":"n","policy":"Anti-Affinity","zz":[1]})")),
       kList + kPolicy, R"({"id":"g","members":["a"],"name":"n","policy":"Anti-Affinity"})"},
      {"group: an empty policy is checked against the list",
       Of(Read<models::PlacementGroup>(R"({"id":"g","members":null,"name":"n","policy":""})")),
       kList + "members in body is required\n" + kPolicy,
       R"({"id":"g","members":null,"name":"n","policy":""})"},
      {"create with nothing set", Of(models::PlacementGroupCreate{}),
       kList + "name in body is required\npolicy in body is required", R"({"name":null,"policy":null})"},
      {"create with an empty name", Of(create), "", R"({"name":"","policy":"anti-affinity"})"},
      {"create with a policy word outside the list",
       Of(Read<models::PlacementGroupCreate>(R"({"name":"n","policy":"anti"})")), kList + kPolicy,
       R"({"name":"n","policy":"anti"})"},
      {"server with nothing set", Of(models::PlacementGroupServer{}), kList + "id in body is required",
       R"({"id":null})"},
      {"server with an empty ID", Of(server), "", R"({"id":""})"},
      {"listing without its list", Of(models::PlacementGroups{}),
       kList + "placementGroups in body is required", R"({"placementGroups":null})"},
      {"listing: null entries pass, the first failing entry alone is named (inside its own list)",
       Of(Read<models::PlacementGroups>(
           R"({"placementGroups":[null,{"id":"a","members":[],"name":"a","policy":"affinity"},)"
           R"({"id":"b","members":[],"name":"b","policy":"x"},{}]})")),
       kList + kList + "placementGroups.2.policy in body should be one of [affinity anti-affinity]",
       R"({"placementGroups":[null,{"id":"a","members":[],"name":"a","policy":"affinity"},)"
       R"({"id":"b","members":[],"name":"b","policy":"x"},{"id":null,"members":null,"name":null,"policy":null}]})"},
      {"listing: every problem of the failing entry",
       Of(Read<models::PlacementGroups>(R"({"placementGroups":[{"policy":"affinity"}]})")),
       kList + kList +
           "placementGroups.0.id in body is required\nplacementGroups.0.members in body is required\n"
           "placementGroups.0.name in body is required",
       R"({"placementGroups":[{"id":null,"members":null,"name":null,"policy":"affinity"}]})"},
  });
}

}  // namespace
}  // namespace pgroups_api_test
