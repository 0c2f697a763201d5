// `compute instances create` refusing its options: problems gathered into one report, those that
// end the run at once, and the framework's own refusals. Nothing is created in any of them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/instances/instances_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using InstancesCreateChecks = Instances;

TEST_F(InstancesCreateChecks, AllProblemsInOneReportInStepOrder) {
  Image("stock1", "stock");
  Volume("vol1", "tier3");
  Volume("vol2", "tier1");
  Network("net");
  fake.On("GET", kCloud + "/networks/bad1", {404, R"({"description":"network bad1 not found"})"});
  fake.On("GET", kCloud + "/networks/bad2", {404, R"({"description":"network bad2 not found"})"});
  fake.On("GET", kTenant + "/sshkeys/nokey", {404, R"({"description":"no such key"})"});
  RunResult r = Create({"-i", "stock1",       "-n", "bad1",   "-n", "net",
                        "-n", "bad2:1.1.1.1", "-s", "Prefix", "-a", "Affinity",
                        "-P", "HARD",         "-k", "nokey",  "-u", sb.root().string() + "/missing",
                        "-v", "vol1,vol2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  const std::string missing = sb.root().string() + "/missing";
  // The pin-policy error is printed on its own line first. Then one report lists the problems in
  // the order the steps run: naming scheme, affinity, volume tier, networks, key pair, user-data
  // file, and the pin policy again. vol1 is tier3 against the tier1 deployment.
  EXPECT_EQ(
      r.err,
      "[error] Error: option \"--pinPolicy\" set with invalid \"HARD\" value\n"
      "[error] Error while creating \"vm\" VM Instance(s):\n"
      "  - Option \"--namingScheme Prefix\" incorrect: value must be one of {\"prefix\",\"suffix\"} options\n"
      " - Option \"--affinityPolicy Affinity\" incorrect: value must be one of "
      "{\"none\",\"affinity\",\"anti-affinity\"} options\n"
      " - Option \"--volume\" set to incorrect \"vol1\" value:\n"
      " \"vol1\" Volume, whose type is \"tier3\", is not compatible with \"tier1\" chosen for VMInstance "
      "deployment\"\n"
      " - Option \"--network\" set to incorrect \"bad1\" value:\n network bad1 not found\n"
      " - Option \"--network\" set to incorrect \"bad2:1.1.1.1\" value:\n network bad2 not found\n"
      " - Option \"--keypair\" set to incorrect \"nokey\" value:\n no such key\n"
      "Unable to perform read operation on \"" +
          missing + "\" file: open " + missing +
          ": no such file or directory\n"
          "  - Option \"--pinPolicy\" : value must be one of {\"none\",\"soft\",\"hard\"} options\n\n");
  // Every network is tested, and nothing is sent.
  EXPECT_THAT(Targets(), ::testing::Contains("GET " + kCloud + "/networks/bad2"));
  // Every check fails, yet no creation is posted.
  EXPECT_FALSE(Posted());
}

TEST_F(InstancesCreateChecks, StorageTypeOfTheImage) {
  Image("stock1", "stock");
  Image("cat", "catalog");
  Network("net");
  struct Case {
    std::string name;
    std::string regionTypes;
    std::vector<std::string> extra;
    std::string err;
  };
  const std::string inactive =
      "[error]  - Option \"--storagetype tier0\" incorrect: value must be one of {\"tier1\",\"tier3\"} "
      "options\n\n";
  // RegionTypes sets the storage types listed for the region. An inactive type stops the run
  // before the -s Prefix problem is reported. An empty region list prints "{ <no value> }". -T
  // with a catalog image is refused. A stock image without -T needs a default that the region does
  // not offer.
  const std::vector<Case> cases = {
      // An inactive type ends the run at once, without the problems found before it.
      {"inactive", "", {"-i", "stock1", "-T", "tier0", "-s", "Prefix"}, inactive},
      {"none in region",
       "[]",
       {"-i", "stock1", "-T", "tier1"},
       "[error]  - Option \"--storagetype tier1\" incorrect: value must be one of { <no value> } "
       "options\n\n"},
      {"catalog image",
       "",
       {"-i", "cat", "-T", "tier1"},
       "[error] Error while creating \"vm\" VM Instance(s):\n Image \"cat\" is not a \"stock\" image, so, "
       "the option "
       "\"--storagetype\" is not required.\n\n"},
      {"no default",
       R"([{"type":"tier1","state":"active"}])",
       {"-i", "stock1"},
       "[error] Error while creating \"vm\" VM Instance(s):\n Error: No default storage type. Image "
       "\"stock1\" is a "
       "\"stock\" image, so, the option \"--storagetype\" is required.\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.Clear();
    // After Clear, SetUp runs again and the images and network are registered anew, so the region
    // types can differ from case to case.
    SetUp();
    if (!c.regionTypes.empty()) RegionTypes(c.regionTypes);
    Image("stock1", "stock");
    Image("cat", "catalog");
    Network("net");
    std::vector<std::string> extra = c.extra;
    extra.insert(extra.end(), {"-n", "net"});
    RunResult r = Create(extra);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(Posted());
  }
}

TEST_F(InstancesCreateChecks, NamesThatCannotBePathSegmentsAreProblemsOfTheirOwn) {
  Basics();
  // "." and ".." are refused as path segments before any request is made for them. The only reads
  // are the tenant, the storage types and the image, which is read twice.
  RunResult r = Create({"-i", "img", "-n", "..", "-v", ".", "-k", "."});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] Error while creating \"vm\" VM Instance(s):\n"
            "  - Option \"--volume\" set to incorrect \".\" value:\n"
            " path parameter volume_id cannot be \".\": it must name one resource\n"
            " - Option \"--network\" set to incorrect \"..\" value:\n"
            " path parameter network_id cannot be \"..\": it must name one resource\n"
            " - Option \"--keypair\" set to incorrect \".\" value:\n"
            " path parameter sshkey_name cannot be \".\": it must name one resource\n\n");
  EXPECT_EQ(Targets(),
            (std::vector<std::string>{"GET " + kTenant, "GET " + kStorageTypes,
                                      "GET " + kCloud + "/images/img", "GET " + kCloud + "/images/img"}));
}

TEST_F(InstancesCreateChecks, UnknownPlacementGroupEndsTheRunAtOnce) {
  Basics();
  fake.On("GET", kCloud + "/placement-groups/pg1", {404, R"({"description":"not found"})"});
  // An unknown placement group prints only its own line, without the -s Prefix problem, and its
  // lookup is the last request.
  RunResult r = Create({"-i", "img", "-n", "net", "-g", "pg1", "-s", "Prefix"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] invalid placement group pg1\n");
  EXPECT_EQ(Targets().back(), "GET " + kCloud + "/placement-groups/pg1");
}

TEST_F(InstancesCreateChecks, FrameworkRefusalsEndWithStatusOne) {
  Basics();
  struct Case {
    std::vector<std::string> words;
    std::string errStart;
  };
  // The first case shows the tarsidws licence requires --dwsUsers. Without SPP_ENABLED, --spp is
  // an unknown flag. Each refusal prints the usage text and sends nothing.
  const std::vector<Case> cases = {
      {{"vm", "-i", "img", "-n", "net", "-l", "TarsiKVA", "-l", "tarsidws"},
       "Error: required flag(s) \"dwsUsers\" not set\n"},
      {{"vm", "-n", "net"}, "Error: required flag(s) \"image\" not set\n"},
      {{"vm", "-i", "img"}, "Error: required flag(s) \"network\" not set\n"},
      {{"-i", "img", "-n", "net"}, "Error: required argument not set:\n- InstanceName\n"},
      {{"vm", "vm2", "-i", "img", "-n", "net"}, "Error: provided too many arguments."},
      {{"vm", "-i", "img", "-n", "net", "--spp", "p"}, "Error: unknown flag: --spp\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"compute", "instances", "create"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    RunResult r = sb.Run(words);
    EXPECT_EQ(r.status, 1) << c.errStart;
    EXPECT_THAT(r.err, ::testing::StartsWith(c.errStart));
    EXPECT_THAT(r.err, HasSubstr("Usage:\n  quorva compute instances create <InstanceName>"));
  }
  EXPECT_TRUE(fake.Requests().empty());
  // With the licence and its users the run goes through.
  EXPECT_EQ(Create({"-i", "img", "-n", "net", "-l", "tarsidws", "-d", "2"}).status, 0);
}

TEST_F(InstancesCreateChecks, ProcessorPoolOptionsWithTheFeatureOn) {
  // SPP_ENABLED makes --spp and its companion options known to the command.
  sb.env["SPP_ENABLED"] = "1";
  struct Case {
    std::vector<std::string> extra;
    std::string err;          // empty: created
    nlohmann::json wantBody;  // members checked when created
  };
  const std::string head = "[error] Error while creating \"vm\" VM Instance(s):\n ";
  // --spp alone means the shared processor type. "defaultPOOL" differs only by case from
  // "DefaultPool" and is refused. An empty value is refused. --virtualCores without --spp raises
  // two problems, the second comparing it with "--cores 2".
  const std::vector<Case> cases = {
      {{"--spp", "pool1"}, "", {{"procType", "shared"}, {"sppNameOrID", "pool1"}}},
      {{"--spp", "pool1", "-t", "capped", "--virtualCores", "2"},
       "",
       {{"procType", "capped"}, {"sppNameOrID", "pool1"}, {"virtualCores", {{"assigned", 2}}}}},
      {{"--spp", "defaultPOOL"},
       head + "name \"defaultPOOL\" may not case-insensitive match \"DefaultPool\"\n\n",
       {}},
      {{"--spp", ""}, head + "Option \"--spp\" specified but no value given\n\n", {}},
      {{"--virtualCores", "1"},
       head + "Option \"--virtualCores\" may only be specified when \"--spp\" is specified.\n"
              "Option \"--virtualCores\" must be greater or equal to than \"--cores 2\"\n\n",
       {}},
  };
  for (const Case& c : cases) {
    fake.Clear();
    Basics();
    std::vector<std::string> extra = {"-i", "img", "-n", "net"};
    extra.insert(extra.end(), c.extra.begin(), c.extra.end());
    RunResult r = Create(extra);
    const std::string trace = ::testing::PrintToString(c.extra);
    EXPECT_EQ(r.err, c.err) << trace;
    EXPECT_EQ(r.status, c.err.empty() ? 0 : 1) << trace;
    EXPECT_EQ(Posted(), c.err.empty()) << trace;
    // Only the body members listed for the case are compared. Refused cases list none, so they
    // never read a body.
    for (const auto& [k, v] : c.wantBody.items()) EXPECT_EQ(SentBody()[k], v) << trace << " " << k;
  }
}

}  // namespace
}  // namespace instances_e2e
