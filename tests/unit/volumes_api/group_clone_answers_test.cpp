// The answers of the volume-group, replication and clone operations that differ from one operation
// to the next: two success slots, typed against generic statuses, empty bodies, bodies that do not
// decode, and what goes out for optional bodies, the filter and IDs.

#include <functional>
#include <optional>
#include <vector>

#include "volumes_fixture.h"

namespace volumes_api_test {
namespace {

// Fixture whose helpers each send one operation for cloud instance "ci-1" with fixed group, clone
// or task IDs through the fixture's api and bearer token. The tests register canned answers on
// fake before calling them.
class GroupsAndClonesApi : public ApiTest {
 protected:
  // Sends the group action without a body; its success carries two slots, OK and Accepted, and the
  // test below checks which one is filled.
  auto Action() {
    return api->QuorvaVolumes->QuorvaV1VolumeGroupsAction(
        vol::QuorvaV1VolumeGroupsActionParams().WithCloudInstanceID("ci-1").WithVolumeGroupID("g-1"), bearer);
  }
  auto Aux() {
    return api->QuorvaVolumes->QuorvaV1VolumeGroupsAuxgroupPost(
        vol::QuorvaV1VolumeGroupsAuxgroupPostParams().WithCloudInstanceID("ci-1"), bearer);
  }
  // The ID is a parameter so PathParameters can pass IDs with spaces, slashes, dots or nothing at
  // all; the other tests keep "g-1".
  auto GetGroup(std::string id = "g-1") {
    return api->QuorvaVolumes->QuorvaV1VolumeGroupsGet(
        vol::QuorvaV1VolumeGroupsGetParams().WithCloudInstanceID("ci-1").WithVolumeGroupID(id), bearer);
  }
  auto Relationship() {
    return api->QuorvaVolumes->QuorvaV1VolumeGroupsRelationshipPost(
        vol::QuorvaV1VolumeGroupsRelationshipPostParams().WithCloudInstanceID("ci-1").WithVolumeGroupID(
            "g-1"),
        bearer);
  }
  auto Reset() {
    return api->QuorvaVolumes->QuorvaV1VolumeGroupsResetPost(
        vol::QuorvaV1VolumeGroupsResetPostParams().WithCloudInstanceID("ci-1").WithVolumeGroupID("g-1"),
        bearer);
  }
  auto Start() {
    return api->QuorvaVolumes->QuorvaV1VolumeGroupsStartPost(
        vol::QuorvaV1VolumeGroupsStartPostParams().WithCloudInstanceID("ci-1").WithVolumeGroupID("g-1"),
        bearer);
  }
  auto Stop() {
    return api->QuorvaVolumes->QuorvaV1VolumeGroupsStopPost(
        vol::QuorvaV1VolumeGroupsStopPostParams().WithCloudInstanceID("ci-1").WithVolumeGroupID("g-1"),
        bearer);
  }
  // The task ID is a parameter for the same path tests; "t-1" matches the clone-tasks path
  // registered elsewhere in this file.
  auto CloneTask(std::string id = "t-1") {
    return api->QuorvaVolumes->QuorvaV2VolumesClonetasksGet(
        vol::QuorvaV2VolumesClonetasksGetParams().WithCloudInstanceID("ci-1").WithCloneTaskID(id), bearer);
  }
  auto CloneV1() {
    return api->QuorvaVolumes->QuorvaVolumesClonePost(
        vol::QuorvaVolumesClonePostParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Prepare() {
    return api->QuorvaVolumes->QuorvaV2VolumesclonePost(
        vol::QuorvaV2VolumesclonePostParams().WithCloudInstanceID("ci-1"), bearer);
  }
  // The cancel body is optional so WhatGoesOut can compare a call with an empty body object
  // against a call with no body.
  auto Cancel(std::optional<models::VolumesCloneCancel> body = std::nullopt) {
    auto p =
        vol::QuorvaV2VolumescloneCancelPostParams().WithCloudInstanceID("ci-1").WithVolumesCloneID("vc-1");
    // SetBody is called only when a body was given; otherwise the params carry none, and the
    // request goes out with an empty body and no Content-Type header.
    if (body) p.SetBody(*body);
    return api->QuorvaVolumes->QuorvaV2VolumescloneCancelPost(p, bearer);
  }
  // The volumes-clone ID is a parameter so PathParameters can try "", "." and ".." against the
  // start operation.
  auto StartClone(std::string id = "vc-1") {
    return api->QuorvaVolumes->QuorvaV2VolumescloneStartPost(
        vol::QuorvaV2VolumescloneStartPostParams().WithCloudInstanceID("ci-1").WithVolumesCloneID(id),
        bearer);
  }
  auto GetClone() {
    return api->QuorvaVolumes->QuorvaV2VolumescloneGet(
        vol::QuorvaV2VolumescloneGetParams().WithCloudInstanceID("ci-1").WithVolumesCloneID("vc-1"), bearer);
  }
  // SetFilter runs only when the optional is engaged. An engaged empty string still reaches
  // SetFilter, yet WhatGoesOut expects no query for it.
  auto ListClones(std::optional<std::string> filter) {
    auto p = vol::QuorvaV2VolumescloneGetallParams().WithCloudInstanceID("ci-1");
    if (filter) p.SetFilter(*filter);
    return api->QuorvaVolumes->QuorvaV2VolumescloneGetall(p, bearer);
  }
  auto DeleteClone() {
    return api->QuorvaVolumes->QuorvaV2VolumescloneDelete(
        vol::QuorvaV2VolumescloneDeleteParams().WithCloudInstanceID("ci-1").WithVolumesCloneID("vc-1"),
        bearer);
  }
};

// The action and the auxiliary-group creation fill the slot of the code that came back.
TEST_F(GroupsAndClonesApi, TwoSuccessCodesFillOneSlotEach) {
  // A 200 with a JSON body must land only in the OK slot.
  fake.On("POST", kGroupsPath + "/g-1", {200, R"({"a":1})"});
  auto ok = Action();
  ASSERT_TRUE(ok) << ok.error().Text();
  ASSERT_TRUE(ok->OK);
  EXPECT_FALSE(ok->Accepted);
  // The same method and path are registered again. The next call must see the 202, as the
  // assertions below require.
  fake.On("POST", kGroupsPath + "/g-1", {202, ""});
  auto accepted = Action();
  ASSERT_TRUE(accepted) << accepted.error().Text();
  EXPECT_FALSE(accepted->OK);
  ASSERT_TRUE(accepted->Accepted);
  // A 202 with an empty body is still a success: the Accepted slot is set and its payload is null,
  // not an error.
  EXPECT_TRUE(accepted->Accepted->GetPayload().IsNull());
  EXPECT_EQ(fake.LastRequest().method, "POST");  // the group's own path, where GET reads it

  // An empty 200 body for the auxiliary group still yields a record rather than a null payload.
  fake.On("POST", kGroupsPath + "/auxgroup", {200, ""});
  auto dryRun = Aux();
  ASSERT_TRUE(dryRun) << dryRun.error().Text();
  ASSERT_TRUE(dryRun->OK);
  EXPECT_FALSE(dryRun->Accepted);
  ASSERT_TRUE(dryRun->OK->GetPayload());  // an empty dry-run record
  // The empty record has default fields: an empty group name and an unset volume list.
  EXPECT_TRUE(dryRun->OK->GetPayload()->GroupName.empty());
  EXPECT_FALSE(dryRun->OK->GetPayload()->Volumes);

  // A 202 fills only Accepted, and its body decodes into the created group's fields.
  fake.On("POST", kGroupsPath + "/auxgroup", {202, R"({"id":"g-9","volumeGroupName":"aux"})"});
  auto created = Aux();
  ASSERT_TRUE(created) << created.error().Text();
  EXPECT_FALSE(created->OK);
  ASSERT_TRUE(created->Accepted);
  // ID is dereferenced, so it is held as an optional or pointer that the decoder set from "id".
  EXPECT_EQ(*created->Accepted->GetPayload()->ID, "g-9");
}

// Each operation has a typed response only for the status codes it declares; any other code, even
// 200 or 202, becomes a generic error.
TEST_F(GroupsAndClonesApi, StatusesAreTypedOnlyWhereTheOperationDocumentsThem) {
  // Row layout: name, method, concrete path, status, call returning the result text, predicate for
  // the expected typed error (nullptr when none is typed), and the expected text. Typed rows print
  // "[METHOD template][code] name" plus kErrorText. Generic rows use GenericError with the method,
  // path template, operation id and code.
  std::vector<StatusCase> cases = {
      {"action 404", "POST", kGroupsPath + "/g-1", 404,
       [&] {
         // Action has two success slots, so SlotText is given both members to read; single-slot
         // operations go through TextOf.
         return SlotText(Action(), &vol::QuorvaV1VolumeGroupsActionSuccess::OK,
                         &vol::QuorvaV1VolumeGroupsActionSuccess::Accepted);
       },
       IsA<vol::QuorvaV1VolumeGroupsActionNotFound>,
       "[POST " + kGroups + "/{volume_group_id}][404] quorvaV1VolumeGroupsActionNotFound " + kErrorText},
      {"relationship 202", "POST", kGroupsPath + "/g-1/relationship", 202,
       [&] { return TextOf(Relationship()); }, nullptr,
       GenericError("POST", kGroups + "/{volume_group_id}/relationship",
                    "quorva.v1.volumeGroups.relationship.post", 202)},
      {"reset 200", "POST", kGroupsPath + "/g-1/reset", 200, [&] { return TextOf(Reset()); }, nullptr,
       GenericError("POST", kGroups + "/{volume_group_id}/reset", "quorva.v1.volumeGroups.reset.post", 200)},
      {"start 200", "POST", kGroupsPath + "/g-1/start", 200, [&] { return TextOf(Start()); }, nullptr,
       GenericError("POST", kGroups + "/{volume_group_id}/start", "quorva.v1.volumeGroups.start.post", 200)},
      {"stop 200", "POST", kGroupsPath + "/g-1/stop", 200, [&] { return TextOf(Stop()); }, nullptr,
       GenericError("POST", kGroups + "/{volume_group_id}/stop", "quorva.v1.volumeGroups.stop.post", 200)},
      {"stop 404", "POST", kGroupsPath + "/g-1/stop", 404, [&] { return TextOf(Stop()); },
       IsA<vol::QuorvaV1VolumeGroupsStopPostNotFound>,
       "[POST " + kGroups + "/{volume_group_id}/stop][404] quorvaV1VolumeGroupsStopPostNotFound " +
           kErrorText},
      {"prepare 403", "POST", kClonesPath, 403, [&] { return TextOf(Prepare()); },
       IsA<vol::QuorvaV2VolumesclonePostForbidden>,
       "[POST " + kClones + "][403] quorvaV2VolumesclonePostForbidden " + kErrorText},
      {"prepare 200", "POST", kClonesPath, 200, [&] { return TextOf(Prepare()); }, nullptr,
       GenericError("POST", kClones, "quorva.v2.volumesclone.post", 200)},
      {"read 403", "GET", kClonesPath + "/vc-1", 403, [&] { return TextOf(GetClone()); }, nullptr,
       GenericError("GET", kClones + "/{volumes_clone_id}", "quorva.v2.volumesclone.get", 403)},
      {"list 403", "GET", kClonesPath, 403, [&] { return TextOf(ListClones(std::nullopt)); }, nullptr,
       GenericError("GET", kClones, "quorva.v2.volumesclone.getall", 403)},
      {"delete 403", "DELETE", kClonesPath + "/vc-1", 403, [&] { return TextOf(DeleteClone()); }, nullptr,
       GenericError("DELETE", kClones + "/{volumes_clone_id}", "quorva.v2.volumesclone.delete", 403)},
      {"cancel 400", "POST", kClonesPath + "/vc-1/cancel", 400, [&] { return TextOf(Cancel()); }, nullptr,
       GenericError("POST", kClones + "/{volumes_clone_id}/cancel", "quorva.v2.volumesclone.cancel.post",
                    400)},
      {"start 400", "POST", kClonesPath + "/vc-1/start", 400, [&] { return TextOf(StartClone()); }, nullptr,
       GenericError("POST", kClones + "/{volumes_clone_id}/start", "quorva.v2.volumesclone.start.post", 400)},
      {"start 202", "POST", kClonesPath + "/vc-1/start", 202, [&] { return TextOf(StartClone()); }, nullptr,
       GenericError("POST", kClones + "/{volumes_clone_id}/start", "quorva.v2.volumesclone.start.post", 202)},
      {"clone task 409", "GET", "/quorva/v2/cloud-instances/ci-1/volumes/clone-tasks/t-1", 409,
       [&] { return TextOf(CloneTask()); }, IsA<vol::QuorvaV2VolumesClonetasksGetConflict>,
       "[GET /quorva/v2/cloud-instances/{cloud_instance_id}/volumes/clone-tasks/{clone_task_id}][409] "
       "quorvaV2VolumesClonetasksGetConflict " +
           kErrorText},
      {"v1 clone 404", "POST", "/quorva/v1/cloud-instances/ci-1/volumes/clone", 404,
       [&] { return TextOf(CloneV1()); }, nullptr,
       GenericError("POST", "/quorva/v1/cloud-instances/{cloud_instance_id}/volumes/clone",
                    "quorva.volumes.clone.post", 404)},
      {"v1 clone 409", "POST", "/quorva/v1/cloud-instances/ci-1/volumes/clone", 409,
       [&] { return TextOf(CloneV1()); }, IsA<vol::QuorvaVolumesClonePostConflict>,
       "[POST /quorva/v1/cloud-instances/{cloud_instance_id}/volumes/clone][409] "
       "quorvaVolumesClonePostConflict " +
           kErrorText},
  };
  // RunStatuses is given the fake and the whole table.
  RunStatuses(fake, cases);
}

// Empty 202 bodies are no payload and no failure; bodies of the wrong shape are the decoder's failure.
TEST_F(GroupsAndClonesApi, EmptyAndUndecodableBodies) {
  // Four operations answer with empty bodies: three with 202 and the clone delete with 200.
  fake.On("DELETE", kGroupsPath + "/g-1", {202, ""});
  fake.On("PUT", kGroupsPath + "/g-1", {202, ""});
  fake.On("POST", kGroupsPath + "/g-1/reset", {202, ""});
  fake.On("DELETE", kClonesPath + "/vc-1", {200, ""});
  // The group delete is called directly because the fixture has no helper for it.
  auto deleted = api->QuorvaVolumes->QuorvaV1VolumeGroupsDelete(
      vol::QuorvaV1VolumeGroupsDeleteParams().WithCloudInstanceID("ci-1").WithVolumeGroupID("g-1"), bearer);
  ASSERT_TRUE(deleted) << deleted.error().Text();
  // An empty body gives a success with a null payload instead of a decode failure.
  EXPECT_TRUE((*deleted)->GetPayload().IsNull());
  auto updated = api->QuorvaVolumes->QuorvaV1VolumeGroupsPut(
      vol::QuorvaV1VolumeGroupsPutParams().WithCloudInstanceID("ci-1").WithVolumeGroupID("g-1"), bearer);
  ASSERT_TRUE(updated) << updated.error().Text();
  EXPECT_TRUE((*updated)->GetPayload().IsNull());
  auto reset = Reset();
  ASSERT_TRUE(reset) << reset.error().Text();
  EXPECT_TRUE((*reset)->GetPayload().IsNull());
  auto cloneDeleted = DeleteClone();
  ASSERT_TRUE(cloneDeleted) << cloneDeleted.error().Text();
  EXPECT_TRUE((*cloneDeleted)->GetPayload().IsNull());

  // One undecodable-body case: where to register it, the body to return, and a callback that
  // reports whether the call still produced a value.
  struct Bad {
    std::string method, path, body;
    std::function<bool()> succeeds;
  };
  // Each body has one field of a shape its model rejects. progress is a number where the
  // operations table sends the string "50"; createdAt is not a timestamp; percentComplete is 1.5
  // where that table only uses whole numbers; clonedVolumes is an object where a list is sent.
  std::vector<Bad> bad = {
      {"POST", kGroupsPath + "/g-1/relationship", R"({"group-relationships":[{"id":"r","progress":50}]})",
       [&] { return Relationship().has_value(); }},
      {"GET", kGroupsPath + "/g-1", R"({"id":"g-1","createdAt":"not a date"})",
       [&] { return GetGroup().has_value(); }},
      {"GET", kClonesPath + "/vc-1", R"({"percentComplete":1.5})", [&] { return GetClone().has_value(); }},
      {"GET", "/quorva/v2/cloud-instances/ci-1/volumes/clone-tasks/t-1", R"({"clonedVolumes":{}})",
       [&] { return CloneTask().has_value(); }},
  };
  // SCOPED_TRACE labels any failure with the offending body, since all cases share one assertion.
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.body);
    // Every case uses status 200, so a failure can only come from decoding the body, not from the
    // status.
    fake.On(b.method, b.path, {200, b.body});
    EXPECT_FALSE(b.succeeds());
  }
}

// Optional bodies go out only when set; the filter only when it holds a text.
TEST_F(GroupsAndClonesApi, WhatGoesOut) {
  fake.On("POST", kClonesPath + "/vc-1/cancel", {202, "{}"});
  // A default-constructed cancel body is encoded as "{}" followed by the encoder's newline.
  ASSERT_TRUE(Cancel(models::VolumesCloneCancel{}));
  EXPECT_EQ(fake.LastRequest().body, "{}\n");
  // With no body set, nothing is written and no Content-Type header is added.
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(fake.LastRequest().body, "");
  EXPECT_FALSE(fake.LastRequest().HasHeader("Content-Type"));

  fake.On("POST", kClonesPath + "/vc-1/execute", {202, "{}"});
  models::VolumesCloneExecute execute;
  execute.Name = "c";
  // Only Name is set on the execute body; the expected text shows the unset rollback flag left out
  // entirely.
  ASSERT_TRUE(api->QuorvaVolumes->QuorvaV2VolumescloneExecutePost(vol::QuorvaV2VolumescloneExecutePostParams()
                                                                      .WithCloudInstanceID("ci-1")
                                                                      .WithVolumesCloneID("vc-1")
                                                                      .WithBody(execute),
                                                                  bearer));
  EXPECT_EQ(fake.LastRequest().body, "{\"name\":\"c\"}\n");

  fake.On("POST", kClonesPath, {202, "{}"});
  ASSERT_TRUE(api->QuorvaVolumes->QuorvaV2VolumesclonePost(
      vol::QuorvaV2VolumesclonePostParams().WithCloudInstanceID("ci-1").WithBody(
          models::VolumesCloneCreate{}),
      bearer));
  // A default VolumesCloneCreate writes both fields as null instead of omitting them. Encoding of
  // unset fields therefore differs from model to model.
  EXPECT_EQ(fake.LastRequest().body, "{\"name\":null,\"volumeIDs\":null}\n");

  fake.On("GET", kClonesPath, {200, "{}"});
  struct Case {
    std::optional<std::string> filter;
    std::string query;
  };
  // Three cases: an unset filter and an empty filter both give an empty query; "failed" gives
  // "filter=failed".
  for (const Case& c : {Case{std::nullopt, ""}, Case{"", ""}, Case{"failed", "filter=failed"}}) {
    ASSERT_TRUE(ListClones(c.filter));
    EXPECT_EQ(fake.LastRequest().query, c.query);
  }
}

// Group, clone and task IDs are one segment each; one that would address another resource is
// refused before anything is sent.
TEST_F(GroupsAndClonesApi, PathParameters) {
  // "my group/1" must travel as one segment: the space becomes %20 and the slash %2F, giving
  // "my%20group%2F1".
  fake.On("GET", kGroupsPath + "/my%20group%2F1", {200, R"({"id":"g"})"});
  ASSERT_TRUE(GetGroup("my group/1"));
  EXPECT_EQ(fake.LastRequest().path, kGroupsPath + "/my%20group%2F1");

  // Clear drops the recorded requests, so the empty check at the end covers only the refused calls
  // below.
  fake.Clear();
  // An empty ID would drop the segment, and "." or ".." would resolve to the parent path. Each of
  // the three operations must fail for these values.
  for (std::string bad : {"", ".", ".."}) {
    EXPECT_FALSE(GetGroup(bad)) << "'" << bad << "'";
    EXPECT_FALSE(CloneTask(bad)) << "'" << bad << "'";
    EXPECT_FALSE(StartClone(bad)) << "'" << bad << "'";
  }
  // Calling getall with no params at all must also fail before sending.
  EXPECT_FALSE(api->QuorvaVolumes->QuorvaV1VolumeGroupsGetall(std::nullopt, bearer));
  // Nothing reached the fake, which proves every refusal happened on the client side.
  EXPECT_TRUE(fake.Requests().empty());
}

// Wrong is WrongResultTransport instantiated with the get-group OK type, and a client built on it
// is handed to other operations. Each call must end the process with exit code 2 and a message
// matched by ContractStopPattern. For action and auxgroup the pattern names the package
// "quorva_volumes"; for relationship it names the operation id. All three also name the foreign
// type.
TEST(GroupsApiContract, ForeignSuccessesStopNamingThePackageOrTheOperation) {
  using Wrong = WrongResultTransport<vol::QuorvaV1VolumeGroupsGetOK>;
  const auto auth = platform::openapi::BearerToken("t");
  EXPECT_EXIT((void)vol::New(std::make_shared<Wrong>())->QuorvaV1VolumeGroupsAction(std::nullopt, auth),
              ::testing::ExitedWithCode(2),
              ContractStopPattern("quorva_volumes", "QuorvaV1VolumeGroupsGetOK"));
  EXPECT_EXIT((void)vol::New(std::make_shared<Wrong>())->QuorvaV1VolumeGroupsAuxgroupPost(std::nullopt, auth),
              ::testing::ExitedWithCode(2),
              ContractStopPattern("quorva_volumes", "QuorvaV1VolumeGroupsGetOK"));
  EXPECT_EXIT(
      (void)vol::New(std::make_shared<Wrong>())->QuorvaV1VolumeGroupsRelationshipPost(std::nullopt, auth),
      ::testing::ExitedWithCode(2),
      ContractStopPattern("quorva.v1.volumeGroups.relationship.post", "QuorvaV1VolumeGroupsGetOK"));
}

}  // namespace
}  // namespace volumes_api_test
