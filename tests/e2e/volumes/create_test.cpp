// `compute volumes create` through the binary: the body, the table and count of created volumes,
// the gathered option report, the positional check and the service's failures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/volumes/volumes_fixture.h"

namespace volumes_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The storage types the binary accepts in these tests, printed in the braces its messages use;
// kTypeList is the warning line that names them, and several expected reports end with it.
const std::string kTypes = "{\"tier1\",\"tier3\"}";
const std::string kTypeList =
    "[warning]   - Option \"--type\" : value must be one of " + kTypes + " options\n";

// Each test starts from the base Volumes setup and then calls RegionTypes(), so every type check
// below runs against the same accepted list, tier1 and tier3.
class VolumesCreate : public Volumes {
 protected:
  void SetUp() override {
    Volumes::SetUp();
    RegionTypes();
  }
  // The POST requests of volume creation received.
  std::size_t Posts() const {
    // Counts every POST the fake received, whatever its target; a result of 0 shows that a
    // rejected command never reached the service.
    std::size_t n = 0;
    for (const auto& r : fake.Requests()) n += r.method == "POST";
    return n;
  }
};

TEST_F(VolumesCreate, SendsTheOptionsAndShowsWhatWasCreated) {
  // The answer holds a null entry between the two volumes. The table skips it, so the count line
  // says 2 even though -n asked for 3. The sizes 10.9 and 0.5 show as 10 and 0, diskType HDD shows
  // as standard, and fields the second volume lacks print blank or false.
  fake.On(
      "POST", kVolsV2,
      {201,
       R"({"volumes":[{"volumeID":"v-1","name":"data-1","size":10.9,"diskType":"HDD","state":"creating",)"
       R"("shareable":true,"bootable":false,"volumePool":"p1"},null,)"
       R"({"volumeID":"v-2","name":"data-2","size":0.5,"diskType":"tier1","volumeType":"Tier1-Flash"}]})"});
  // -T sets the type, -s the size in GB, -n the count, -S shareable and -p the pool; each one
  // reappears in the POST body checked below.
  RunResult r = sb.Run(
      {"compute", "volumes", "create", "data", "-T", "tier3", "-s", "20", "-n", "3", "-S", "-p", "p1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "VolumeID  Name    Size  StorageType  State     Shareable  Bootable  Volume Pool  \n"
            "v-1       data-1  10    standard     creating  true       false     p1           \n"
            "v-2       data-2  0     tier1                  false      false                  \n"
            "2 Volume(s) created\n");
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(Bodies("POST").size(), 1u);
  // The body always carries antiAffinityVVMInstances and antiAffinityVolumes as null, and it
  // carries replicationEnabled false unless -r is given.
  EXPECT_EQ(
      Bodies("POST")[0],
      nlohmann::json::parse(R"({"antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"count":3,)"
                            R"("diskType":"tier3","name":"data","replicationEnabled":false,"shareable":true,)"
                            R"("size":20,"volumePool":"p1"})"));

  // Defaults: one volume of 10 GB, no count when --number is 0.
  fake.Clear();
  // fake.Clear() empties the recorded requests but keeps the POST answer, so the debug log still
  // reports 2 created. With -n 0 the body has no count key, -r turns replicationEnabled to true
  // and the size falls back to 10, while the debug line still says "Creating 0 Volumes".
  RunResult json = sb.Run(
      {"compute", "volumes", "create", "d", "-T", "tier1", "-n", "0", "-r", "-F", "json", "-V", "debug"});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_THAT(json.err,
              HasSubstr("[debug] Creating 0 Volumes of tier1 type, with 10 size, with false shareable\n"));
  EXPECT_THAT(json.err, HasSubstr("[debug] 2 volumes created \n"));
  EXPECT_EQ(Bodies("POST")[0],
            nlohmann::json::parse(
                R"({"antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"diskType":"tier1",)"
                R"("name":"d","replicationEnabled":true,"shareable":false,"size":10})"));
  // The created volumes carry no cloudID, so the JSON output takes ci-1 from the configuration.
  EXPECT_THAT(json.out, HasSubstr(R"("cloudID": "ci-1")"));
}

TEST_F(VolumesCreate, AnAffinityPolicyDropsTheType) {
  Known({FullVolume("v-1", "base")});
  fake.On("POST", kVolsV2, {201, R"({"volumes":[]})"});
  // The type is never checked when -a is set, so -T bogus passes and is only warned about.
  RunResult r = sb.Run(
      {"compute", "volumes", "create", "data", "-a", "anti-affinity", "-v", "base-vol", "-T", "bogus"});
  EXPECT_EQ(r.status, 1) << r.err;  // the affinity volume does not exist under that name
  fake.On("GET", kVols + "/base-vol", {200, FullVolume("v-1", "base-vol").dump()});
  r = sb.Run(
      {"compute", "volumes", "create", "data", "-a", "anti-affinity", "-v", "base-vol", "-T", "bogus"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      r.err,
      "[warning] Warning: As the option affinityPolicy (-a) is set, the type option (-T) as been ignored "
      "\n\n\n");
  // An empty list: an empty table (an empty line), then the count.
  EXPECT_EQ(r.out, "\n0 Volume(s) created\n");
  // With a policy, the body carries affinityPolicy and affinityVolume and has no diskType; count
  // defaults to 1 and size to 10.
  EXPECT_EQ(
      Bodies("POST").back(),
      nlohmann::json::parse(R"({"affinityPolicy":"anti-affinity","affinityVolume":"base-vol",)"
                            R"("antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"count":1,)"
                            R"("name":"data","replicationEnabled":false,"shareable":false,"size":10})"));
}

// With neither -T nor -a the command stops before any request. stderr gets the error, then the
// type list as a warning, then an empty warning, and stdout gets the command's help.
TEST_F(VolumesCreate, WithoutTypeOrPolicyTheTypesComeBeforeTheHelp) {
  RunResult r = sb.Run({"compute", "volumes", "create", "data"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] Error while creating \"data\" Volume:\n Error: The option \"--type\" is required.\n\n" +
                kTypeList + "[warning] \n\n");
  EXPECT_THAT(
      r.out,
      StartsWith("Create Volumes for a Cloud\n\nUsage:\n  quorva compute volumes create <VolumeName>"));
  EXPECT_EQ(Posts(), 0u);
}

// ssd is not among the accepted types. It is reported as an incorrect option value, followed by
// two empty warnings and a Remark that repeats the accepted list.
TEST_F(VolumesCreate, AnInactiveTypeIsReportedWithARemark) {
  RunResult r = sb.Run({"compute", "volumes", "create", "data", "-T", "ssd"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] Error while creating \"data\" Volume:\n  - Option \"--type ssd\" incorrect: value must "
            "be one of " +
                kTypes + " options\n\n[warning] \n\n[warning] \n\n[warning] Remark:\n" + kTypeList);
  EXPECT_EQ(Posts(), 0u);
}

TEST_F(VolumesCreate, AffinityProblemsAreGatheredInOrder) {
  // Only the description of the 404 answer appears in the reports, after the affinity volume's
  // name.
  fake.On("GET", kVols + "/gone", {404, R"({"description":"volume gone not found"})"});
  struct Case {
    std::vector<std::string> options;
    std::string report;
  };
  const std::string noneOrBoth =
      " - Options \"--affinityPolicy\" and \"--affinityVolume\" need to be set together\n";
  // Three cases. "Affinity" is refused because only the lowercase values are accepted. A policy
  // without a volume, or a volume without a policy, adds the "set together" line. All problems are
  // gathered into one report in this order: policy value, volume lookup, then pairing.
  for (const Case& c : std::vector<Case>{
           {{"-a", "Affinity", "-v", "gone"},
            " - Option \"--affinityPolicy Affinity\" incorrect: value must be one of "
            "{\"affinity\",\"anti-affinity\"} "
            "options\n - Option \"--affinityVolume\" set to incorrect \"gone\" value:\n volume gone not "
            "found\n"},
           {{"-a", "affinity", "-T", "nope"}, noneOrBoth},
           {{"-v", "gone", "-T", "tier1"},
            " - Option \"--affinityVolume\" set to incorrect \"gone\" value:\n volume gone not found\n" +
                noneOrBoth},
       }) {
    std::vector<std::string> args = {"compute", "volumes", "create", "data"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult r = sb.Run(args);
    // c.options[1] names the failing case in the assertion message.
    EXPECT_EQ(r.status, 1) << c.options[1];
    EXPECT_THAT(
        r.err, StartsWith("[error] Error while creating \"data\" Volume:\n " + c.report + "\n[warning] \n\n"))
        << c.options[1];
    // Every case, whatever its problem, still ends with the Remark listing the accepted types.
    EXPECT_THAT(r.err, HasSubstr("[warning] Remark:\n" + kTypeList));
  }
  EXPECT_EQ(Posts(), 0u);
}

TEST_F(VolumesCreate, ChecksItsOneNameItself) {
  const std::string usage = "Usage:\n  quorva compute volumes create <VolumeName> --type <Type> [flags]\n";
  // Two names and no name are both refused by the binary's own count check; each message is
  // followed by the usage line, and the output ends with the Remark type list.
  RunResult two = sb.Run({"compute", "volumes", "create", "a", "b", "-T", "tier1"});
  EXPECT_EQ(two.status, 1);
  EXPECT_THAT(two.err,
              StartsWith("[error] Error: provided too many arguments.  You must provide exactly 1:\n- "
                         "VolumeName\n\n\n" +
                         usage));
  EXPECT_THAT(two.err, ::testing::EndsWith("[warning] \nRemark:\n" + kTypeList));
  RunResult none = sb.Run({"compute", "volumes", "create"});
  EXPECT_EQ(none.status, 1);
  EXPECT_THAT(none.err, StartsWith("[error] Error: required argument not set:\n- VolumeName\n\n\n" + usage));
  EXPECT_EQ(Posts(), 0u);
}

TEST_F(VolumesCreate, ServiceFailuresEndWithStatusOne) {
  // On a 400 the description from the answer is printed under the multi-volume error, and nothing
  // goes to stdout.
  fake.On("POST", kVolsV2, {400, R"({"description":"quota exceeded"})"});
  RunResult failed = sb.Run({"compute", "volumes", "create", "data", "-T", "tier1"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err, "[error] Error while doing multi volumes 'create' :\n quota exceeded\n\n");

  // An answer without a list.
  fake.On("POST", kVolsV2, {201, ""});
  // A 201 answer with an empty body is still a failure, with status 1 and the "unknown error"
  // message.
  RunResult empty = sb.Run({"compute", "volumes", "create", "data", "-T", "tier1"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "[error] Empty created Multi volumes (unknown error)\n\n");

  // Without a cloud instance the region lookup stops first.
  WriteConfig({{"tenantID", "t-1"}});
  // With cloudID removed from the configuration, the command fails before creating and points to
  // the config command.
  RunResult noCloud = sb.Run({"compute", "volumes", "create", "data", "-T", "tier1"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err, HasSubstr("quorva config set cloud"));
}

}  // namespace
}  // namespace volumes_e2e
