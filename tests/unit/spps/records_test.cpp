// The handler's conversions of pool and group answers, and how the records are written.

#include <gtest/gtest.h>

#include <string>

#include "payload_checks.h"
#include "quorva/spps/spps.h"
#include "quorva/util/renderer/formatter.h"

namespace {

using quorva::spps::castAddedMembers;
using quorva::spps::castSPP;
using quorva::spps::castSPPGroup;
using quorva::testing::Read;

// Formatted loads the record into a fresh Formatter and renders it in the named format. If
// rendering fails, the EXPECT_TRUE reports the error's text and the function returns an empty
// string, so the caller's equality check fails too, rather than dereferencing a missing value.
template <class T>
std::string Formatted(const T& record, std::string_view format) {
  quorva::util::renderer::Formatter f;
  f.LoadObject(record);
  auto text = f.FormatObject(format);
  EXPECT_TRUE(text) << (text ? "" : text.error().Text());
  return text ? text->text : "";
}

// A pool with three group entries (one full, one null, one empty object) and two instance entries
// (one full, one null). This lets one record show how nulls and empty objects in each list are
// written.
const char* const kPool =
    R"({"id":"s-1","name":"p1","allocatedCores":1.5,"availableCores":0.5,"reservedCores":2,"hostGroup":"s922",)"
    R"("status":"active","sharedProcessorPoolPlacementGroups":[{"id":"g-1","name":"g1","policy":"affinity",)"
    R"("memberSharedProcessorPools":["p1","p2"]},null,{}],)"
    R"("vvmInstances":[{"id":"i-1","name":"vm","status":"ACTIVE","availability_zone":"z1","memory_mb":4096,)"
    R"("processors":0.5,"vcpus":1},null]})";

// In the yaml the null group and the null instance are dropped, and the empty group object becomes
// a group of empty strings. The absent hostID is written as 0, and the instance's processors value
// 0.5 appears under cores.
TEST(SppRecords, APoolWithGroupsAndInstances) {
  auto spp = castSPP(Read<models::Spp>(kPool));
  EXPECT_EQ(Formatted(spp, "yaml"),
            "id: s-1\n"
            "name: p1\n"
            "allocated_cores: 1.5\n"
            "available_cores: 0.5\n"
            "reserved_cores: 2\n"
            "host_group: s922\n"
            "host_id: 0\n"
            "status: active\n"
            "groups:\n"
            "- id: g-1\n"
            "  name: g1\n"
            "  policy: affinity\n"
            "  pools: []\n"
            "- id: \"\"\n"
            "  name: \"\"\n"
            "  policy: \"\"\n"
            "  pools: []\n"
            "instances:\n"
            "- id: i-1\n"
            "  name: vm\n"
            "  status: ACTIVE\n"
            "  availability_zone: z1\n"
            "  memory_mb: 4096\n"
            "  cores: 0.5\n"
            "  vcpus: 1\n");
  // The csv form holds only the pool's own scalar columns, with no groups or instances.
  // STATUS_DETAIL stays empty because the input has no statusDetail.
  EXPECT_EQ(Formatted(spp, "csv"),
            "ID,NAME,ALLOCATED_CORES,AVAILABLE_CORES,RESERVED_CORES,HOST_GROUP,HOST_ID,STATUS,STATUS_DETAIL\n"
            "s-1,p1,1.5,0.5,2,s922,0,active,\n");
}

// Unset numbers are written as 0 and unset strings as "". The empty instance list and the empty
// statusDetail leave no key at all, while groups still appears as [].
TEST(SppRecords, AnEmptyPoolKeepsItsGroupsKeyOnly) {
  auto spp = castSPP(Read<models::Spp>(R"({"vvmInstances":[],"statusDetail":""})"));
  EXPECT_EQ(Formatted(spp, "json"),
            "{\n  \"id\": \"\",\n  \"name\": \"\",\n  \"allocated_cores\": 0,\n  \"available_cores\": 0,\n"
            "  \"reserved_cores\": 0,\n  \"host_group\": \"\",\n  \"host_id\": 0,\n  \"status\": \"\",\n"
            "  \"groups\": []\n}");
}

// A group without a policy is written with policy "", and the table form shows its member list as
// [a b].
TEST(SppRecords, GroupsKeepTheirMembersAndAddedPoolsSkipNulls) {
  auto group = castSPPGroup(
      Read<models::SppPlacementGroup>(R"({"id":"g-1","name":"g1","memberSharedProcessorPools":["a","b"]})"));
  EXPECT_EQ(Formatted(group, "yaml"), "id: g-1\nname: g1\npolicy: \"\"\npools:\n- a\n- b\n");
  EXPECT_EQ(Formatted(group, "table"), "ID   NAME  POLICY  POOLS  \ng-1  g1            [a b]  \n");

  // In the added-members record the null pool is skipped, and the pool given only a name is
  // written with id "".
  auto added = castAddedMembers(Read<models::SppPlacementGroupAddedMembers>(
      R"({"placement_group_id":"g-1","placement_group_name":"g1","pools":[{"id":"s-1","name":"a"},null,{"name":"b"}]})"));
  EXPECT_EQ(Formatted(added, "yaml"), "group_id: g-1\npools:\n- id: s-1\n  name: a\n- id: \"\"\n  name: b\n");
}

}  // namespace
