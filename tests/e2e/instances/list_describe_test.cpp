// `compute instances list` and `describe` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/instances/known_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::Not;

using InstancesList = KnownInstances;
using InstancesDescribe = KnownInstances;

// Runs the same two instances through three views: the plain list, `--long` as JSON, and `-r`.
// vm-2's volume listing answers 500, yet every view must still exit 0, with that failure showing
// only as an empty volume array or as zero totals.
TEST_F(InstancesList, ThreeViews) {
  Known({FullInstance("vm-1", "a", 1), FullInstance("vm-2", "b", 2.5)});
  Attached("vm-1",
           {VolumeRef("v-1", "SSD-tier1", 10), VolumeRef("v-2", "hdd", 20), VolumeRef("v-3", "tier3", 5)});
  fake.On("GET", kVMs + "/vm-2/volumes", {500, R"({"description":"down"})"});

  RunResult quick = sb.Run({"compute", "instances", "list"});
  EXPECT_EQ(quick.status, 0) << quick.err;
  EXPECT_EQ(quick.out,
            "InstanceID  Name  Status  Health  IPs         \n"
            "vm-1        a     ACTIVE  OK      [10.0.0.5]  \n"
            "vm-2        b     ACTIVE  OK      [10.0.0.5]  \n");
  // The plain view is built from the listing alone. There is exactly one request, so no full
  // record and no volume listing is read.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVMs}));

  // The answers are registered again after Clear, so the `--long` run starts with an empty request
  // log but faces the same canned service.
  fake.Clear();
  Known({FullInstance("vm-1", "a", 1), FullInstance("vm-2", "b", 2.5)});
  Attached("vm-1",
           {VolumeRef("v-1", "SSD-tier1", 10), VolumeRef("v-2", "hdd", 20), VolumeRef("v-3", "tier3", 5)});
  fake.On("GET", kVMs + "/vm-2/volumes", {500, R"({"description":"down"})"});
  RunResult full = sb.Run({"compute", "instances", "list", "--long", "--format", "json"});
  EXPECT_EQ(full.status, 0) << full.err;
  const auto rows = nlohmann::json::parse(full.out);
  ASSERT_EQ(rows.size(), 2u);
  // vm-1 has three volumes attached. Index 1 is the hdd one, and the next check pins every key of
  // its row, including the name that VolumeRef builds.
  EXPECT_EQ(rows[0]["volumes"].size(), 3u);
  EXPECT_EQ(rows[0]["volumes"][1], (nlohmann::json{{"name", "v-2-name"},
                                                   {"ID", "v-2"},
                                                   {"storageType", "hdd"},
                                                   {"size", 20},
                                                   {"shareable", false},
                                                   {"bootable", true},
                                                   {"bootVolume", false}}));
  // vm-2's failed volume read becomes an empty array, not a missing key or an error.
  EXPECT_EQ(rows[1]["volumes"], nlohmann::json::array());
  // Fractional cores come back unchanged: 2.5 given to FullInstance reads as 2.5, not 2 or 3.
  EXPECT_EQ(rows[1]["cores"], 2.5);
  // The records, then the volumes, are read side by side: each in no fixed order.
  std::vector<std::string> targets = Targets();
  // The count is one listing, plus two record reads, plus two volume reads: 1 + 2 + 2 = 5.
  ASSERT_EQ(targets.size(), 5u);
  // Only positions 1–2 and 3–4 are sorted. Order within a phase is free, but the check still
  // requires the listing first and every record read before any volume read.
  std::sort(targets.begin() + 1, targets.begin() + 3);
  std::sort(targets.begin() + 3, targets.end());
  EXPECT_EQ(targets,
            (std::vector<std::string>{"GET " + kVMs, "GET " + kVMs + "/vm-1", "GET " + kVMs + "/vm-2",
                                      "GET " + kVMs + "/vm-1/volumes", "GET " + kVMs + "/vm-2/volumes"}));

  // A volume listing that fails leaves zero totals, without a message.
  RunResult usage = sb.Run({"compute", "instances", "list", "-r"});
  EXPECT_EQ(usage.status, 0) << usage.err;
  // The same canned answers are still in place, so vm-2's volumes fail here too, and that 500 must
  // not reach standard error.
  EXPECT_EQ(usage.err, "");
  // Worked totals for vm-1: VolumeSSD 10 comes from the SSD-tier1 volume and VolumeStandard 20
  // from hdd. VolumeTotal is 10 + 20 + 5 = 35 and VolumeCount is 3. VolumeTypes lowercases the
  // tier name and shows hdd as "standard". vm-2 shows zeros and {} from its failed read.
  EXPECT_EQ(
      usage.out,
      "InstanceID  Name  SystemType  Cores  VCPUs  ProcType  Memory  PinPolicy  VolumeSSD  VolumeStandard  "
      "VolumeTotal  VolumeCount  VolumeTypes                              \n"
      "vm-1        a     s922        1      0      shared    8       none       10         20              "
      "35           3            {ssd-tier1: 10, standard: 20, tier3: 5}  \n"
      "vm-2        b     s922        2.5    0      shared    8       none       0          0               "
      "0            0            {}                                       \n");
}

// Each case must fail with status 1 and print nothing on standard output. Cases with "" as their
// text only check those two things, because HasSubstr("") matches any error text. Which fields a
// filter may name depends on the view: Migratable is refused without `--long`, and SysType is
// refused with `--long` though other tests accept it in the plain and `-r` views.
TEST_F(InstancesList, RefusalsSendNothing) {
  Known({FullInstance("vm-1", "a")});
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"x"}, "provided too many arguments.  You must provide exactly 0\n"},
      {{"--long", "--resource-usage"},
       "[error] Options \"--long\" and \"--resource-usage\" are mutually exclusive.\n"},
      {{"-f", "Migratable == true"}, ""},
      {{"--long", "-f", "SysType == \"s922\""}, ""},
      {{"-f", "ServerName == ("}, ""},
  };
  for (const auto& [flags, text] : cases) {
    SCOPED_TRACE(flags[0]);
    std::vector<std::string> args = {"compute", "instances", "list"};
    args.insert(args.end(), flags.begin(), flags.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr(text));
  }
  // Checked once after the loop: none of the five refusals sent any request, not even the listing.
  EXPECT_TRUE(fake.Requests().empty());
}

// vm-1 has 1 core and no migratable flag; vm-2 has 4 cores, status SHUTOFF and is migratable. For
// example, `Processors > 2` keeps only vm-2, and `Processors < 2` with `Migratable != true` keeps
// only vm-1. A single `=` is accepted as equality. A constant `false` leaves no rows, so the
// joined ID string stays empty.
TEST_F(InstancesList, FiltersNarrowEachView) {
  nlohmann::json second = FullInstance("vm-2", "b", 4, "SHUTOFF");
  second["migratable"] = true;
  Known({FullInstance("vm-1", "alpha", 1), second});
  // Empty volume answers let the `--long` and `-r` cases read volumes without failing.
  Attached("vm-1", {});
  Attached("vm-2", {});
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"-f", "Status = \"SHUTOFF\""}, "vm-2"},
      {{"-f", "SysType == \"s922\" && Processors > 2"}, "vm-2"},
      {{"-r", "-f", "SysType == \"s922\""}, "vm-1 vm-2"},
      {{"--long", "-f", "Migratable == true"}, "vm-2"},
      {{"--long", "-f", "Migratable != true && Processors < 2"}, "vm-1"},
      {{"-f", "1 == 1"}, "vm-1 vm-2"},
      {{"-f", "false"}, ""},
  };
  for (const auto& [flags, ids] : cases) {
    SCOPED_TRACE(flags.back());
    std::vector<std::string> args = {"compute", "instances", "list", "--format", "json"};
    args.insert(args.end(), flags.begin(), flags.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    std::string listed;
    for (const auto& row : nlohmann::json::parse(r.out)) {
      // The IDs are joined with single spaces in output order, so each expected string checks both
      // which rows appear and their order.
      listed += (listed.empty() ? "" : " ") + row["instanceID"].get<std::string>();
    }
    EXPECT_EQ(listed, ids);
  }
  // A filter that compares the name with a number is refused with an `[error]` line and status 1,
  // rather than being treated as false.
  RunResult notBoolean = sb.Run({"compute", "instances", "list", "-f", "ServerName > 4"});
  EXPECT_EQ(notBoolean.status, 1);
  EXPECT_THAT(notBoolean.err, HasSubstr("[error] "));
}

// vm-1 answers 404 and vm-3 answers 500. vm-2 (migratable) and vm-4 (not migratable) read fine.
// The run exits 1 because some reads failed, but the instances it could read are still filtered
// and printed.
TEST_F(InstancesList, FailedReadsFollowWhatWasShown) {
  nlohmann::json kept = FullInstance("vm-2", "b");
  kept["migratable"] = true;
  Known({FullInstance("vm-1", "a"), kept, FullInstance("vm-3", "c"), FullInstance("vm-4", "d")});
  fake.On("GET", kVMs + "/vm-1", {404, R"({"description":"gone one"})"});
  fake.On("GET", kVMs + "/vm-3", {500, R"({"description":"broken three"})"});
  Attached("vm-2", {});
  // A filter on a field of full records only: every reference is read, and the filter still applies
  // to the instances that could be read.
  RunResult r =
      sb.Run({"compute", "instances", "list", "--long", "-f", "Migratable == true", "--format", "csv"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, HasSubstr("vm-2"));
  EXPECT_THAT(r.out, Not(HasSubstr("vm-4")));
  // The summary line carries the first failure's description. Each failed read then gets its own
  // line with its status and body, in instance order: vm-1 before vm-3.
  EXPECT_EQ(
      r.err,
      "[error] Error while doing 'list' on VM Instances:\n gone one\n"
      "[error] [GET /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}][404] "
      "quorvaVvminstancesGetNotFound {\"description\":\"gone one\"}\n"
      "[error] [GET /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}][500] "
      "quorvaVvminstancesGetInternalServerError {\"description\":\"broken three\"}\n");

  // Once the listing itself fails, the run ends with the same `'list'` summary prefix and status
  // 1.
  fake.On("GET", kVMs, {500, R"({"description":"no list"})"});
  RunResult noList = sb.Run({"compute", "instances", "list"});
  EXPECT_EQ(noList.status, 1);
  EXPECT_THAT(noList.err, ::testing::StartsWith("[error] Error while doing 'list' on VM Instances:\n "));
}

TEST_F(InstancesDescribe, ShowsTheInstanceWithItsVolumes) {
  // The volumes are listed under the name as given.
  fake.On("GET", kVMs + "/a", {200, FullInstance("vm-1", "a").dump()});
  // The volumes are registered under "a", the name on the command line, even though the returned
  // record's ID is vm-1.
  Attached("a", {VolumeRef("v-1", "ssd", 10)});
  RunResult r = sb.Run({"compute", "instances", "describe", "a"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, ::testing::StartsWith("instanceID: vm-1\nname: a\ncloudID: ci-1\nsystemType: s922\n"));
  EXPECT_THAT(r.out, HasSubstr("\nvolumes:\n- name: v-1-name\n  ID: v-1\n  storageType: ssd\n  size: 10\n"));
  // Describe never reads the listing: it makes only the record read and the volume read, both
  // under the given name.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVMs + "/a", "GET " + kVMs + "/a/volumes"}));
}

// Unlike list, describe fails outright when the volume read fails. Both failures here end with the
// same advice to check the instance list.
TEST_F(InstancesDescribe, FailuresGiveAdvice) {
  Known({FullInstance("vm-1", "a")});
  fake.On("GET", kVMs + "/vm-1/volumes", {500, R"({"description":"no volumes"})"});
  const std::string advice =
      "\n Verify the 'VM Instance' with the following command: \"quorva compute instances "
      "list\"\n";
  RunResult vols = sb.Run({"compute", "instances", "describe", "vm-1"});
  EXPECT_EQ(vols.status, 1);
  EXPECT_EQ(vols.out, "");
  EXPECT_THAT(vols.err,
              ::testing::StartsWith("[error] Error while doing 'describe' on \"vm-1\" VM Instance:\n "));
  EXPECT_THAT(vols.err, HasSubstr("no volumes"));
  EXPECT_THAT(vols.err, ::testing::EndsWith(advice));

  fake.Clear();
  // The slash is percent-encoded as `%2F`, so "a/b" is sent as one path segment. The read fails
  // and the error still ends with the advice.
  RunResult slash = sb.Run({"compute", "instances", "describe", "a/b"});
  EXPECT_EQ(slash.status, 1);
  EXPECT_THAT(slash.err, ::testing::EndsWith(advice));
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVMs + "/a%2Fb"}));
}

TEST_F(InstancesDescribe, LicenceSwitchedOffShowsAsFalse) {
  nlohmann::json vm = FullInstance("vm-1", "a");
  vm["osType"] = "tarsi";
  vm["softwareLicenses"] = {{"tarsiKVA", true}, {"tarsiDWS", false}};
  Known({vm});
  Attached("vm-1", {});
  // The JSON views echo only the licence keys the record holds, in their original spelling.
  const nlohmann::json licences = {{"tarsiKVA", true}, {"tarsiDWS", false}};
  RunResult json = sb.Run({"compute", "instances", "describe", "vm-1", "-F", "json"});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out)["softwareLicenses"], licences);
  RunResult yaml = sb.Run({"compute", "instances", "describe", "vm-1"});
  // The YAML view shows every licence field in lowercase. The ones the record lacks appear as
  // null, and the user count appears as 0.
  EXPECT_THAT(yaml.out,
              HasSubstr("\nsoftwareLicenses:\n  tarsikva: true\n  tarsilqm: null\n  tarsihxv: null\n"
                        "  tarsidws: false\n  tarsidwsusers: 0\n"));
  // `list --long` gives each row the same licence object as describe's JSON.
  RunResult list = sb.Run({"compute", "instances", "list", "--long", "-F", "json"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(nlohmann::json::parse(list.out)[0]["softwareLicenses"], licences);
}

}  // namespace
}  // namespace instances_e2e
