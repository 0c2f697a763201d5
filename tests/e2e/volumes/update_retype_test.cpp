// `compute volumes update` and `retype` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/volumes/volumes_fixture.h"

namespace volumes_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Makes v-1 known through its listing and its record named "a", and answers every PUT of v-1 with
// the record renamed. The answer ignores what was sent, so the tests judge the request by
// Bodies("PUT").
class VolumesUpdate : public Volumes {
 protected:
  void SetUp() override {
    Volumes::SetUp();
    Known({FullVolume("v-1", "a")});
    // The PUT answer is fixed here. A test that needs a failure registers a new answer for the
    // same method and path later, as at the 409 below.
    fake.On("PUT", kVols + "/v-1", {200, FullVolume("v-1", "renamed").dump()});
  }
};

class VolumesRetype : public Volumes {
 protected:
  void SetUp() override {
    Volumes::SetUp();
    // Environment() strips any inherited SRT_ENABLED, so this entry is the only way the child
    // process gets it.
    sb.env["SRT_ENABLED"] = "true";
    fake.On("POST", kVols + "/v-1/action", {202, "{}"});
    fake.On("GET", kCloud, {200, R"({"cloudInstanceID":"ci-1","region":"us-east1"})"});
    // tier3 comes before tier1 in this answer. The completion and error texts below still expect
    // tier1 first, so the binary orders the types itself.
    fake.On("GET", kCloud + "/storage-types",
            {200, R"({"us-east":[{"type":"tier3","state":"active"},{"type":"tier1","state":"active"}]})"});
  }
};

// Each case sends only the fields its options name. Yes/no and true/false words become JSON
// booleans and the size stays a number: "--size 25.5 -S true" gives
// {"shareable":true,"size":25.5}.
TEST_F(VolumesUpdate, SendsOnlyWhatWasGiven) {
  struct Case {
    std::vector<std::string> options;
    std::string body;
  };
  for (const Case& c : std::vector<Case>{
           {{"-B", "no"}, R"({"bootable":false})"},
           {{"--size", "25.5", "-S", "true"}, R"({"shareable":true,"size":25.5})"},
           {{"-n", "renamed", "--shareable", "no", "--bootable", "yes"},
            R"({"bootable":true,"name":"renamed","shareable":false})"},
       }) {
    // Clears the recorded requests so Targets() and Bodies("PUT").at(0) see only this run.
    fake.Clear();
    std::vector<std::string> args = {"compute", "volumes", "update", "v-1"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "\"v-1\" Volume updated\n");
    EXPECT_EQ(r.err, "");
    // The volume is read with a GET before the PUT goes out.
    EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVols + "/v-1", "PUT " + kVols + "/v-1"}));
    // Compares parsed JSON, so key order in the body does not matter. The first option labels a
    // failing case.
    EXPECT_EQ(Bodies("PUT").at(0), nlohmann::json::parse(c.body)) << c.options[0];
  }
  // The record is written at debug level only.
  RunResult debug = sb.Run({"compute", "volumes", "update", "v-1", "-n", "renamed", "-V", "debug"});
  EXPECT_EQ(debug.status, 0);
  EXPECT_EQ(debug.out, "\"v-1\" Volume updated\n");
  // With -V debug, the record is logged on stderr. Its cloudID comes from the configured ci-1, not
  // from an option.
  EXPECT_THAT(debug.err, HasSubstr("[debug] volumeID: v-1\nname: renamed\ncloudID: ci-1\n"));
}

// Checks which refusal each run gives. A size of 0 counts as no change. A bad yes/no word is
// refused by name. A missing volume is reported before the bad "YES" on the same command line.
TEST_F(VolumesUpdate, RefusalsComeInTheirOrder) {
  fake.On("GET", kVols + "/gone", {404, R"({"description":"volume gone not found"})"});
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{
           {{"v-1", "--size", "0"},
            "[error] Error: at least one change required of the following: \"name\", \"size\", "
            "\"shareable\", "
            "\"bootable\"\n"},
           {{"v-1", "-S", "YES"}, "[error] Error: option \"--shareable\" set with invalid \"YES\" value\n"},
           {{"v-1", "-B", "1"}, "[error] Error: option \"--bootable\" set with invalid \"1\" value\n"},
           // The volume is looked up before the yes/no values are read.
           {{"gone", "-S", "YES"},
            "[error] [GET /quorva/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}][404] "
            "quorvaCloudinstancesVolumesGetNotFound {\"description\":\"volume gone not found\"}\n"},
       }) {
    std::vector<std::string> args = {"compute", "volumes", "update"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = sb.Run(args);
    // c.args[1] tells the cases apart in a failure message.
    EXPECT_EQ(r.status, 1) << c.args[1];
    EXPECT_EQ(r.err, c.err) << c.args[1];
  }
  // With no change option at all, the usage text goes to stdout. The status of this run is not
  // checked.
  EXPECT_THAT(sb.Run({"compute", "volumes", "update", "v-1"}).out, StartsWith("Update a Volume for a Cloud"));
  // None of the refused runs reached the PUT.
  EXPECT_TRUE(Bodies("PUT").empty());

  fake.On("PUT", kVols + "/v-1", {409, R"({"description":"volume busy"})"});
  RunResult busy = sb.Run({"compute", "volumes", "update", "v-1", "-n", "x"});
  EXPECT_EQ(busy.status, 1);
  // The error names the path pattern with its placeholders, not the expanded ci-1 path.
  EXPECT_THAT(busy.err, StartsWith("[error] [PUT /quorva/v1/cloud-instances/{cloud_instance_id}/volumes/"));
  EXPECT_THAT(busy.err, HasSubstr("volume busy"));
}

// The retype request body carries only the changes that were asked for. The success line names
// each change, and "disabled" becomes replicationEnabled false.
TEST_F(VolumesRetype, SendsTheChangesAndNamesThem) {
  RunResult r =
      sb.Run({"compute", "volumes", "retype", "v-1", "--type", "tier3", "--replication", "disabled"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Successfully retyped volume v-1 setting replication disabled and storage type to tier3\n");
  EXPECT_EQ(Bodies("POST").at(0),
            nlohmann::json::parse(R"({"replicationEnabled":false,"storageType":"tier3"})"));

  fake.Clear();
  RunResult enable = sb.Run({"compute", "volumes", "retype", "v-1", "-r", "enabled"});
  EXPECT_EQ(enable.status, 0) << enable.err;
  EXPECT_EQ(Bodies("POST").at(0), nlohmann::json::parse(R"({"replicationEnabled":true})"));

  // Without the region's types any type is sent.
  fake.On("GET", kCloud + "/storage-types", {500, "{}"});
  // The storage-types lookup now fails with 500, so "whatever" is not checked against the region
  // and the retype still succeeds.
  RunResult unchecked = sb.Run({"compute", "volumes", "retype", "v-1", "-t", "whatever"});
  EXPECT_EQ(unchecked.status, 0) << unchecked.err;

  fake.On("POST", kVols + "/v-1/action", {400, R"({"description":"cannot retype"})"});
  RunResult failed = sb.Run({"compute", "volumes", "retype", "v-1", "-r", "enabled"});
  EXPECT_EQ(failed.status, 1);
  // On a failed action only the description of the answer is shown.
  EXPECT_EQ(failed.err, "[error] cannot retype\n");
}

// Every option problem of a run is reported in one message, and no request is sent.
TEST_F(VolumesRetype, OptionProblemsAreReportedTogether) {
  RunResult none = sb.Run({"compute", "volumes", "retype", "v-1"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(
      none.err,
      "[error] Validation error found:\n- Error: at least one change required of the following: \"--type\", "
      "\"--replication\"\n\n");
  EXPECT_THAT(none.out,
              StartsWith("Change the storage type and/or replication state on a given volume.\n\n"));
  EXPECT_THAT(none.out, HasSubstr("Replication values may be one of: enabled, disabled\n"));

  // A blank type and "Enabled", which does not match "enabled" exactly, are both reported. The
  // replication problem is listed before the type problem, although the type was given first.
  RunResult two = sb.Run({"compute", "volumes", "retype", "v-1", "--type", "", "--replication", "Enabled"});
  EXPECT_EQ(two.status, 1);
  EXPECT_EQ(two.err,
            "[error] Multiple validation errors found:\n-  - Option \"--replication Enabled\" incorrect: "
            "value must "
            "be one of {\"enabled\",\"disabled\"} options\n- --type cannot be blank\n\n");

  // ssd is not among the region's types, so it is refused with the list of allowed types.
  RunResult inactive = sb.Run({"compute", "volumes", "retype", "v-1", "--type", "ssd"});
  EXPECT_EQ(inactive.status, 1);
  EXPECT_THAT(
      inactive.err,
      HasSubstr("Option \"--type ssd\" incorrect: value must be one of {\"tier1\",\"tier3\"} options"));
  // None of the refused runs sent the action POST.
  EXPECT_TRUE(Bodies("POST").empty());
}

// Completion of --type lists the region's types in sorted order. Completion of --replication lists
// the states in the order enabled, disabled.
TEST_F(VolumesRetype, CompletesTypesAndStates) {
  RunResult types = sb.Run({"__complete", "compute", "volumes", "retype", "v-1", "--type", ""});
  EXPECT_EQ(types.out, "tier1\ntier3\n:4\n");
  RunResult states = sb.Run({"__complete", "compute", "volumes", "retype", "v-1", "--replication", ""});
  EXPECT_EQ(states.out, "enabled\ndisabled\n:4\n");
}

}  // namespace
}  // namespace volumes_e2e
