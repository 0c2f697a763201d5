// `compute volumes list` through the binary: the three listing modes, short and long rows, filters
// and the failures of the listing and of the reads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/volumes/volumes_fixture.h"

namespace volumes_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class VolumesList : public Volumes {
 protected:
  // b is 5.5 GB of type HDD and has no replicationStatus. The VM instance answers both under its
  // encoded name "vm%201" and under vm-1, with the same body.
  void SetUp() override {
    Volumes::SetUp();
    nlohmann::json b = FullVolume("v-2", "b", 5.5, "HDD");
    b.erase("replicationStatus");
    Known({FullVolume("v-1", "a"), b, FullVolume("v-3", "c", 40, "ssd")});
    for (const std::string vm : {"vm%201", "vm-1"}) {
      fake.On("GET", kCloud + "/vvm-instances/" + vm,
              {200, R"({"vvmInstanceID":"vm-1","serverName":"vm 1"})"});
    }
  }
};

TEST_F(VolumesList, ShowsTheReferencesInBrief) {
  // A brief listing makes one request and shows references only. The null entry is skipped; v-9's
  // Tier5K shows lowercased, 0.5 shows as 0 and its missing fields print blank.
  fake.On("GET", kVols,
          {200, nlohmann::json({{"volumes",
                                 {RefOf(FullVolume("v-1", "a")),
                                  nullptr,
                                  {{"volumeID", "v-9"}, {"size", 0.5}, {"diskType", "Tier5K"}}}}})
                    .dump()});
  RunResult r = sb.Run({"compute", "volumes", "list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      r.out,
      "VolumeID  Name  Size  StorageType  State      Shareable  Bootable  Volume Pool    Replication Status  "
      "Mirroring State  \n"
      "v-1       a     20    tier1        available  false      true      Tier1-Flash-1  not-capable         "
      "none             \n"
      "v-9             0     tier5k                  false      false                                        "
      "                 \n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Targets(), std::vector<std::string>{"GET " + kVols});

  fake.On("GET", kVols, {200, R"({"volumes":[]})"});
  RunResult none = sb.Run({"compute", "volumes", "list"});
  EXPECT_EQ(none.status, 0);
  // An empty listing prints a single blank line.
  EXPECT_EQ(none.out, "\n");
}

TEST_F(VolumesList, LongReadsEachVolume) {
  // --long first filters the references, then reads each kept volume by ID; YAML prints the full
  // volumes as a list.
  RunResult r = sb.Run({"compute", "volumes", "list", "--long", "-F", "yaml", "-f", "Name==\"a\""});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      r.out,
      "- volumeID: v-1\n  name: a\n  cloudID: ci-1\n  storageType: tier1\n  size: 20\n  shareable: false\n"
      "  bootable: true\n  state: available\n  instanceIDs:\n  - vm-1\n  - vm-2\n"
      "  creationDate: \"2024-05-01T08:30:00.000Z\"\n  updateDate: \"2024-05-02T09:00:00.500+02:00\"\n"
      "  ioThrottleRate: \"\"\n  wwn: 600A\n  volumePool: Tier1-Flash-1\n  volumeType: Tier1-Flash\n"
      "  replicationStatus: not-capable\n  mirroringState: none\n  auxVolumeName: aux-a\n"
      "  masterVolumeName: m-a\n  consistencyGroupName: cg\n  groupID: g-1\n");
  // The reference filter ran first: only the kept volume was read.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVols, "GET " + kVols + "/v-1"}));
  EXPECT_EQ(fake.Connections(), 1u);  // the listing and the reads share one connection

  // The long table adds a CloudID column; b's HDD shows as standard and 5.5 as 5.
  RunResult table = sb.Run({"compute", "volumes", "list", "-l", "-V", "debug"});
  EXPECT_EQ(table.status, 0) << table.err;
  // At debug level the filter input is logged.
  EXPECT_THAT(table.err, HasSubstr("[debug] performGetAndFilterVolumes fData="));
  EXPECT_THAT(table.out, StartsWith("VolumeID  Name  CloudID  StorageType  Size  Shareable"));
  EXPECT_THAT(table.out, HasSubstr("v-2       b     ci-1     standard     5     false"));
}

TEST_F(VolumesList, Filters) {
  struct Case {
    std::vector<std::string> options;
    int status;
    // For failing cases, out holds only the start of stderr.
    std::string out;  // the VolumeIDs shown, one per line, or a part of stderr when status is 1
  };
  // Sizes are 20, 5.5 and 40, so "Size > 10" keeps v-1 and v-3. A bare true or false keeps all or
  // none. AuxVolumeName exists only on full volumes, so it needs -l; without -l it is refused
  // along with the fields references allow.
  for (const Case& c : std::vector<Case>{
           {{"-f", "Size > 10"}, 0, "v-1 v-3"},
           {{"-f", "DiskType=\"HDD\""}, 0, "v-2"},  // the service's own type, and = read as ==
           {{"-f", "true"}, 0, "v-1 v-2 v-3"},
           {{"-f", "false"}, 0, ""},
           {{"-f", "AuxVolumeName==\"aux-c\"", "-l"}, 0, "v-3"},
           {{"-f", "Size"}, 1, "[error] Error: filter \"Size\" is not a boolean expression\n"},
           {{"-f", "Size >"}, 1, "[error] Error in \"Size >\" filter:\n"},
           {{"-f", "AuxVolumeName==\"x\""},
            1,
            "[error] Error in \"AuxVolumeName==\"x\"\" filter: \"AuxVolumeName\" field cannot be used in "
            "search "
            "filter on Volume refs.\n[error] Fields usable in search filter on Volume refs are: BootVolume,"},
       }) {
    // CSV puts the volume ID in the first column, which the loop below collects.
    std::vector<std::string> args = {"compute", "volumes", "list", "-F", "csv"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, c.status) << c.options[1] << r.err;
    if (c.status != 0) {
      EXPECT_THAT(r.err, StartsWith(c.out)) << c.options[1];
      continue;
    }
    std::string ids;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) ids += (ids.empty() ? "" : " ") + line.substr(0, line.find(','));
    EXPECT_EQ(ids, c.out) << c.options[1];
  }
  // A filter that cannot be read, or names a field the listing lacks, is refused before any request.
  fake.Clear();
  // An unreadable filter, and a field unknown even to full volumes, both fail before the listing
  // is requested.
  EXPECT_EQ(sb.Run({"compute", "volumes", "list", "-f", "Size >"}).status, 1);
  EXPECT_EQ(sb.Run({"compute", "volumes", "list", "-f", "Nope == 1", "-l"}).status, 1);
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(VolumesList, AVMInstancesVolumes) {
  fake.On("GET", kCloud + "/vvm-instances/vm%201/volumes",
          {200, R"({"volumes":[{"volumeID":"v-7","name":"g"}]})"});
  // "vm 1" is looked up encoded as vm%201, then its attached volumes are listed. The missing size
  // of v-7 shows as 0.
  RunResult attached = sb.Run({"compute", "volumes", "list", "-i", "vm 1", "-F", "csv"});
  EXPECT_EQ(attached.status, 0) << attached.err;
  EXPECT_THAT(attached.out, HasSubstr("\nv-7,g,ci-1,0,"));

  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kCloud + "/vvm-instances/vm%201",
                                                 "GET " + kCloud + "/vvm-instances/vm%201/volumes"}));

  fake.Clear();
  // --affinity lists volumes with the query affinity=(vvmInstance="vm 1") form-encoded, instead of
  // listing the VM's attached volumes.
  RunResult affinity =
      sb.Run({"compute", "volumes", "list", "--instance", "vm 1", "--affinity", "-F", "csv"});
  EXPECT_EQ(affinity.status, 0) << affinity.err;
  EXPECT_EQ(Targets(),
            (std::vector<std::string>{"GET " + kCloud + "/vvm-instances/vm%201",
                                      "GET " + kVols + "?affinity=%28vvmInstance%3D%22vm+1%22%29"}));

  // An unknown VM instance stops the listing before any volume is asked for.
  fake.Clear();
  fake.On("GET", kCloud + "/vvm-instances/nope", {404, R"({"description":"no vm nope"})"});
  // A 404 on the VM lookup shows the raw client error and stops after that one request.
  RunResult unknown = sb.Run({"compute", "volumes", "list", "-i", "nope"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_THAT(unknown.err,
              StartsWith("[error] [GET /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/"));
  EXPECT_THAT(unknown.err, HasSubstr("no vm nope"));
  EXPECT_EQ(Targets(), std::vector<std::string>{"GET " + kCloud + "/vvm-instances/nope"});

  fake.Clear();
  // -a without -i fails before any request; the error goes to stderr and the list help to stdout.
  RunResult noInstance = sb.Run({"compute", "volumes", "list", "-a"});
  EXPECT_EQ(noInstance.status, 1);
  EXPECT_EQ(noInstance.err,
            "[error] Error while listing \"volumes\"\n  - If option \"--affinity\" is defined, option "
            "\"--instance\" "
            "needs to be set as well\n\n");
  EXPECT_THAT(noInstance.out, StartsWith("List Volumes with details."));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(VolumesList, ListingFailures) {
  fake.On("GET", kVols, {500, R"({"description":"storage down"})"});
  // A failed listing prints the service description under the list error.
  RunResult all = sb.Run({"compute", "volumes", "list"});
  EXPECT_EQ(all.status, 1);
  EXPECT_EQ(all.err, "[error] Error while doing 'list' on Volumes:\n storage down\n");

  fake.On("GET", kCloud + "/vvm-instances/vm-1/volumes", {404, R"({"description":"no vm-1"})"});
  // A failed attached-volume listing is logged as a warning, yet the status is still 1.
  RunResult attached = sb.Run({"compute", "volumes", "list", "-i", "vm-1"});
  EXPECT_EQ(attached.status, 1);
  EXPECT_EQ(attached.err,
            "[warning] Error while doing 'list Attached Volume(s)' on \"vm-1\" VM Instance:\n no vm-1\n");
}

TEST_F(VolumesList, LongShowsWhatWasReadThenTheFailures) {
  fake.On("GET", kVols + "/v-2", {404, R"({"description":"v-2 vanished"})"});
  // The read of v-2 fails with 404 while v-1 and v-3 are read. The filter applies to the full
  // volumes, so v-1 with aux-a is dropped and v-3 is shown. The output then reports how many reads
  // failed, followed by each raw error.
  RunResult r = sb.Run({"compute", "volumes", "list", "-l", "-F", "csv", "-f", "AuxVolumeName != \"aux-a\""});
  EXPECT_EQ(r.status, 1);
  // The filter applies to the volumes read: v-1 is left out.
  EXPECT_THAT(r.out, StartsWith("volume_id,"));
  EXPECT_THAT(r.out, HasSubstr("\nv-3,c,"));
  EXPECT_THAT(r.out, ::testing::Not(HasSubstr("\nv-1,")));
  EXPECT_EQ(r.err,
            "[error] Error while doing 'list' on Volumes:\n 1 Volume(s) could not be read\n"
            "[error] [GET /quorva/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}][404] "
            "quorvaCloudinstancesVolumesGetNotFound {\"description\":\"v-2 vanished\"}\n");
}

TEST_F(VolumesList, TakesNoArgumentAndNeedsACloudInstance) {
  // The listing takes no positional argument; with no cloudID it points to the config command, and
  // neither run sends a request.
  RunResult extra = sb.Run({"compute", "volumes", "list", "x"});
  EXPECT_EQ(extra.status, 1);
  EXPECT_THAT(extra.err, StartsWith("Error: provided too many arguments.  You must provide exactly 0\n"));
  WriteConfig({{"tenantID", "t-1"}});
  RunResult noCloud = sb.Run({"compute", "volumes", "list"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err, HasSubstr("quorva config set cloud"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace volumes_e2e
