// The checks and JSON forms of the pool and SPP placement-group payloads.

#include <string>
#include <vector>

#include "api_payloads.h"
#include "models/spp.h"
#include "models/spp_create.h"
#include "models/spp_placement_group.h"
#include "models/spp_placement_group_add_members.h"
#include "models/spp_placement_group_added_members.h"
#include "models/spp_placement_group_create.h"
#include "models/spp_placement_groups.h"
#include "models/spp_server.h"
#include "models/spp_update.h"
#include "models/spps.h"

namespace spps_api_test {
namespace {

using quorva::testing::Failures;
using quorva::testing::kList;
using quorva::testing::Of;
using quorva::testing::Outcome;
using quorva::testing::PayloadCase;
using quorva::testing::Read;
using quorva::testing::RunPayloads;
using quorva::testing::Written;

// Each case checks one payload's validation failures and its written JSON. Unset fields are
// written as null, except in update payloads, where they are left out.
TEST(SppPayloads, ChecksAndWrittenForms) {
  // An update carrying only a name passes validation and is written with just that key.
  models::SppUpdate rename;
  rename.Name = "p_2";
  // ReservedCores set to 0 counts as present, so this create fails only for the missing hostGroup,
  // and the zero is written back as 0.
  models::SppCreate create;
  create.Name = "p_1";
  create.ReservedCores = 0;
  // An empty but present spps list passes, while an absent list is reported as required.
  models::SppPlacementGroupAddMembers none;
  none.Spps = std::vector<std::string>{};

  // Each row gives a name, the payload, the expected failure text (empty when the payload passes)
  // and the written JSON. In both list checks, for the pool's groups and for the group list, only
  // the first element lacking a field is reported (index 1 and index 2 respectively), even though
  // a later element also lacks fields. Null list elements pass. The create policy must match
  // "affinity" or "anti-affinity" exactly, while a stored group accepts any policy. In the written
  // pool, the instance's empty availability_zone and zero memory_mb are omitted, but an empty
  // status or placementGroupNameOrID is kept.
  std::vector<PayloadCase> cases = {
      {"update with a name only", Of(rename), "", R"({"name":"p_2"})"},
      {"empty update", Of(models::SppUpdate{}), "", "{}"},
      {"create without host group or placement group", Of(create), kList + "hostGroup in body is required",
       R"({"hostGroup":null,"name":"p_1","reservedCores":0})"},
      {"empty create", Of(models::SppCreate{}),
       kList + "hostGroup in body is required\nname in body is required\nreservedCores in body is required",
       R"({"hostGroup":null,"name":null,"reservedCores":null})"},
      {"create in a placement group",
       Of(Read<models::SppCreate>(
           R"({"hostGroup":"h","name":"n","reservedCores":1,"placementGroupNameOrID":""})")),
       "", R"({"hostGroup":"h","name":"n","placementGroupNameOrID":"","reservedCores":1})"},
      {"pools as an empty list", Of(Read<models::Spps>(R"({"sharedProcessorPools":[]})")), "",
       R"({"sharedProcessorPools":[]})"},
      {"pools missing", Of(Read<models::Spps>("{}")), kList + "sharedProcessorPools in body is required",
       R"({"sharedProcessorPools":null})"},
      {"pool without id, its second group without name",
       Of(Read<models::Spp>(R"({"allocatedCores":0,"availableCores":0,"name":"","reservedCores":0,)"
                            R"("sharedProcessorPoolPlacementGroups":[{"id":"a","name":"a","policy":"x"},)"
                            R"({"id":"b","policy":"affinity"},{"id":"c"}]})")),
       kList + "id in body is required\n" + kList +
           "sharedProcessorPoolPlacementGroups.1.name in body is required",
       R"({"allocatedCores":0,"availableCores":0,"id":null,"name":"","vvmInstances":null,"reservedCores":0,)"
       R"("sharedProcessorPoolPlacementGroups":[{"id":"a","memberSharedProcessorPools":null,"name":"a","policy":"x"},)"
       R"({"id":"b","memberSharedProcessorPools":null,"name":null,"policy":"affinity"},)"
       R"({"id":"c","memberSharedProcessorPools":null,"name":null,"policy":null}]})"},
      {"pool with host, status and a server of zeros",
       Of(Read<models::Spp>(
           R"({"allocatedCores":1,"availableCores":2,"id":"s","name":"n","reservedCores":3,)"
           R"("hostGroup":"h","hostID":0,"status":"","statusDetail":"ok",)"
           R"("vvmInstances":[{"availability_zone":"","memory_mb":0,"name":"vm","vcpus":0.5}]})")),
       "",
       R"({"allocatedCores":1,"availableCores":2,"hostGroup":"h","hostID":0,"id":"s","name":"n",)"
       R"("vvmInstances":[{"name":"vm","vcpus":0.5}],"reservedCores":3,"sharedProcessorPoolPlacementGroups":null,)"
       R"("status":"","statusDetail":"ok"})"},
      {"group create policy in another case",
       Of(Read<models::SppPlacementGroupCreate>(R"({"name":"g","policy":"Affinity"})")),
       kList + "policy in body should be one of [affinity anti-affinity]",
       R"({"name":"g","policy":"Affinity"})"},
      {"group create without policy", Of(Read<models::SppPlacementGroupCreate>(R"({"name":"g"})")),
       kList + "policy in body is required", R"({"name":"g","policy":null})"},
      {"group with any policy",
       Of(Read<models::SppPlacementGroup>(R"({"id":"i","name":"g","policy":"Any"})")), "",
       R"({"id":"i","memberSharedProcessorPools":null,"name":"g","policy":"Any"})"},
      {"add members: an empty list", Of(none), "", R"({"spps":[]})"},
      {"add members: no list", Of(models::SppPlacementGroupAddMembers{}), kList + "spps in body is required",
       R"({"spps":null})"},
      {"added members with a null pool",
       Of(Read<models::SppPlacementGroupAddedMembers>(
           R"({"placement_group_id":"g","pools":[{"id":"a"},null]})")),
       "", R"({"placement_group_id":"g","pools":[{"id":"a"},null]})"},
      {"groups: the third lacks its policy",
       Of(Read<models::SppPlacementGroups>(
           R"({"sppPlacementGroups":[{"id":"a","name":"a","policy":"p"},null,{"id":"c","name":"c"},{"id":"d"}]})")),
       kList + kList + "sppPlacementGroups.2.policy in body is required",
       R"({"sppPlacementGroups":[{"id":"a","memberSharedProcessorPools":null,"name":"a","policy":"p"},null,)"
       R"({"id":"c","memberSharedProcessorPools":null,"name":"c","policy":null},)"
       R"({"id":"d","memberSharedProcessorPools":null,"name":null,"policy":null}]})"},
      {"groups missing", Of(Read<models::SppPlacementGroups>("{}")),
       kList + "sppPlacementGroups in body is required", R"({"sppPlacementGroups":null})"},
  };
  // RunPayloads checks every row and reports each mismatch under the row's name.
  RunPayloads(cases);
}

}  // namespace
}  // namespace spps_api_test
