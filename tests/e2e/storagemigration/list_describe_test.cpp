// `list` with its status filter and start-time rules, and `describe` in its two shapes.

#include "storage_migration_fixture.h"

namespace storagemigration_e2e {
namespace {

// Jobs whose start times are: the epoch, unset, with an offset, the zero time; and a null entry.
const std::string kJobList =
    R"([{"MigrationId":"m-1","Name":"one","Status":"running","VolumeCount":2,"Cluster":true,)"
    R"("CurrentStep":"rc_synced","LastSuccessfulStep":"rc_created","CreatedAt":"2024-05-01T08:30:00Z",)"
    R"("StartedAt":"1970-01-01T00:00:00Z"},)"
    R"({"MigrationId":"m-2","Status":"Running"},)"
    R"({"MigrationId":"m-3","Status":"running","CreatedAt":"2024-05-01T08:30:00.5+02:00",)"
    R"("StartedAt":"2024-05-02T01:00:00+02:00"},)"
    R"({"MigrationId":"m-4","Status":"paused","StartedAt":"0001-01-01T00:00:00Z"},null])";

TEST_F(StorageMigration, ListShowsEveryJobWithStartTimesBlankedWhenUnsetOrAtTheEpoch) {
  fake.On("GET", kJobs, {200, kJobList});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "Name  Migration ID  Status   Volume Count  Cluster  Current Step  Last Successful Step  Created "
            "At       "
            "              Started At                     \n"
            "one   m-1           running  2             true     rc_synced     rc_created            "
            "2024-05-01T08:30:00.000Z                                      \n"
            "      m-2           Running  0             false                                        "
            "0001-01-01T00:00:00.000Z                                      \n"
            "      m-3           running  0             false                                        "
            "2024-05-01T08:30:00.500+02:00  2024-05-02T01:00:00.000+02:00  \n"
            "      m-4           paused   0             false                                        "
            "0001-01-01T00:00:00.000Z                                      \n"
            "                             0             false                                        "
            "0001-01-01T00:00:00.000Z                                      \n");
  ExpectSent("GET", kJobs);
}

TEST_F(StorageMigration, ListStatusMatchesExactly) {
  fake.On("GET", kJobs, {200, kJobList});
  RunResult r = Run({"list", "--status", "Running", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "name,migration_id,status,volume_count,cluster,current_step,last_successful_step,created_at,"
            "started_at\n"
            ",m-2,Running,0,false,,,0001-01-01T00:00:00.000Z,\n");
  r = Run({"list", "--status", "running", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  const auto jobs = nlohmann::json::parse(r.out);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0]["migration_id"], "m-1");
  EXPECT_EQ(jobs[1]["migration_id"], "m-3");
  // No job left: an empty table, no heading.
  r = Run({"list", "--status", "done"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\n");
}

TEST_F(StorageMigration, ListFailureIsLoggedByTheCommand) {
  fake.On("GET", kJobs, {500, R"({"description":"broken"})"});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] Error while doing 'list' on storage migration:\n broken\n");
}

const std::string kJobDetails =
    R"({"MigrationId":"m-1","Name":"one","Status":"running","IsPaused":true,"VolumeCount":2,)"
    R"("CreatedAt":"2024-05-01T08:30:00Z","StartedAt":"2024-05-01T09:00:00-05:00",)"
    R"("VolumeDetails":[{"SourceVolumeName":"vol-a","SourceFlashName":"fs1","TargetFlashName":"fs2",)"
    R"("Progress":42,"MigrationStatus":"syncing"},null]})";

TEST_F(StorageMigration, DescribeShowsTheSummaryAndTheVolumesUnderHeadings) {
  fake.On("GET", kJobs + "/m-1", {200, kJobDetails});
  RunResult r = Run({"describe", "m-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Migration Job Details:\n\nVolume Migrations:\n");
  EXPECT_EQ(
      r.out,
      "name: one\nmigration_id: m-1\nstatus: running\nvolume_count: 2\nis_paused: true\ncluster: false\n"
      "current_step: \"\"\nlast_successful_step: \"\"\ncreated_at: \"2024-05-01T08:30:00.000Z\"\n"
      "started_at: \"2024-05-01T09:00:00.000-05:00\"\n"
      "Volume Name  Source Flash  Target Flash  Sync Progress  Status   \n"
      "vol-a        fs1           fs2           42%            syncing  \n"
      "                                         0%                      \n");
  ExpectSent("GET", kJobs + "/m-1");

  // Without volume details: the heading and the summary only, the start time blanked.
  fake.On("GET", kJobs + "/m-1", {200, R"({"MigrationId":"m-1","StartedAt":"1970-01-01T00:00:00Z"})"});
  r = Run({"describe", "m-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Migration Job Details:\n");
  EXPECT_THAT(r.out, HasSubstr("started_at: \"\"\n"));
}

TEST_F(StorageMigration, DescribeWithAFormatShowsTheJobAsAnswered) {
  fake.On("GET", kJobs + "/m-1", {200, kJobDetails});
  RunResult r = Run({"describe", "m-1", "--format", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto job = nlohmann::json::parse(r.out);
  EXPECT_EQ(job["MigrationId"], "m-1");
  EXPECT_EQ(job["StartedAt"], "2024-05-01T09:00:00.000-05:00");
  EXPECT_EQ(job["VolumeDetails"][0]["Progress"], 42);

  fake.On("GET", kJobs + "/m-1", {404, R"({"description":"no job"})"});
  r = Run({"describe", "m-1"});
  ExpectFrameworkError(
      r,
      "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/storage-migration/{migration_id}][404] "
      R"(quorvaCloudinstancesStoragemigrationGetNotFound {"description":"no job"})",
      "describe [migrationID]");
}

}  // namespace
}  // namespace storagemigration_e2e
