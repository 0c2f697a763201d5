// `compute instances create` through the binary: the checks in their order, the body sent, and how
// the service's answer is reported.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/instances/instances_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using InstancesCreate = Instances;

// The order checked here is the tenant, the storage types, the placement group, the image twice,
// the volumes and then the networks in the order given, and the key; only after all of them comes
// the single POST.
TEST_F(InstancesCreate, ChecksEveryResourceThenSendsOneRequest) {
  Image("img", "catalog");
  Network("net");
  Network("n2");
  // Both disk types are active in the region types that SetUp registers: tier1 is the default and
  // tier3 is plain active.
  Volume("vol1", "tier3");
  Volume("vol2", "tier1");
  Key("key");
  // The body carries the ID this lookup answers, "pg-id-7", not the name "pg".
  PlacementGroup("pg", "pg-id-7");
  // A 202 answer is still a success: the printed ID comes from the first element's vvmInstanceID.
  Created(202, R"([{"vvmInstanceID":"vm-1","serverName":"vm"}])");
  RunResult r =
      Create({"-i",  "img",   "-n", "net:10.0.0.5", "--network", "n2",       "-v",     "vol1,vol2", "-k",
              "key", "-g",    "pg", "-c",           "0.5",       "-t",       "capped", "-m",        "8",
              "-S",  "s1022", "-P", "soft",         "-l",        "tarsikva", "-l",     "other"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "VM Instance created with ID: vm-1 (complete VM Instance creation is not immediate)\n");
  EXPECT_EQ(r.err, "");
  // The image path appears twice, so a change that drops one of the image lookups changes this
  // list.
  EXPECT_EQ(Targets(), (std::vector<std::string>{
                           "GET " + kTenant, "GET " + kStorageTypes, "GET " + kCloud + "/placement-groups/pg",
                           "GET " + kCloud + "/images/img", "GET " + kCloud + "/images/img",
                           "GET " + kCloud + "/volumes/vol1", "GET " + kCloud + "/volumes/vol2",
                           "GET " + kCloud + "/networks/net", "GET " + kCloud + "/networks/n2",
                           "GET " + kTenant + "/sshkeys/key", "POST " + kVMs}));
  // imageID and volumeIDs hold the names as typed, not the "id-img" and "v-vol1" IDs the lookups
  // answer, and networkIDs stays null beside the networks list.
  EXPECT_EQ(SentBody(), nlohmann::json::parse(R"({
    "imageID":"img","keyPairName":"key","memory":8,"networkIDs":null,
    "networks":[{"ipAddress":"10.0.0.5","networkID":"net"},{"networkID":"n2"}],
    "pinPolicy":"soft","placementGroup":"pg-id-7","procType":"capped","processors":0.5,"replicants":1,
    "serverName":"vm","softwareLicenses":{"tarsiKVA":true},"sysType":"s1022","volumeIDs":["vol1","vol2"]})"))
      << SentBody().dump();
}

TEST_F(InstancesCreate, DefaultsAndReplicantRules) {
  // Each case clears the fake and calls Basics again, so SentBody, which returns the first POST to
  // kVMs it finds, never sees an earlier case's body.
  Basics();
  struct Case {
    std::vector<std::string> extra;
    nlohmann::json want;  // members of the body that differ from the defaults
  };
  // "-r" adds the "suffix" naming scheme and "none" affinity, "1.5" is kept as a number, "-a"
  // alone adds only the affinity, an empty "-P" drops pinPolicy, and an unknown license leaves an
  // empty object.
  const std::vector<Case> cases = {
      {{}, {}},
      {{"-r", "3"},
       {{"replicants", 3}, {"replicantNamingScheme", "suffix"}, {"replicantAffinityPolicy", "none"}}},
      {{"-r", "1.5", "-s", "prefix"},
       {{"replicants", 1.5}, {"replicantNamingScheme", "prefix"}, {"replicantAffinityPolicy", "none"}}},
      {{"-a", "none"}, {{"replicantAffinityPolicy", "none"}}},
      {{"-r", "2", "-a", "anti-affinity"},
       {{"replicants", 2},
        {"replicantNamingScheme", "suffix"},
        {"replicantAffinityPolicy", "anti-affinity"}}},
      {{"-P", ""}, {{"pinPolicy", nullptr}}},
      {{"-l", "bogus"}, {{"softwareLicenses", nlohmann::json::object()}}},
      {{"-l", "TarsiDWS", "-d", "3"}, {{"softwareLicenses", {{"tarsiDWS", true}, {"tarsiDWSUsers", 3}}}}},
  };
  // Without flags the body has 4 of memory, 2 dedicated processors, sysType q970, pinPolicy
  // "none", an empty volumeIDs array and no keyPairName.
  const nlohmann::json defaults = nlohmann::json::parse(R"({
    "imageID":"img","memory":4,"networkIDs":null,"networks":[{"networkID":"net"}],"pinPolicy":"none",
    "procType":"dedicated","processors":2,"replicants":1,"serverName":"vm","sysType":"q970","volumeIDs":[]})");
  for (const Case& c : cases) {
    fake.Clear();
    Basics();
    std::vector<std::string> extra = {"-i", "img", "-n", "net"};
    extra.insert(extra.end(), c.extra.begin(), c.extra.end());
    RunResult r = Create(extra);
    EXPECT_EQ(r.status, 0) << r.err;
    nlohmann::json want = defaults;
    for (const auto& [k, v] : c.want.items()) {
      // A null in a case means the member must be absent: for "-P" "" the expected body loses
      // pinPolicy rather than keeping "none".
      if (v.is_null()) {
        want.erase(k);
      } else {
        want[k] = v;
      }
    }
    EXPECT_EQ(SentBody(), want) << ::testing::PrintToString(c.extra) << "\n" << SentBody().dump();
  }
}

TEST_F(InstancesCreate, NetworkValuesAreCheckedByTheirNameAndSentWithTheirAddress) {
  Basics();
  Network("a");
  // "a:b:c" gives network "a" with address "b", and the text after the second colon is not sent;
  // "net:" gives no address at all.
  RunResult r = Create({"-i", "img", "-n", "a:b:c", "-n", "net:"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(SentBody()["networks"],
            nlohmann::json::parse(R"([{"ipAddress":"b","networkID":"a"},{"networkID":"net"}])"));
  // Indexes 4 and 5 hold the network lookups because the tenant, the storage types and the two
  // image lookups come first.
  EXPECT_EQ(Targets()[4], "GET " + kCloud + "/networks/a");
  EXPECT_EQ(Targets()[5], "GET " + kCloud + "/networks/net");
}

TEST_F(InstancesCreate, FlagsCompleteWithTheirAreasNames) {
  // The "--spp" case below is run with this variable set to 1.
  sb.env["SPP_ENABLED"] = "1";
  struct Case {
    std::string flag, listPath, answer;
  };
  const std::vector<Case> cases = {
      {"--image", kCloud + "/images", R"({"images":[{"name":"a"},{"name":"b"}]})"},
      {"--network", kCloud + "/networks", R"({"networks":[{"name":"a"},{"name":"b"}]})"},
      {"--volume", kCloud + "/volumes", R"({"volumes":[{"name":"a"},{"name":"b"}]})"},
      {"--keypair", kTenant + "/sshkeys", R"({"sshKeys":[{"name":"a"},{"name":"b"}]})"},
      {"--placementGroup", kCloud + "/placement-groups",
       R"({"placementGroups":[{"name":"a"},{"name":"b"}]})"},
      {"--spp", kCloud + "/shared-processor-pools",
       R"({"sharedProcessorPools":[{"id":"1","name":"a"},{"id":"2","name":"b"}]})"},
  };
  for (const Case& c : cases) {
    fake.Clear();
    fake.On("GET", c.listPath, {200, c.answer});
    // The empty last word is the one being completed, after the instance name "vm" and the flag.
    RunResult r = sb.Run({"__complete", "compute", "instances", "create", "vm", c.flag, ""});
    EXPECT_EQ(r.status, 0) << c.flag;
    // For shared processor pools the names are offered, not their IDs, and the names are followed
    // by the same ":4" line as the other flags.
    EXPECT_EQ(r.out, "a\nb\n:4\n") << c.flag << " " << r.err;
    ASSERT_FALSE(fake.Requests().empty()) << c.flag;
    // The list request must be the last one sent, so completion asks for nothing after the list.
    EXPECT_EQ(fake.LastRequest().path, c.listPath) << c.flag;
  }
  // The instance name is new: nothing to offer, and nothing asked.
  fake.Clear();
  // Completing the name position offers no candidates and ends with ":0" instead of ":4".
  RunResult name = sb.Run({"__complete", "compute", "instances", "create", ""});
  EXPECT_EQ(name.out, ":0\n");
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace instances_e2e
