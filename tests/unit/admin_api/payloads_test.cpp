// The payloads of the regional administration operations: what they write, what they read and
// what Validate reports, in the order their fields are declared.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "models/hardware_platforms.h"
#include "models/host_info.h"
#include "models/open_stack.h"
#include "models/open_stack_create.h"
#include "models/open_stack_info.h"
#include "models/open_stacks.h"
#include "models/owner_info.h"
#include "models/storage_pools.h"
#include "models/thresholds.h"
#include "models/update_storage_pool.h"
#include "payload_checks.h"

namespace admin_api_test {
namespace {

using quorva::testing::Failures;
using quorva::testing::Read;
using quorva::testing::Written;

constexpr const char* kList = "validation failure list:\n";

// Each case reads one map of platforms and compares the reported text. An entry that is empty,
// null or holds only zero values counts as missing, so the first three cases fail on the key
// itself. Host figures of zero pass, because only their presence is checked.
TEST(HardwarePlatforms, EntriesAreCheckedUnderTheirKeys) {
  struct Case {
    const char* json;
    std::string failures;  // "" when valid
  };
  // In the null-and-empties case, the null host at index 0 is skipped and index 1 passes. Index 2
  // is the first to fail and lists its three fields in declaration order. Index 3 is never
  // reached.
  std::vector<Case> cases = {
      {R"({"p1":{}})", "p1 in body is required"},
      {R"({"p1":null})", "p1 in body is required"},
      {R"({"p1":{"processors":0,"description":""}})", "p1 in body is required"},
      {R"({"p1":{"hostsResources":[{"id":1,"memory":2}]}})",
       std::string(kList) + kList + "p1.hostsResources.0.cores in body is required"},
      {R"({"p1":{"hostsResources":[null,{"cores":1,"id":1,"memory":2},{}, {}]}})",
       std::string(kList) + kList + "p1.hostsResources.2.cores in body is required\n" +
           "p1.hostsResources.2.id in body is required\np1.hostsResources.2.memory in body is required"},
      {R"({"p1":{"type":"s922"}})", ""},
      {R"({"p1":{"hostsResources":[]}})", ""},
      {R"({"p1":{"hostsResources":[{"cores":0,"id":0,"memory":0}]}})", ""},
      {R"({})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(Failures(Read<models::HardwarePlatforms>(c.json)), c.failures);
  }
}

// One failing entry ends the walk: nothing is joined across entries.
TEST(HardwarePlatforms, TheFirstFailingEntryIsTheOnlyOneReported) {
  // Entry "a" is empty, so it fails as missing, and the walk stops before "b" and its host without
  // figures.
  auto platforms = Read<models::HardwarePlatforms>(R"({"a":{},"b":{"hostsResources":[{}]}})");
  auto v = platforms.Validate();
  ASSERT_FALSE(v);
  // A lone failure is not composite, so its text carries no kList header.
  EXPECT_FALSE(v.error().IsComposite());
  EXPECT_EQ(v.error().Text(), "a in body is required");
}

// An unset host list is written as null, while every other unset field is left out.
TEST(HardwarePlatforms, WritingLeavesOutWhatIsEmptyButTheHostList) {
  models::HardwarePlatform onlyType;
  onlyType.Type = "s922";
  EXPECT_EQ(Written(onlyType), R"({"hostsResources":null,"type":"s922"})");

  models::HostResources host;
  // Cores holds a fraction. The unset ID and Memory are still written, as null, inside the host
  // object.
  host.Cores = 0.5;
  models::HardwarePlatform full;
  full.Description = "d";
  // The nullopt entry is written as a null element of the array.
  full.HostsResources = std::vector<std::optional<models::HostResources>>{host, std::nullopt};
  full.Memory = 64;
  full.ProcessorMemoryRatio = 0.25;
  // Processors is set to 0 yet left out of the output, because a zero value is treated as empty.
  full.Processors = 0;
  full.SharedProcessorStep = 0.05;
  EXPECT_EQ(Written(full),
            R"({"description":"d","hostsResources":[{"cores":0.5,"id":null,"memory":null},null],)"
            R"("memory":64,"processorMemoryRatio":0.25,"sharedProcessorStep":0.05})");

  models::HardwarePlatform emptyList;
  // emplace gives an empty vector, which is written as [] and makes the platform non-zero.
  emptyList.HostsResources.emplace();
  EXPECT_EQ(Written(emptyList), R"({"hostsResources":[]})");
  EXPECT_FALSE(emptyList.IsZero());
  EXPECT_TRUE(models::HardwarePlatform().IsZero());
}

TEST(HardwarePlatforms, HostFiguresKeepTheirKinds) {
  // 9007199254740993 lies above 2^53, where doubles lose exactness. The equality shows the id is
  // kept as an integer. A negative memory is accepted, since no sign is checked.
  auto host = Read<models::HostResources>(R"({"cores":1.5,"id":9007199254740993,"memory":-1})");
  EXPECT_EQ(*host.Cores, 1.5);
  EXPECT_EQ(*host.ID, 9007199254740993);
  EXPECT_EQ(*host.Memory, -1);
  // id and memory need integer JSON: 1.5, 2.0 and a string all make UnmarshalBinary return false.
  for (const char* bad : {R"({"id":1.5})", R"({"memory":2.0})", R"({"memory":"2"})"}) {
    models::HostResources h;
    EXPECT_FALSE(h.UnmarshalBinary(bad)) << bad;
  }
  // An empty host reports all three figures under one header, in declaration order.
  EXPECT_EQ(Failures(models::HostResources()), std::string(kList) +
                                                   "cores in body is required\nid in body is required\n"
                                                   "memory in body is required");
}

// Each case pairs a lambda, which produces the actual text, with the expected failures. Here
// "required" means present: empty strings and zero counts pass.
TEST(OpenStackPayloads, RequiredFieldsAndListsInTableOrder) {
  struct Case {
    const char* what;
    std::string failures;
    std::function<std::string()> check;
  };
  std::vector<Case> cases = {
      {"host with an empty VM list", "",
       [] {
         return Failures(Read<models::HostInfo>(
             R"({"cores":{"free":0,"total":0,"used":0},"hostname":"","ipAddress":"","memory":{"free":1,"total":1,"used":0},"vvmInstances":[]})"));
       }},
      {"host without its VM list", std::string(kList) + "vvmInstances in body is required",
       [] {
         // A null VM list fails where the empty list [] passed.
         return Failures(Read<models::HostInfo>(
             R"({"cores":{"free":0,"total":0,"used":0},"hostname":"h","ipAddress":"i","memory":{"free":1,"total":1,"used":0},"vvmInstances":null})"));
       }},
      {"installation with VLAN ID 0", "",
       [] {
         // A VLAN ID of 0 is present and so passes. Only null fails.
         return Failures(
             Read<models::OpenStack>(R"({"id":"","ipAddress":"","name":"","nextVLANID":0,"region":""})"));
       }},
      {"installation with a null VLAN ID", std::string(kList) + "nextVLANID in body is required",
       [] {
         return Failures(
             Read<models::OpenStack>(R"({"id":"","ipAddress":"","name":"","nextVLANID":null,"region":""})"));
       }},
      {"owner who is no norvaner", "",
       [] {
         // isNorvaner set to false counts as present.
         return Failures(Read<models::OwnerInfo>(
             R"({"countryCode":"","currencyCode":"","email":"","iamID":"","isNorvaner":false,"name":"","larkspanSubscriptions":[],"userID":""})"));
       }},
      {"owner without isNorvaner, email and userID, larkspanIDs never checked",
       std::string(kList) +
           "email in body is required\nisNorvaner in body is required\nuserID in body is required",
       [] {
         // email, isNorvaner and userID are missing and are reported in that order. A null
         // larkspanIDs produces nothing.
         return Failures(Read<models::OwnerInfo>(
             R"({"countryCode":"","currencyCode":"","iamID":"","name":"","larkspanIDs":null,"larkspanSubscriptions":[]})"));
       }},
      {"empty listing and installation",
       std::string(kList) + "openStacks in body is required\n" + kList + "hosts in body is required\n" +
           "region in body is required",
       [] { return Failures(models::OpenStacks()) + "\n" + Failures(models::OpenStackInfo()); }},
      {"listing with a null and a failing installation",
       std::string(kList) + kList + "openStacks.1.id in body is required",
       [] {
         // The null installation is skipped. Index 1 lacks its id, and the listing wraps the
         // installation's failure, which gives two headers.
         return Failures(Read<models::OpenStacks>(
             R"({"openStacks":[null,{"ipAddress":"","name":"","nextVLANID":1,"region":""}]})"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.check(), c.failures);
  }
}

TEST(OpenStackPayloads, NestedFailuresCarryTheirPath) {
  // The VM fragment is left unclosed so an owner can follow it.
  const std::string vm =
      R"({"cloudInstanceID":"c","vvmInstanceID":"v","vvmName":"n","state":"s","tenantID":"t")";
  // The owner fragment ends with a comma so its larkspanSubscriptions can be appended by each
  // case.
  const std::string owner =
      R"("owner":{"countryCode":"","currencyCode":"","email":"","iamID":"","isNorvaner":true,"name":"","userID":"",)";
  // The host fragment ends with a comma, ready for the vvmInstances key.
  const std::string host =
      R"({"cores":{"free":0,"total":0,"used":0},"hostname":"h","ipAddress":"i","memory":{"free":0,"total":0,"used":0},)";

  // The first VM instance has no owner; the second fails too but is not reported.
  auto noOwner = Read<models::HostInfo>(host + R"("vvmInstances":[)" + vm + "}," + vm + "," + owner +
                                        R"("larkspanSubscriptions":null}}]})");
  // One header comes from the host and one from the first VM.
  EXPECT_EQ(Failures(noOwner), std::string(kList) + kList + "vvmInstances.0.owner in body is required");

  // Three levels down: the first VM's owner's second subscription lacks its state.
  auto deep = Read<models::HostInfo>(host + R"("vvmInstances":[)" + vm + "," + owner +
                                     R"("larkspanSubscriptions":[{"id":"a","state":"on"},{"id":"b"}]}}]})");
  // Four headers follow, one for each level: host, VM, owner and subscription.
  auto v = deep.Validate();
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().Text(), std::string(kList) + kList + kList + kList +
                                  "vvmInstances.0.owner.larkspanSubscriptions.1.state in body is required");

  // A host resource without its figures, nested under cores.
  auto cores = Read<models::HostInfo>(
      R"({"cores":{"free":1},"hostname":"h","ipAddress":"i","memory":{"free":0,"total":0,"used":0},"vvmInstances":[]})");
  // free is present, so only total and used fail, each prefixed with the cores path.
  EXPECT_EQ(Failures(cores),
            std::string(kList) + kList + "cores.total in body is required\ncores.used in body is required");
}

TEST(OpenStackPayloads, NothingIsLeftOutWhenWritten) {
  // OpenStackCreate and OwnerInfo write every unset field as null rather than leaving it out.
  EXPECT_EQ(Written(models::OpenStackCreate()), R"({"ipAddress":null,"name":null,"region":null})");
  EXPECT_EQ(
      Written(models::OwnerInfo()),
      R"({"countryCode":null,"currencyCode":null,"email":null,"iamID":null,"isNorvaner":null,"name":null,)"
      R"("larkspanIDs":null,"larkspanSubscriptions":null,"userID":null})");
  // nextVLANID takes the fraction 4094.5 and writes it back unchanged, so it is read as a number
  // rather than an integer.
  auto stack = Read<models::OpenStack>(R"({"nextVLANID":4094.5,"region":"dal"})");
  EXPECT_EQ(Written(stack), R"({"id":null,"ipAddress":null,"name":null,"nextVLANID":4094.5,"region":"dal"})");
}

TEST(StoragePools, StateIsRequiredAndOneOfTheTwo) {
  struct Case {
    const char* json;
    std::string failures;
  };
  // rest completes each case's opening fragment. The "{" case therefore has no state key at all.
  const std::string rest = R"("displayName":"","drEnabled":false,"name":"p","type":"t")";
  std::vector<Case> cases = {
      {R"({"state":"opened",)", ""},
      {R"({"state":"closed",)", ""},
      {R"({"state":"Opened",)", std::string(kList) + "state in body should be one of [closed opened]"},
      {R"({)", std::string(kList) + "state in body is required"},
      {R"({"state":null,)", std::string(kList) + "state in body is required"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(Failures(Read<models::StoragePool>(std::string(c.json) + rest + "}")), c.failures);
  }
  // A default pool reports all five fields under one header, in declaration order.
  EXPECT_EQ(Failures(models::StoragePool()),
            std::string(kList) +
                "displayName in body is required\ndrEnabled in body is required\nname in body is required\n"
                "state in body is required\ntype in body is required");
}

TEST(StoragePools, AListReportsItsFirstFailingPoolByIndex) {
  // The list is a top-level array, so paths start with the bare index. The null entry at 1 is
  // skipped, entry 2 lacks its name and is reported, and the empty entry at 3 is not reached.
  auto pools = Read<models::StoragePools>(
      R"([{"displayName":"a","drEnabled":true,"name":"a","state":"opened","type":"t"},null,)"
      R"({"displayName":"b","drEnabled":true,"state":"opened","type":"t"},{}])");
  auto v = pools.Validate();
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().Text(), std::string(kList) + "2.name in body is required");
}

TEST(StoragePools, WritingAPool) {
  EXPECT_EQ(Written(models::StoragePool()),
            R"({"displayName":null,"drEnabled":null,"name":null,"state":null,"type":null})");

  models::UpdateStoragePool update;
  // Unset update fields are left out, and none of them is required.
  EXPECT_EQ(Written(update), "{}");
  EXPECT_EQ(Failures(update), "");
  update.DrEnabled = false;
  update.DisplayName = "";
  update.State = "";
  // Fields that are set are written even when empty or false.
  EXPECT_EQ(Written(update), R"({"displayName":"","drEnabled":false,"state":""})");
  // A set but empty State still goes through the enum check.
  EXPECT_EQ(Failures(update), std::string(kList) + "state in body should be one of [closed opened]");
  update.State = "closed";
  // An emplaced but empty thresholds object is written as {} and passes validation.
  update.OverrideThresholds.emplace();
  EXPECT_EQ(Written(update),
            R"({"displayName":"","drEnabled":false,"overrideThresholds":{},"state":"closed"})");
  EXPECT_EQ(Failures(update), "");
}

TEST(StoragePools, ThresholdPairsLeaveOutZeros) {
  models::Thresholds thresholds;
  // Unset threshold pairs are left out, and a pair with only zero values is written as {}.
  EXPECT_EQ(Written(thresholds), "{}");
  thresholds.Capacity.emplace();
  EXPECT_EQ(Written(thresholds), R"({"capacity":{}})");
  thresholds.VdiskLimit.emplace();
  // A negative value is written as it stands and passes validation.
  thresholds.VdiskLimit->NewEntity = -3;
  EXPECT_EQ(Written(thresholds), R"({"capacity":{},"vdiskLimit":{"newEntity":-3}})");
  EXPECT_EQ(Failures(thresholds), "");
  auto read = Read<models::Thresholds>(R"({"overcommit":{"existingEntity":7},"physicalCapacity":null})");
  ASSERT_TRUE(read.Overcommit);
  EXPECT_EQ(read.Overcommit->ExistingEntity, 7);
  // NewEntity is absent from the JSON and reads back as 0.
  EXPECT_EQ(read.Overcommit->NewEntity, 0);
  // A null pair in the JSON leaves the optional unset.
  EXPECT_FALSE(read.PhysicalCapacity);
}

}  // namespace
}  // namespace admin_api_test
