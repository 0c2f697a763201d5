// The storage-migration operations end to end, their statuses, and the storage-migration records:
// upper-camel keys read without regard to case, lists always written, any-JSON details.

#include <vector>

#include "client/quorva_storage_migration/quorva_storage_migration_client.h"
#include "models/storage_migration_action.h"
#include "models/storage_migration_action_response.h"
#include "models/storage_migration_create.h"
#include "models/storage_migration_history_entry.h"
#include "models/storage_migration_job.h"
#include "models/storage_migration_job_details.h"
#include "models/storage_migration_jobs.h"
#include "models/storage_migration_volume_detail.h"
#include "quorva/util/renderer/render.h"
#include "storage_fixture.h"

namespace storage_api_test {
namespace {

namespace sm = client::quorva_storage_migration;

const std::string kMigrations = "/quorva/v1/cloud-instances/{cloud_instance_id}/storage-migration";
const std::string kMigration = kMigrations + "/{migration_id}";
const std::string kPathData = kMigration + "/vvm-instances/{vvm_id}/path-data";
const std::string kMigrationsPath = "/quorva/v1/cloud-instances/ci-1/storage-migration";
const std::string kMigrationPath = kMigrationsPath + "/m-1";
const std::string kPathDataPath = kMigrationPath + "/vvm-instances/i-1/path-data";

class MigrationApi : public ApiTest {
 protected:
  auto Post() {
    return api->QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationPost(
        sm::QuorvaCloudinstancesStoragemigrationPostParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Getall() {
    return api->QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationGetall(
        sm::QuorvaCloudinstancesStoragemigrationGetallParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Get() {
    return api->QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationGet(
        sm::QuorvaCloudinstancesStoragemigrationGetParams().WithCloudInstanceID("ci-1").WithMigrationID(
            "m-1"),
        bearer);
  }
  auto Action() {
    return api->QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationActionPost(
        sm::QuorvaCloudinstancesStoragemigrationActionPostParams()
            .WithCloudInstanceID("ci-1")
            .WithMigrationID("m-1"),
        bearer);
  }
  auto PathData(models::Object body = {}) {
    return api->QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationPathdataPost(
        sm::QuorvaCloudinstancesStoragemigrationPathdataPostParams()
            .WithCloudInstanceID("ci-1")
            .WithMigrationID("m-1")
            .WithVvmID("i-1")
            .WithBody(std::move(body)),
        bearer);
  }
};

TEST_F(MigrationApi, EachOperationEndToEnd) {
  models::StorageMigrationCreate create;
  create.Autostart = false;
  create.VvmInstanceID = "i-1";
  create.AllVolumes = true;
  models::StorageMigrationAction action;
  action.Action = "Pause";  // sent as filled, outside the five words
  std::vector<OpCase> cases = {
      {"quorva.cloudinstances.storagemigration.action.post",
       "POST",
       kMigrationPath + "/action",
       "",
       "{\"Action\":\"Pause\"}\n",
       {200, R"({"migrationid":"m-1","Status":"paused"})"},
       [action](auto& api, auto& auth) {
         return TextOf(api.QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationActionPost(
             sm::QuorvaCloudinstancesStoragemigrationActionPostParams()
                 .WithCloudInstanceID("ci-1")
                 .WithMigrationID("m-1")
                 .WithBody(action),
             auth));
       },
       "[POST " + kMigration +
           R"(/action][200] quorvaCloudinstancesStoragemigrationActionPostOK {"MigrationId":"m-1","Status":"paused"})"},
      {"quorva.cloudinstances.storagemigration.get",
       "GET",
       kMigrationPath,
       "",
       "",
       {200,
        R"({"MigrationId":"m-1","VolumeDetails":[{"VolumeId":"v-1","SourceVolumeID":"s-1","History":[]},null]})"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationGet(
             sm::QuorvaCloudinstancesStoragemigrationGetParams().WithCloudInstanceID("ci-1").WithMigrationID(
                 "m-1"),
             auth));
       },
       "[GET " + kMigration +
           R"(][200] quorvaCloudinstancesStoragemigrationGetOK {"MigrationId":"m-1","VolumeDetails":[{"History":[],)"
           R"("SourceVolumeId":"s-1","VolumeID":"v-1"},null]})"},
      {"quorva.cloudinstances.storagemigration.getall",
       "GET",
       kMigrationsPath,
       "",
       "",
       {200, R"([{"MigrationID":"m-1","Notes":"n","VolumeCount":2},null])"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationGetall(
             sm::QuorvaCloudinstancesStoragemigrationGetallParams().WithCloudInstanceID("ci-1"), auth));
       },
       "[GET " + kMigrations +
           R"(][200] quorvaCloudinstancesStoragemigrationGetallOK [{"MigrationId":"m-1","Notes":"n","VolumeCount":2},null])"},
      {"quorva.cloudinstances.storagemigration.pathdata.post",
       "POST",
       kPathDataPath,
       "",
       "\"paths <1>\"\n",
       {200, "this is no JSON"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationPathdataPost(
             sm::QuorvaCloudinstancesStoragemigrationPathdataPostParams()
                 .WithCloudInstanceID("ci-1")
                 .WithMigrationID("m-1")
                 .WithVvmID("i-1")
                 .WithBody(models::Object("paths <1>")),
             auth));
       },
       "[POST " + kPathData + "][200] quorvaCloudinstancesStoragemigrationPathdataPostOK"},
      {"quorva.cloudinstances.storagemigration.post",
       "POST",
       kMigrationsPath,
       "",
       "{\"AllVolumes\":true,\"Autostart\":false,\"Breakpoints\":null,\"VvmInstanceID\":\"i-1\"}\n",
       {200, ""},
       [create](auto& api, auto& auth) {
         return TextOf(api.QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationPost(
             sm::QuorvaCloudinstancesStoragemigrationPostParams().WithCloudInstanceID("ci-1").WithBody(
                 create),
             auth));
       },
       "[POST " + kMigrations +
           R"(][200] quorvaCloudinstancesStoragemigrationPostOK {"VolumeDetails":null})"},
  };
  RunOperations(fake, *api, bearer, cases);
}

TEST_F(MigrationApi, Statuses) {
  std::vector<StatusCase> cases = {
      {"path data 500", "POST", kPathDataPath, 500, [&] { return TextOf(PathData()); }, nullptr,
       GenericError("POST", kPathData, "quorva.cloudinstances.storagemigration.pathdata.post", 500)},
      {"path data 501", "POST", kPathDataPath, 501, [&] { return TextOf(PathData()); }, nullptr,
       GenericError("POST", kPathData, "quorva.cloudinstances.storagemigration.pathdata.post", 501)},
      {"path data 403", "POST", kPathDataPath, 403, [&] { return TextOf(PathData()); },
       IsA<sm::QuorvaCloudinstancesStoragemigrationPathdataPostForbidden>,
       "[POST " + kPathData + "][403] quorvaCloudinstancesStoragemigrationPathdataPostForbidden " +
           kErrorText},
      {"create 500", "POST", kMigrationsPath, 500, [&] { return TextOf(Post()); }, nullptr,
       GenericError("POST", kMigrations, "quorva.cloudinstances.storagemigration.post", 500)},
      {"create 501", "POST", kMigrationsPath, 501, [&] { return TextOf(Post()); },
       IsA<sm::QuorvaCloudinstancesStoragemigrationPostNotImplemented>,
       "[POST " + kMigrations + "][501] quorvaCloudinstancesStoragemigrationPostNotImplemented " +
           kErrorText},
      {"create 201", "POST", kMigrationsPath, 201, [&] { return TextOf(Post()); }, nullptr,
       GenericError("POST", kMigrations, "quorva.cloudinstances.storagemigration.post", 201)},
      {"list 400", "GET", kMigrationsPath, 400, [&] { return TextOf(Getall()); }, nullptr,
       GenericError("GET", kMigrations, "quorva.cloudinstances.storagemigration.getall", 400)},
      {"list 404", "GET", kMigrationsPath, 404, [&] { return TextOf(Getall()); },
       IsA<sm::QuorvaCloudinstancesStoragemigrationGetallNotFound>,
       "[GET " + kMigrations + "][404] quorvaCloudinstancesStoragemigrationGetallNotFound " + kErrorText},
      {"read 500", "GET", kMigrationPath, 500, [&] { return TextOf(Get()); },
       IsA<sm::QuorvaCloudinstancesStoragemigrationGetInternalServerError>,
       "[GET " + kMigration + "][500] quorvaCloudinstancesStoragemigrationGetInternalServerError " +
           kErrorText},
      {"action 500", "POST", kMigrationPath + "/action", 500, [&] { return TextOf(Action()); }, nullptr,
       GenericError("POST", kMigration + "/action", "quorva.cloudinstances.storagemigration.action.post",
                    500)},
  };
  RunStatuses(fake, cases);
}

TEST_F(MigrationApi, AnswersAndBodies) {
  // The listing's payload is the list itself: null and [] list nothing.
  for (std::string body : {"null", "[]", ""}) {
    SCOPED_TRACE(body);
    fake.On("GET", kMigrationsPath, {200, body});
    auto res = Getall();
    ASSERT_TRUE(res) << res.error().Text();
    const auto& list = (*res)->GetPayload();
    EXPECT_TRUE(!list || list->empty());
  }
  // No body set: none sent.
  fake.On("POST", kMigrationsPath, {200, "{}"});
  ASSERT_TRUE(Post());
  EXPECT_EQ(fake.LastRequest().body, "");
  fake.On("POST", kPathDataPath, {200, ""});
  ASSERT_TRUE(PathData());
  EXPECT_EQ(fake.LastRequest().body, "");
  ASSERT_TRUE(
      PathData(Read<models::StorageMigrationHistoryEntry>(R"({"Details":{"b":[1,2.50],"a":null}})").Details));
  EXPECT_EQ(fake.LastRequest().body, "{\"a\":null,\"b\":[1,2.50]}\n");

  // A date-time that is no date-time makes the answer unreadable.
  fake.On("GET", kMigrationPath, {200, R"({"CreatedAt":"yesterday"})"});
  EXPECT_FALSE(Get());
  fake.On("GET", kMigrationsPath, {200, R"([{"VolumeCount":"2"}])"});
  EXPECT_FALSE(Getall());
}

TEST(MigrationPayloads, ChecksAndWrittenForms) {
  models::StorageMigrationCreate autostart;
  autostart.Autostart = false;
  autostart.Breakpoints = std::vector<std::string>{};
  models::StorageMigrationAction capital;
  capital.Action = "Pause";
  models::StorageMigrationAction pause;
  pause.Action = "pause";
  RunPayloads({
      {"create: nothing set", Of(models::StorageMigrationCreate{}), "", R"({"Breakpoints":null})"},
      {"create: autostart false, no breakpoints", Of(autostart), "",
       R"({"Autostart":false,"Breakpoints":[]})"},
      {"action: a word of the five", Of(pause), "", R"({"Action":"pause"})"},
      {"action: capital first letter", Of(capital),
       kList + "Action in body should be one of [start cancel pause resume retry]", R"({"Action":"Pause"})"},
      {"action: empty", Of(models::StorageMigrationAction{}), "", "{}"},
      {"details from {}", Of(Read<models::StorageMigrationJobDetails>("{}")), "",
       R"({"VolumeDetails":null})"},
      {"keys in another case; an exact match first",
       Of(Read<models::StorageMigrationVolumeDetail>(
           R"({"volumeid":"lower","VolumeID":"exact","SOURCEVOLUMEID":"s","targetVolumeID":"t","history":null})")),
       "", R"({"History":null,"SourceVolumeId":"s","TargetVolumeId":"t","VolumeID":"exact"})"},
      {"create and detail spell the source volume apart",
       Of(Read<models::StorageMigrationCreate>(R"({"SourceVolumeID":"s","Breakpoints":["a"]})")), "",
       R"({"Breakpoints":["a"],"SourceVolumeID":"s"})"},
      {"job: six digits and +02:00; an empty StartedAt is the epoch",
       Of(Read<models::StorageMigrationJob>(
           R"({"CreatedAt":"2024-05-06T07:08:09.123456+02:00","StartedAt":""})")),
       "", R"({"CreatedAt":"2024-05-06T07:08:09.123+02:00","StartedAt":"1970-01-01T00:00:00.000Z"})"},
      {"job: null and +00:00",
       Of(Read<models::StorageMigrationJob>(R"({"CreatedAt":"2024-05-06T07:08:09+00:00","StartedAt":null})")),
       "", R"({"CreatedAt":"2024-05-06T07:08:09.000Z"})"},
  });

  for (std::string details : {R"({"z":1,"a":"x"})", "[1,\"b\"]", "3.10", R"("text")", "true"}) {
    SCOPED_TRACE(details);
    auto entry = Read<models::StorageMigrationHistoryEntry>(R"({"Step":"s","Details":)" + details + "}");
    std::string want = details == R"({"z":1,"a":"x"})" ? R"({"a":"x","z":1})" : details;
    EXPECT_EQ(Written(entry), R"({"Details":)" + want + R"(,"Step":"s"})");
  }
  EXPECT_EQ(Written(Read<models::StorageMigrationHistoryEntry>(R"({"Type":"t"})")), R"({"Type":"t"})");
}

TEST(MigrationPayloads, ListFailuresAreNamedFromTheIndex) {
  // A time past year 9999 has no RFC 3339 form: the only way a set date-time fails its check.
  models::StorageMigrationJob late;
  late.CreatedAt = platform::payload::DateTime(platform::values::DateTime{
      platform::values::Micros(std::chrono::microseconds(253402300800LL * 1000000)), 0, true});
  models::StorageMigrationJob fine;
  fine.Name = "ok";
  models::StorageMigrationJobs jobs{std::nullopt, fine, late, late};
  const std::string failure = Failures(jobs);
  EXPECT_EQ(failure.find(kList + "2.CreatedAt in body must be of type date-time: "), 0u) << failure;
  EXPECT_EQ(failure.find("3.CreatedAt"), std::string::npos) << failure;

  models::StorageMigrationJobDetails details;
  models::StorageMigrationHistoryEntry entry;
  entry.Timestamp = late.CreatedAt;
  models::StorageMigrationVolumeDetail volume;
  volume.History = std::vector<std::optional<models::StorageMigrationHistoryEntry>>{std::nullopt, entry};
  details.VolumeDetails = std::vector<std::optional<models::StorageMigrationVolumeDetail>>{
      models::StorageMigrationVolumeDetail{}, volume};
  EXPECT_NE(Failures(details).find("VolumeDetails.1.History.1.Timestamp in body must be of type date-time"),
            std::string::npos)
      << Failures(details);
}

// The storage-migration commands show these records as YAML: lower-case names, every field present.
TEST(MigrationPayloads, RenderedAsYaml) {
  auto job = Read<models::StorageMigrationJobDetails>(
      R"({"MigrationId":"m-1","CreatedAt":"2024-05-06T07:08:09Z","VolumeDetails":[{"VolumeID":"v-1","History":[{"Details":{"k":1}}]}]})");
  std::string text;
  auto done =
      quorva::util::renderer::Render(job, "yaml", {.OnSuccess = [&](const std::string& t) { text = t; }});
  ASSERT_TRUE(done);
  EXPECT_EQ(
      text,
      "cluster: false\ncreatedat: \"2024-05-06T07:08:09.000Z\"\ncurrentstep: \"\"\nispaused: false\n"
      "lastsuccessfulstep: \"\"\nmigrationid: m-1\nname: \"\"\nstartedat: \"0001-01-01T00:00:00.000Z\"\n"
      "status: \"\"\nvolumecount: 0\nvolumedetails:\n- history:\n  - details:\n      k: 1\n    step: \"\"\n"
      "    timestamp: \"0001-01-01T00:00:00.000Z\"\n    type: \"\"\n  migrationstatus: \"\"\n  name: \"\"\n"
      "  progress: 0\n  rcrelationshipname: \"\"\n  size: 0\n  sourceflashname: \"\"\n  sourcevolumeid: "
      "\"\"\n"
      "  sourcevolumename: \"\"\n  targetflashname: \"\"\n  targetvolumeid: \"\"\n  targetvolumename: \"\"\n"
      "  volumeid: v-1\n  volumemigrationid: \"\"\n  volumepool: \"\"\n");
}

}  // namespace
}  // namespace storage_api_test
