// `create` and the five job actions.

#include "storage_migration_fixture.h"

namespace storagemigration_e2e {
namespace {

const std::string kJobAnswer =
    R"({"MigrationId":"m-1","Name":"job","Status":"pending","VolumeCount":1,"CreatedAt":"2024-05-01T08:30:00Z",)"
    R"("VolumeDetails":[]})";

TEST_F(StorageMigration, CreateSendsTheFlagsAsTheyAreGiven) {
  struct Case {
    const char* what;
    std::vector<std::string> flags;
    nlohmann::json body;
  };
  const std::vector<Case> cases = {
      {"one volume, defaults",
       {"--source-volume", "v-1"},
       {{"SourceVolumeID", "v-1"}, {"Autostart", true}, {"Breakpoints", nlohmann::json::array()}}},
      {"all volumes, no autostart, breakpoints",
       {"--all-volumes", "--autostart=false", "--breakpoints", "target_created,rc_synced", "--breakpoints",
        "target_attached", "--dry-run", "--cluster", "--name", "n1"},
       {{"AllVolumes", true},
        {"Autostart", false},
        {"Breakpoints", {"target_created", "rc_synced", "target_attached"}},
        {"DryRun", true},
        {"Cluster", true},
        {"Name", "n1"}}},
      {"both volume and all",
       {"--all-volumes", "--source-volume", "v-1"},
       {{"AllVolumes", true},
        {"SourceVolumeID", "v-1"},
        {"Autostart", true},
        {"Breakpoints", nlohmann::json::array()}}},
  };
  fake.On("POST", kJobs, {200, kJobAnswer});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Clear();
    std::vector<std::string> words = {"create", "--vvm-instance", "i-1", "--target-name-suffix",
                                      "_m",     "ignored"};
    words.insert(words.end(), c.flags.begin(), c.flags.end());
    RunResult r = Run(words);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    nlohmann::json body = c.body;
    body["VvmInstanceID"] = "i-1";
    body["TargetNameSuffix"] = "_m";
    ExpectSent("POST", kJobs, body);
  }
  // The answer is shown as the service gave it, YAML by default.
  RunResult r = Run({"create", "--vvm-instance", "i-1", "--target-name-suffix", "_m", "--all-volumes"});
  EXPECT_EQ(r.out,
            "cluster: false\ncreatedat: \"2024-05-01T08:30:00.000Z\"\ncurrentstep: \"\"\nispaused: false\n"
            "lastsuccessfulstep: \"\"\nmigrationid: m-1\nname: job\nstartedat: \"0001-01-01T00:00:00.000Z\"\n"
            "status: pending\nvolumecount: 1\nvolumedetails: []\n");
}

TEST_F(StorageMigration, CreateFailureGoesToTheFramework) {
  fake.On("POST", kJobs, {403, R"({"description":"not allowed"})"});
  RunResult r = Run({"create", "--vvm-instance", "i-1", "--target-name-suffix", "_m", "--all-volumes"});
  ExpectFrameworkError(r,
                       "[POST /quorva/v1/cloud-instances/{cloud_instance_id}/storage-migration][403] "
                       R"(quorvaCloudinstancesStoragemigrationPostForbidden {"description":"not allowed"})",
                       "create [flags]");
}

TEST_F(StorageMigration, EachActionSendsItsWordAndShowsTheAnswer) {
  for (const std::string action : {"start", "pause", "resume", "retry", "cancel"}) {
    SCOPED_TRACE(action);
    fake.Clear();
    fake.On("POST", kJobs + "/m%201/action",
            {200, R"({"MigrationId":"m 1","Status":"ok","Description":")" + action + R"( accepted"})"});
    RunResult r = Run({action, "m 1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "description: " + action + " accepted\nmigrationid: m 1\nstatus: ok\n");
    ExpectSent("POST", kJobs + "/m%201/action", {{"Action", action}});
  }
  fake.Clear();
  fake.On("POST", kJobs + "/m-1/action", {404, R"({"message":"no such job"})"});
  RunResult r = Run({"pause", "m-1"});
  ExpectFrameworkError(
      r,
      "[POST /quorva/v1/cloud-instances/{cloud_instance_id}/storage-migration/{migration_id}/action]"
      R"([404] quorvaCloudinstancesStoragemigrationActionPostNotFound {"message":"no such job"})",
      "pause [migrationID]");
}

}  // namespace
}  // namespace storagemigration_e2e
