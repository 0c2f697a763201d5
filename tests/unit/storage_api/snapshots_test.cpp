// The snapshot operations end to end, their statuses, and the snapshot payloads.

#include "models/snapshots.h"

#include <vector>

#include "client/quorva_snapshots/quorva_snapshots_client.h"
#include "models/snapshot.h"
#include "models/snapshot_update.h"
#include "storage_fixture.h"

namespace storage_api_test {
namespace {

namespace snap = client::quorva_snapshots;

// Runs the snapshot delete, read, list and update operations against the fake server for cloud
// instance ci-1 and snapshot s-1. It makes one round trip per operation, uses a status table that
// separates typed answers from the generic error, and reads empty or malformed answers. The
// payload test then checks the Snapshot, SnapshotUpdate and Snapshots models on their own, and a
// last test shows that a transport returning the wrong result type ends the process. The
// single-snapshot paths append to the list paths, so changing those changes them too.
const std::string kSnaps = "/quorva/v1/cloud-instances/{cloud_instance_id}/snapshots";
const std::string kSnapshot = kSnaps + "/{snapshot_id}";
const std::string kListPath = "/quorva/v1/cloud-instances/ci-1/snapshots";
const std::string kSnapshotPath = kListPath + "/s-1";

// Each helper calls one snapshot operation with fixed IDs; only Put takes a body, set only when
// given, so a bare Put sends none.
class SnapshotsApi : public ApiTest {
 protected:
  auto Delete() {
    return api->QuorvaSnapshots->QuorvaCloudinstancesSnapshotsDelete(
        snap::QuorvaCloudinstancesSnapshotsDeleteParams().WithCloudInstanceID("ci-1").WithSnapshotID("s-1"),
        bearer);
  }
  auto Get() {
    return api->QuorvaSnapshots->QuorvaCloudinstancesSnapshotsGet(
        snap::QuorvaCloudinstancesSnapshotsGetParams().WithCloudInstanceID("ci-1").WithSnapshotID("s-1"),
        bearer);
  }
  auto Getall() {
    return api->QuorvaSnapshots->QuorvaCloudinstancesSnapshotsGetall(
        snap::QuorvaCloudinstancesSnapshotsGetallParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Put(std::optional<models::SnapshotUpdate> body = std::nullopt) {
    auto p = snap::QuorvaCloudinstancesSnapshotsPutParams().WithCloudInstanceID("ci-1").WithSnapshotID("s-1");
    if (body) p.SetBody(*body);
    return api->QuorvaSnapshots->QuorvaCloudinstancesSnapshotsPut(p, bearer);
  }
};

// The delete answer's keys come back sorted. In the read answer, the +00:00 creationDate is
// printed in Z form with milliseconds and the empty pendingTasks map is left out. List entries
// that lack required fields print them as null, and the update's empty Description is dropped from
// the request body, so only name goes out.
TEST_F(SnapshotsApi, EachOperationEndToEnd) {
  models::SnapshotUpdate rename;
  rename.Name = "new";
  rename.Description = "";
  std::vector<OpCase> cases = {
      {"quorva.cloudinstances.snapshots.delete",
       "DELETE",
       kSnapshotPath,
       "",
       "",
       {202, R"({"b":1,"a":"x"})"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaSnapshots->QuorvaCloudinstancesSnapshotsDelete(
             snap::QuorvaCloudinstancesSnapshotsDeleteParams().WithCloudInstanceID("ci-1").WithSnapshotID(
                 "s-1"),
             auth));
       },
       "[DELETE " + kSnapshot + R"(][202] quorvaCloudinstancesSnapshotsDeleteAccepted {"a":"x","b":1})"},
      {"quorva.cloudinstances.snapshots.get",
       "GET",
       kSnapshotPath,
       "",
       "",
       {200, R"({"snapshotID":"s-1","name":"n","vvmInstanceID":"i-1","volumeSnapshots":{"v-1":"vs-1"},)"
             R"("pendingTasks":{},"percentComplete":40,"creationDate":"2024-05-06T07:08:09+00:00"})"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaSnapshots->QuorvaCloudinstancesSnapshotsGet(
             snap::QuorvaCloudinstancesSnapshotsGetParams().WithCloudInstanceID("ci-1").WithSnapshotID("s-1"),
             auth));
       },
       "[GET " + kSnapshot +
           R"(][200] quorvaCloudinstancesSnapshotsGetOK {"creationDate":"2024-05-06T07:08:09.000Z","name":"n",)"
           R"("percentComplete":40,"vvmInstanceID":"i-1","snapshotID":"s-1","volumeSnapshots":{"v-1":"vs-1"}})"},
      {"quorva.cloudinstances.snapshots.getall",
       "GET",
       kListPath,
       "",
       "",
       {200, R"({"snapshots":[null,{"snapshotID":"s-1"}]})"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaSnapshots->QuorvaCloudinstancesSnapshotsGetall(
             snap::QuorvaCloudinstancesSnapshotsGetallParams().WithCloudInstanceID("ci-1"), auth));
       },
       "[GET " + kSnaps +
           R"(][200] quorvaCloudinstancesSnapshotsGetallOK {"snapshots":[null,{"name":null,"vvmInstanceID":null,)"
           R"("snapshotID":"s-1","volumeSnapshots":null}]})"},
      {"quorva.cloudinstances.snapshots.put",
       "PUT",
       kSnapshotPath,
       "",
       "{\"name\":\"new\"}\n",
       {200, "{}"},
       [rename](auto& api, auto& auth) {
         return TextOf(api.QuorvaSnapshots->QuorvaCloudinstancesSnapshotsPut(
             snap::QuorvaCloudinstancesSnapshotsPutParams()
                 .WithCloudInstanceID("ci-1")
                 .WithSnapshotID("s-1")
                 .WithBody(rename),
             auth));
       },
       "[PUT " + kSnapshot + "][200] quorvaCloudinstancesSnapshotsPutOK {}"},
  };
  RunOperations(fake, *api, bearer, cases);
}

// Delete succeeds on 202 only and documents 410; the listing documents no 404.
TEST_F(SnapshotsApi, Statuses) {
  // The nullptr rows are codes undocumented for their operation: 200 for delete, 404 for the list
  // and 202 for update. They must give the generic error, while each other row must return its
  // named type.
  std::vector<StatusCase> cases = {
      {"delete 200", "DELETE", kSnapshotPath, 200, [&] { return TextOf(Delete()); }, nullptr,
       GenericError("DELETE", kSnapshot, "quorva.cloudinstances.snapshots.delete", 200)},
      {"delete 410", "DELETE", kSnapshotPath, 410, [&] { return TextOf(Delete()); },
       IsA<snap::QuorvaCloudinstancesSnapshotsDeleteGone>,
       "[DELETE " + kSnapshot + "][410] quorvaCloudinstancesSnapshotsDeleteGone " + kErrorText},
      {"list 404", "GET", kListPath, 404, [&] { return TextOf(Getall()); }, nullptr,
       GenericError("GET", kSnaps, "quorva.cloudinstances.snapshots.getall", 404)},
      {"list 401", "GET", kListPath, 401, [&] { return TextOf(Getall()); },
       IsA<snap::QuorvaCloudinstancesSnapshotsGetallUnauthorized>,
       "[GET " + kSnaps + "][401] quorvaCloudinstancesSnapshotsGetallUnauthorized " + kErrorText},
      {"read 404", "GET", kSnapshotPath, 404, [&] { return TextOf(Get()); },
       IsA<snap::QuorvaCloudinstancesSnapshotsGetNotFound>,
       "[GET " + kSnapshot + "][404] quorvaCloudinstancesSnapshotsGetNotFound " + kErrorText},
      {"update 500", "PUT", kSnapshotPath, 500, [&] { return TextOf(Put()); },
       IsA<snap::QuorvaCloudinstancesSnapshotsPutInternalServerError>,
       "[PUT " + kSnapshot + "][500] quorvaCloudinstancesSnapshotsPutInternalServerError " + kErrorText},
      {"update 202", "PUT", kSnapshotPath, 202, [&] { return TextOf(Put()); }, nullptr,
       GenericError("PUT", kSnapshot, "quorva.cloudinstances.snapshots.put", 202)},
  };
  RunStatuses(fake, cases);

  // 204 carries no body.
  fake.On("DELETE", kSnapshotPath, {204, ""});
  // The call fails with the same generic error form used for the undocumented 200, here with code
  // 204.
  auto none = Delete();
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().Text(),
            GenericError("DELETE", kSnapshot, "quorva.cloudinstances.snapshots.delete", 204));
}

// Empty answers give a null payload for delete and update, a payload equal to the zero record for
// read, and a record without its snapshots list for the listing; a bare Put also sends an empty
// request body.
TEST_F(SnapshotsApi, EmptyBodiesAndNoBody) {
  fake.On("DELETE", kSnapshotPath, {202, ""});
  auto deleted = Delete();
  ASSERT_TRUE(deleted) << deleted.error().Text();
  EXPECT_TRUE((*deleted)->GetPayload().IsNull());
  EXPECT_EQ((*deleted)->Error(),
            "[DELETE " + kSnapshot + "][202] quorvaCloudinstancesSnapshotsDeleteAccepted null");

  fake.On("PUT", kSnapshotPath, {200, ""});
  auto updated = Put();
  ASSERT_TRUE(updated) << updated.error().Text();
  EXPECT_TRUE((*updated)->GetPayload().IsNull());
  EXPECT_EQ(fake.LastRequest().body, "");

  fake.On("GET", kSnapshotPath, {200, ""});
  auto read = Get();
  ASSERT_TRUE(read) << read.error().Text();
  EXPECT_TRUE((*read)->GetPayload()->IsZero());

  fake.On("GET", kListPath, {200, ""});
  auto listed = Getall();
  ASSERT_TRUE(listed) << listed.error().Text();
  EXPECT_FALSE((*listed)->GetPayload()->Snapshots);

  // A creationDate that cannot be parsed as a date time makes the whole read fail rather than
  // leaving the field unset.
  fake.On("GET", kSnapshotPath, {200, R"({"creationDate":"soon"})"});
  EXPECT_FALSE(Get());
}

// An update with an empty Description writes only name, and an empty update writes {} and passes.
// A bare Snapshot fails its four required fields in the fixed order name, vvmInstanceID,
// snapshotID, volumeSnapshots, and writes them as null.
TEST(SnapshotPayloads, ChecksAndWrittenForms) {
  models::SnapshotUpdate nameOnly;
  nameOnly.Name = "n";
  nameOnly.Description = "";
  // The written form keeps the empty strings, flowDetails and the required volumeSnapshots even
  // though it is empty. It drops completedTasks, the null pendingTasks and the zero
  // percentComplete, and writes the empty lastUpdateDate as the epoch zero time.
  models::Snapshot maps = Read<models::Snapshot>(
      R"({"name":"","vvmInstanceID":"","snapshotID":"","volumeSnapshots":{},"completedTasks":{},)"
      R"("flowDetails":{"a":"b"},"pendingTasks":null,"percentComplete":0,"lastUpdateDate":""})");
  // These four required fields are enough for an entry to pass. In the last list row, entry 0 is
  // null and skipped and entry 1 passes. Entry 2 lacks only name and is reported as
  // snapshots.2.name, while the empty entry 3 adds no message because checking stops at the first
  // failing entry.
  const std::string valid = R"("name":"n","vvmInstanceID":"i","snapshotID":"s","volumeSnapshots":{})";
  RunPayloads({
      {"update with a name only", Of(nameOnly), "", R"({"name":"n"})"},
      {"empty update", Of(models::SnapshotUpdate{}), "", "{}"},
      {"snapshot with nothing set", Of(models::Snapshot{}),
       kList + "name in body is required\nvvmInstanceID in body is required\nsnapshotID in body is required\n"
               "volumeSnapshots in body is required",
       R"({"name":null,"vvmInstanceID":null,"snapshotID":null,"volumeSnapshots":null})"},
      {"empty values are present; empty maps left out but the required one", Of(maps), "",
       R"({"flowDetails":{"a":"b"},"lastUpdateDate":"1970-01-01T00:00:00.000Z","name":"","vvmInstanceID":"",)"
       R"("snapshotID":"","volumeSnapshots":{}})"},
      {"check order: the instance before the snapshot ID",
       Of(Read<models::Snapshot>(R"({"name":"n","volumeSnapshots":{}})")),
       kList + "vvmInstanceID in body is required\nsnapshotID in body is required",
       R"({"name":"n","vvmInstanceID":null,"snapshotID":null,"volumeSnapshots":{}})"},
      {"list: empty passes", Of(Read<models::Snapshots>(R"({"snapshots":[]})")), "", R"({"snapshots":[]})"},
      {"list: null fails", Of(Read<models::Snapshots>(R"({"snapshots":null})")),
       kList + "snapshots in body is required", R"({"snapshots":null})"},
      {"list: the first failing entry alone, null entries skipped",
       Of(Read<models::Snapshots>(R"({"snapshots":[null,{)" + valid +
                                  R"(},{"vvmInstanceID":"i","snapshotID":"s",)"
                                  R"("volumeSnapshots":{}},{}]})")),
       kList + kList + "snapshots.2.name in body is required",
       R"({"snapshots":[null,{)" + valid +
           R"(},{"name":null,"vvmInstanceID":"i","snapshotID":"s","volumeSnapshots":{}},)"
           R"({"name":null,"vvmInstanceID":null,"snapshotID":null,"volumeSnapshots":null}]})"},
  });
}

// The transport hands a read result (GetOK) to a delete call. EXPECT_EXIT runs the call in a child
// process and expects it to exit with code 2 and a message naming both the operation ID and the
// wrong result type.
TEST(SnapshotsContract, ForeignSuccessesStopTheProcess) {
  using Wrong = WrongResultTransport<snap::QuorvaCloudinstancesSnapshotsGetOK>;
  EXPECT_EXIT(
      (void)snap::New(std::make_shared<Wrong>())
          ->QuorvaCloudinstancesSnapshotsDelete(std::nullopt, platform::openapi::BearerToken("t")),
      ::testing::ExitedWithCode(2),
      ContractStopPattern("quorva.cloudinstances.snapshots.delete", "QuorvaCloudinstancesSnapshotsGetOK"));
}

}  // namespace
}  // namespace storage_api_test
