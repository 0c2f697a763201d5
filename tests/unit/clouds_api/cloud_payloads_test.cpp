// The checks and JSON forms of the cloud-instance payloads, with the failures of nested records
// and list entries inside the cloud instance's own failure list.

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "models/cloud_instance.h"
#include "models/cloud_instance_public_create.h"
#include "models/cloud_instance_reference.h"
#include "models/cloud_instance_update.h"
#include "models/cloud_instance_usage_limits.h"
#include "models/cloud_region.h"
#include "models/peering_network.h"
#include "models/storage_tier.h"
#include "payload_checks.h"

namespace clouds_api_test {
namespace {

using namespace quorva::testing;

using nlohmann::json;

// Reads JSON text into the cloud-instance models and compares either the validation failure text
// or the JSON written back. Each test starts from a complete record built by Instance() and VM()
// and changes one thing, so any failure comes from that change alone; kLimits gives limits and
// usage all five figures for the same reason. A nested record or list entry fails as one composite
// member that opens its own "validation failure list:" header, so the text gains one header per
// level of nesting. Failures appear in check order, which is not alphabetical: vvmInstances comes
// before region.
const json kLimits = {{"instances", 1}, {"memory", 2}, {"procUnits", 3}, {"processors", 4}, {"storage", 5}};

// Builds a VM-instance entry that passes its checks as it stands; cases erase one field from a
// copy to make just that entry fail, and id only tells the entries apart.
json VM(const char* id) {
  return {{"diskSize", 10},    {"href", "/v"},         {"imageID", "i"},    {"memory", 2},
          {"osType", "aix"},   {"procType", "shared"}, {"processors", 0.5}, {"vvmInstanceID", id},
          {"serverName", "s"}, {"status", "ACTIVE"}};
}

// Builds a cloud instance that passes every check. An empty vvmInstances array counts as present,
// and capabilities is left out because nothing checks it.
json Instance() {
  return {{"cloudInstanceID", "c"},
          {"enabled", true},
          {"initialized", false},
          {"limits", kLimits},
          {"name", "n"},
          {"openstackID", "o"},
          {"vvmInstances", json::array()},
          {"region", "r"},
          {"tenantID", "t"},
          {"usage", kLimits}};
}

// Each case changes a fresh copy of Instance() and compares the whole failure text, where "" means
// the record passed.
TEST(CloudInstancePayload, ChecksInOrderWithNestedFailuresAsOneMember) {
  // Repeated once per nesting level in the wanted texts, e.g. list + list for a failure one record
  // down.
  const std::string list = "validation failure list:\n";
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    std::string want;  // "" for a valid record
  };
  std::vector<Case> cases = {
      {"complete", [](json&) {}, ""},
      {"capabilities are not checked", [](json& j) { j.erase("capabilities"); }, ""},
      {"vvmInstances missing", [](json& j) { j.erase("vvmInstances"); },
       list + "vvmInstances in body is required"},
      {"vvmInstances null", [](json& j) { j["vvmInstances"] = nullptr; },
       list + "vvmInstances in body is required"},
      {"limits missing runs no figure checks", [](json& j) { j.erase("limits"); },
       list + "limits in body is required"},
      {"a figure missing in limits", [](json& j) { j["limits"].erase("memory"); },
       list + list + "limits.memory in body is required"},
      {"two figures missing in usage",
       [](json& j) {
         // Storage is erased first, yet instances is reported first: figures fail in check order,
         // not in the order they went missing.
         j["usage"].erase("storage");
         j["usage"].erase("instances");
       },
       list + list + "usage.instances in body is required\nusage.storage in body is required"},
      {"fractional instance count", [](json& j) { j["limits"]["instances"] = 3.5; }, ""},
      {"the third VM instance invalid after a null",
       [](json& j) {
         // The null entry at index 1 is not checked, and the failing entry keeps its list index 2
         // in its name.
         j["vvmInstances"] = {VM("a"), nullptr, VM("c")};
         j["vvmInstances"][2].erase("serverName");
       },
       list + list + "vvmInstances.2.serverName in body is required"},
      {"only the first failing VM instance",
       [](json& j) {
         // Two entries fail, but only index 0 is reported, because list checks stop at the first
         // failing entry.
         j["vvmInstances"] = {VM("a"), VM("b"), VM("c")};
         j["vvmInstances"][0].erase("href");
         j["vvmInstances"][2].erase("status");
       },
       list + list + "vvmInstances.0.href in body is required"},
      {"three levels down",
       [](json& j) {
         j["vvmInstances"] = {VM("a"), VM("b")};
         // An assigned count of 0 breaks the minimum of 1. Three headers follow, one each for the
         // top level, the VM entry and its virtualCores record.
         j["vvmInstances"][1]["virtualCores"] = {{"assigned", 0}};
       },
       list + list + list +
           "vvmInstances.1.virtualCores.assigned in body should be greater than or equal to 1"},
      {"several failures keep the check order",
       [](json& j) {
         // Four changes give four failures in check order. The limits composite, header and all,
         // sits between cloudInstanceID and name, and a null name fails as missing.
         j.erase("usage");
         j["name"] = nullptr;
         j["limits"].erase("procUnits");
         j.erase("cloudInstanceID");
       },
       list + "cloudInstanceID in body is required\n" + list + "limits.procUnits in body is required\n" +
           "name in body is required\nusage in body is required"},
  };
  for (const Case& c : cases) {
    // Labels any mismatch with the case name, since all cases share one EXPECT_EQ.
    SCOPED_TRACE(c.what);
    json j = Instance();
    c.change(j);
    EXPECT_EQ(Failures(Read<models::CloudInstance>(j.dump())), c.want);
  }
}

// Checks the structure behind the text: there is one top-level member, it is composite, and its
// single member carries the full dotted name limits.memory rather than memory.
TEST(CloudInstancePayload, NestedFailuresCarryTheirFullNames) {
  json j = Instance();
  j["limits"].erase("memory");
  auto v = Read<models::CloudInstance>(j.dump()).Validate();
  ASSERT_FALSE(v);
  ASSERT_EQ(v.error().Members().size(), 1u);
  const auto& limits = v.error().Members()[0];
  ASSERT_TRUE(limits.IsComposite());
  ASSERT_EQ(limits.Members().size(), 1u);
  EXPECT_EQ(limits.Members()[0].Name(), "limits.memory");
}

// With nothing present, each record reports every required field once, in its check order. A
// reference requires href but none of vvmInstances, openstackID, tenantID or usage.
TEST(CloudInstancePayload, EveryRequiredFieldOfAnEmptyObject) {
  EXPECT_EQ(Failures(Read<models::CloudInstance>("{}")),
            "validation failure list:\ncloudInstanceID in body is required\nenabled in body is required\n"
            "initialized in body is required\nlimits in body is required\nname in body is required\n"
            "openstackID in body is required\nvvmInstances in body is required\nregion in body is required\n"
            "tenantID in body is required\nusage in body is required");
  EXPECT_EQ(Failures(Read<models::CloudInstanceReference>("{}")),
            "validation failure list:\ncloudInstanceID in body is required\nenabled in body is required\n"
            "href in body is required\ninitialized in body is required\nlimits in body is required\n"
            "name in body is required\nregion in body is required");
  // Empty strings and false count as present, so only the four figures missing from limits fail,
  // inside one nested list.
  EXPECT_EQ(Failures(Read<models::CloudInstanceReference>(
                R"({"cloudInstanceID":"","enabled":false,"href":"",)"
                R"("initialized":false,"limits":{"instances":0},"name":"","region":""})")),
            "validation failure list:\nvalidation failure list:\nlimits.memory in body is required\n"
            "limits.procUnits in body is required\nlimits.processors in body is required\n"
            "limits.storage in body is required");
}

// got is computed while the vector is built, so every read and check runs before the first
// comparison.
TEST(CloudInstancePayloads, SmallRecordChecks) {
  struct Case {
    const char* what;
    std::string got, want;
  };
  // Required means present, not non-empty or true. An empty name, supported_by_plan false and any
  // cidr text all pass, as do fractional instances and null or empty storage tiers. An update with
  // negative memory passes because nothing in it is checked.
  std::vector<Case> cases = {
      {"create without region", Failures(Read<models::CloudInstancePublicCreate>(R"({"name":"x"})")),
       "validation failure list:\nregion in body is required"},
      {"create with an empty name",
       Failures(Read<models::CloudInstancePublicCreate>(R"({"name":"","region":"r"})")), ""},
      {"region not supported by the plan",
       Failures(Read<models::CloudRegion>(R"({"location":"l","region":"r","supported_by_plan":false})")), ""},
      {"region without the plan mark",
       Failures(Read<models::CloudRegion>(R"({"location":"l","region":"r"})")),
       "validation failure list:\nsupported_by_plan in body is required"},
      {"peering network with any address text",
       Failures(Read<models::PeeringNetwork>(R"({"cidr":"not a range","projectName":"p"})")), ""},
      {"peering network without project", Failures(Read<models::PeeringNetwork>(R"({"cidr":"10.0.0.0/8"})")),
       "validation failure list:\nprojectName in body is required"},
      {"usage limits with tiers",
       Failures(Read<models::CloudInstanceUsageLimits>(
           R"({"instances":3.5,"memory":1,"procUnits":1,"processors":1,"storage":1,)"
           R"("storageTiers":[null,{}]})")),
       ""},
      {"update checks nothing", Failures(Read<models::CloudInstanceUpdate>(R"({"memory":-1})")), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Written shows which fields are emitted: a set field is written even at zero, an unset required
// field is written as null, and an unset optional field or an empty list is left out.
TEST(CloudInstancePayloads, WrittenForms) {
  models::CloudInstanceUpdate memoryOnly;
  // Set to zero on purpose. The written form keeps it as "memory":0, while the default-constructed
  // update writes {}.
  memoryOnly.Memory = 0.0;
  models::CloudInstanceUsageLimits limits;
  limits.Instances = 2.0;
  // An empty but set tier list is still left out of the written form, like an unset one.
  limits.StorageTiers = std::vector<std::optional<models::StorageTier>>{};
  limits.PeeringBandwidth = 0;
  models::PeeringNetwork peer;
  // The same rule holds for the DNS server list: when it is set but empty, it is left out.
  peer.DNSServers = std::vector<std::string>{};

  struct Case {
    const char* what;
    std::string got, want;
  };
  // In the region case an upper-case key is read into supported_by_plan, so key matching on read
  // ignores case, and the value is written back under the snake-case name.
  std::vector<Case> cases = {
      {"update with memory 0", Written(memoryOnly), R"({"memory":0})"},
      {"update with nothing", Written(models::CloudInstanceUpdate{}), "{}"},
      {"empty storage tier", Written(models::StorageTier{}), "{}"},
      {"limits: absent figures null, optional ones left out, present zero kept", Written(limits),
       R"({"instances":2,"memory":null,"peeringBandwidth":0,"procUnits":null,"processors":null,"storage":null})"},
      {"peering network: an empty server list is left out", Written(peer),
       R"({"cidr":null,"projectName":null})"},
      {"create", Written(models::CloudInstancePublicCreate{}), R"({"name":null,"region":null})"},
      {"region with its snake-case key", Written(Read<models::CloudRegion>(R"({"SUPPORTED_BY_PLAN":true})")),
       R"({"location":null,"region":null,"supported_by_plan":true})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// peeringNetworks must be a whole number: UnmarshalBinary refuses 1.5 for it, while instances
// accepts 1.5 in the same payload.
TEST(CloudInstancePayloads, PeeringFiguresAreWholeNumbers) {
  models::CloudInstanceUsageLimits limits;
  EXPECT_FALSE(limits.UnmarshalBinary(R"({"peeringNetworks":1.5})"));
  EXPECT_TRUE(limits.UnmarshalBinary(R"({"peeringNetworks":2,"instances":1.5})"));
  EXPECT_EQ(limits.PeeringNetworks, 2);
  EXPECT_EQ(limits.Instances, 1.5);
}

}  // namespace
}  // namespace clouds_api_test
