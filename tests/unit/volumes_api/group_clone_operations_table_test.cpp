// Every volume-group, replication, clone-task and volumes-clone operation once end to end: what goes
// out (method, path, query, bearer token, body) and the success text that comes back.

#include <vector>

#include "volumes_fixture.h"

namespace volumes_api_test {
namespace {

// Expected success texts show the path template, not the concrete IDs sent, so these constants
// build that prefix.
const std::string kGroup = kGroups + "/{volume_group_id}";
const std::string kClone = kClones + "/{volumes_clone_id}";

// Copies the C strings into a vector of std::string in the given order, for the list fields of the
// request models.
std::vector<std::string> Ids(std::initializer_list<const char*> ids) {
  return {ids.begin(), ids.end()};
}

// Builds the request models first and then one OpCase per operation. Each case holds the operation
// id, method, concrete path, expected query, expected encoded body (JSON plus a trailing newline,
// or empty when no body is sent), canned status and body, the call, and the expected result text.
// The lambdas capture their models by value, so the table stays usable after this function
// returns.
std::vector<OpCase> GroupCloneCases() {
  models::VolumeGroupAction action;
  action.Action = "resize";
  // An explicitly empty list encodes as "[]", not null; the expected action body depends on it.
  action.Parameters = std::vector<std::string>{};
  models::VolumeGroupCreate create;
  create.Description = "d";
  create.VolumeGroupName = "g";
  create.Volumes = Ids({"v1", "v2"});
  models::VolumeGroupUpdate update;
  update.AddVolumes = Ids({"v1"});
  update.VolumeGroupName = "g1";
  models::VolumeGroupAuxMirror aux;
  aux.DryRun = true;
  aux.SourceCloudID = "ci-0";
  aux.SourceVolumeGroupName = "g";
  aux.Volumes = Ids({"v1"});
  models::VolumeGroupRelationshipRequest relationship;
  // False is still written out: the expected body is {"secondary":false}.
  relationship.Secondary = false;
  models::VolumeGroupReset reset;
  reset.Status = "available";
  models::VolumeGroupStart start;
  start.Primary = "master";
  models::VolumeGroupStop stop;
  stop.Access = false;
  models::VolumesCloneAsyncRequest cloneTask;
  cloneTask.Name = "c";
  // The IDs stay in the given order (v2 then v1); nothing sorts them.
  cloneTask.VolumeIDs = Ids({"v2", "v1"});
  models::VolumesCloneRequest cloneV1;
  cloneV1.DisplayName = "c";
  cloneV1.VolumeIDs = Ids({"v1"});
  models::VolumesCloneCancel cancel;
  cancel.Force = true;
  models::VolumesCloneExecute execute;
  execute.Name = "clone";
  execute.RollbackPrepare = true;
  models::VolumesCloneCreate prepare;
  prepare.Name = "vc";
  // "v 2" has a space, which a JSON body carries as-is, unlike a path segment.
  prepare.VolumeIDs = Ids({"v1", "v 2"});

  return {
      {"quorva.v1.volumeGroups.action",
       "POST",
       kGroupsPath + "/g-1",
       "",
       "{\"action\":\"resize\",\"parameters\":[]}\n",
       {200, R"({"done":1})"},
       [action](auto& api, auto& auth) {
         // Action fills one of two slots, so SlotText is told which members to read; the 200 lands
         // in OK.
         return SlotText(api.QuorvaVolumes->QuorvaV1VolumeGroupsAction(vol::QuorvaV1VolumeGroupsActionParams()
                                                                           .WithCloudInstanceID("ci-1")
                                                                           .WithVolumeGroupID("g-1")
                                                                           .WithBody(action),
                                                                       auth),
                         &vol::QuorvaV1VolumeGroupsActionSuccess::OK,
                         &vol::QuorvaV1VolumeGroupsActionSuccess::Accepted);
       },
       "[POST " + kGroup + R"(][200] quorvaV1VolumeGroupsActionOK {"done":1})"},
      {"quorva.v1.volumeGroups.delete",
       "DELETE",
       kGroupsPath + "/g-1",
       "",
       "",
       {202, ""},
       [](auto& api, auto& auth) {
         // A 202 with an empty body prints its payload as "null".
         return TextOf(api.QuorvaVolumes->QuorvaV1VolumeGroupsDelete(
             vol::QuorvaV1VolumeGroupsDeleteParams().WithCloudInstanceID("ci-1").WithVolumeGroupID("g-1"),
             auth));
       },
       "[DELETE " + kGroup + "][202] quorvaV1VolumeGroupsDeleteAccepted null"},
      {"quorva.v1.volumeGroups.get",
       "GET",
       kGroupsPath + "/g-1",
       "",
       "",
       {200, R"({"id":"g-1","volumeGroupName":"g","createdAt":null,"volumes":["v1"],"status":"","x":{}})"},
       [](auto& api, auto& auth) {
         // The canned body has a null createdAt, an empty status and an unknown "x". The printed
         // record has createdAt as kZero, no status and no x, and it adds volumeTypes as null. Its
         // keys are in alphabetical order.
         return TextOf(api.QuorvaVolumes->QuorvaV1VolumeGroupsGet(
             vol::QuorvaV1VolumeGroupsGetParams().WithCloudInstanceID("ci-1").WithVolumeGroupID("g-1"),
             auth));
       },
       "[GET " + kGroup + R"(][200] quorvaV1VolumeGroupsGetOK {"createdAt":")" + kZero +
           R"(","id":"g-1","volumeGroupName":"g","volumeTypes":null,"volumes":["v1"]})"},
      {"quorva.v1.volumeGroups.getall",
       "GET",
       kGroupsPath,
       "",
       "",
       {200, R"({"groups":[{"id":"g-1","volumeGroupName":"g","createdAt":"2024-01-02T03:04:05.5Z"},null]})"},
       [](auto& api, auto& auth) {
         // The timestamp "…05.5Z" is printed with three fraction digits as "…05.500Z". The null
         // list entry is kept, and the missing volumes field prints as null.
         return TextOf(api.QuorvaVolumes->QuorvaV1VolumeGroupsGetall(
             vol::QuorvaV1VolumeGroupsGetallParams().WithCloudInstanceID("ci-1"), auth));
       },
       "[GET " + kGroups +
           R"(][200] quorvaV1VolumeGroupsGetallOK {"groups":[{"createdAt":"2024-01-02T03:04:05.500Z","id":"g-1",)"
           R"("volumeGroupName":"g","volumeTypes":null,"volumes":null},null]})"},
      {"quorva.v1.volumeGroups.post",
       "POST",
       kGroupsPath,
       "",
       "{\"description\":\"d\",\"volumeGroupName\":\"g\",\"volumes\":[\"v1\",\"v2\"]}\n",
       {202, R"({"id":"g-2","volumeGroupName":"g"})"},
       [create](auto& api, auto& auth) {
         // The 202 body has no createdAt, so the printed record falls back to kZero, as in the get
         // case.
         return TextOf(api.QuorvaVolumes->QuorvaV1VolumeGroupsPost(
             vol::QuorvaV1VolumeGroupsPostParams().WithCloudInstanceID("ci-1").WithBody(create), auth));
       },
       "[POST " + kGroups + R"(][202] quorvaV1VolumeGroupsPostAccepted {"createdAt":")" + kZero +
           R"(","id":"g-2","volumeGroupName":"g","volumeTypes":null,"volumes":null})"},
      {"quorva.v1.volumeGroups.put",
       "PUT",
       kGroupsPath + "/g-1",
       "",
       "{\"addVolumes\":[\"v1\"],\"removeVolumes\":null,\"volumeGroupName\":\"g1\"}\n",
       {202, "{}"},
       [update](auto& api, auto& auth) {
         // RemoveVolumes was never set and is encoded as null alongside the two set fields.
         return TextOf(api.QuorvaVolumes->QuorvaV1VolumeGroupsPut(vol::QuorvaV1VolumeGroupsPutParams()
                                                                      .WithCloudInstanceID("ci-1")
                                                                      .WithVolumeGroupID("g-1")
                                                                      .WithBody(update),
                                                                  auth));
       },
       "[PUT " + kGroup + "][202] quorvaV1VolumeGroupsPutAccepted {}"},

      {"quorva.v1.volumeGroups.auxgroup.post",
       "POST",
       kGroupsPath + "/auxgroup",
       "",
       "{\"dryRun\":true,\"sourceCloudID\":\"ci-0\",\"sourceVolumeGroupName\":\"g\",\"volumes\":[\"v1\"]}\n",
       {200, R"({"groupName":"aux","volumes":["v1"]})"},
       [aux](auto& api, auto& auth) {
         // The aux group also has two slots. A 200 fills OK, and the body is printed with its
         // fields as given.
         return SlotText(
             api.QuorvaVolumes->QuorvaV1VolumeGroupsAuxgroupPost(
                 vol::QuorvaV1VolumeGroupsAuxgroupPostParams().WithCloudInstanceID("ci-1").WithBody(aux),
                 auth),
             &vol::QuorvaV1VolumeGroupsAuxgroupPostSuccess::OK,
             &vol::QuorvaV1VolumeGroupsAuxgroupPostSuccess::Accepted);
       },
       "[POST " + kGroups +
           R"(/auxgroup][200] quorvaV1VolumeGroupsAuxgroupPostOK {"groupName":"aux","volumes":["v1"]})"},
      {"quorva.v1.volumeGroups.relationship.post",
       "POST",
       kGroupsPath + "/g-1/relationship",
       "",
       "{\"secondary\":false}\n",
       {200, R"({"group-relationships":[{"id":"r1","progress":"50","state":"consistent","x":"y"},null]})"},
       [relationship](auto& api, auto& auth) {
         // The unknown "x" inside the relationship entry is dropped, while the null entry and the
         // string progress are kept.
         return TextOf(api.QuorvaVolumes->QuorvaV1VolumeGroupsRelationshipPost(
             vol::QuorvaV1VolumeGroupsRelationshipPostParams()
                 .WithCloudInstanceID("ci-1")
                 .WithVolumeGroupID("g-1")
                 .WithBody(relationship),
             auth));
       },
       "[POST " + kGroup +
           R"(/relationship][200] quorvaV1VolumeGroupsRelationshipPostOK {"group-relationships":[{"id":"r1",)"
           R"("progress":"50","state":"consistent"},null]})"},
      {"quorva.v1.volumeGroups.reset.post",
       "POST",
       kGroupsPath + "/g-1/reset",
       "",
       "{\"status\":\"available\"}\n",
       {202, ""},
       [reset](auto& api, auto& auth) {
         // The reset answers 202 with an empty body, which prints as "null" like the group delete.
         return TextOf(
             api.QuorvaVolumes->QuorvaV1VolumeGroupsResetPost(vol::QuorvaV1VolumeGroupsResetPostParams()
                                                                  .WithCloudInstanceID("ci-1")
                                                                  .WithVolumeGroupID("g-1")
                                                                  .WithBody(reset),
                                                              auth));
       },
       "[POST " + kGroup + "/reset][202] quorvaV1VolumeGroupsResetPostAccepted null"},
      {"quorva.v1.volumeGroups.start.post",
       "POST",
       kGroupsPath + "/g-1/start",
       "",
       "{\"primary\":\"master\"}\n",
       {202, R"({"started":true})"},
       [start](auto& api, auto& auth) {
         // The start answer's text repeats its body {"started":true} unchanged.
         return TextOf(
             api.QuorvaVolumes->QuorvaV1VolumeGroupsStartPost(vol::QuorvaV1VolumeGroupsStartPostParams()
                                                                  .WithCloudInstanceID("ci-1")
                                                                  .WithVolumeGroupID("g-1")
                                                                  .WithBody(start),
                                                              auth));
       },
       "[POST " + kGroup + R"(/start][202] quorvaV1VolumeGroupsStartPostAccepted {"started":true})"},
      {"quorva.v1.volumeGroups.stop.post",
       "POST",
       kGroupsPath + "/g-1/stop",
       "",
       "{\"access\":false}\n",
       {202, "{}"},
       [stop](auto& api, auto& auth) {
         return TextOf(
             api.QuorvaVolumes->QuorvaV1VolumeGroupsStopPost(vol::QuorvaV1VolumeGroupsStopPostParams()
                                                                 .WithCloudInstanceID("ci-1")
                                                                 .WithVolumeGroupID("g-1")
                                                                 .WithBody(stop),
                                                             auth));
       },
       "[POST " + kGroup + "/stop][202] quorvaV1VolumeGroupsStopPostAccepted {}"},

      {"quorva.v2.volumes.clone.post",
       "POST",
       "/quorva/v2/cloud-instances/ci-1/volumes/clone",
       "",
       "{\"name\":\"c\",\"volumeIDs\":[\"v2\",\"v1\"]}\n",
       {202, R"({"href":"/t-1","cloneTaskID":"t-1"})"},
       [cloneTask](auto& api, auto& auth) {
         // The printed body has its keys in alphabetical order (cloneTaskID before href), not in
         // the order received.
         return TextOf(api.QuorvaVolumes->QuorvaV2VolumesClonePost(
             vol::QuorvaV2VolumesClonePostParams().WithCloudInstanceID("ci-1").WithBody(cloneTask), auth));
       },
       "[POST /quorva/v2/cloud-instances/{cloud_instance_id}/volumes/clone][202] "
       "quorvaV2VolumesClonePostAccepted "
       R"({"cloneTaskID":"t-1","href":"/t-1"})"},
      {"quorva.v2.volumes.clonetasks.get",
       "GET",
       "/quorva/v2/cloud-instances/ci-1/volumes/clone-tasks/t-1",
       "",
       "",
       {200,
        R"({"status":"running","percentComplete":0,"clonedVolumes":[{"sourceVolumeID":"v1","clonedVolumeID":"c1"},null]})"},
       [](auto& api, auto& auth) {
         // percentComplete 0 stays in the output, unlike the empty status in the group get, and
         // the null entry of clonedVolumes is kept.
         return TextOf(api.QuorvaVolumes->QuorvaV2VolumesClonetasksGet(
             vol::QuorvaV2VolumesClonetasksGetParams().WithCloudInstanceID("ci-1").WithCloneTaskID("t-1"),
             auth));
       },
       "[GET /quorva/v2/cloud-instances/{cloud_instance_id}/volumes/clone-tasks/{clone_task_id}][200] "
       R"(quorvaV2VolumesClonetasksGetOK {"clonedVolumes":[{"clonedVolumeID":"c1","sourceVolumeID":"v1"},null],)"
       R"("percentComplete":0,"status":"running"})"},
      {"quorva.volumes.clone.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1/volumes/clone",
       "",
       "{\"displayName\":\"c\",\"volumeIDs\":[\"v1\"]}\n",
       {200, R"({"clonedVolumes":{"v1":{"size":1.50}},"additionalProperties":"x","other":1})"},
       [cloneV1](auto& api, auto& auth) {
         // The unknown "other" is dropped, but a field literally named "additionalProperties" is
         // kept. The number 1.50 is printed with its original digits.
         return TextOf(api.QuorvaVolumes->QuorvaVolumesClonePost(
             vol::QuorvaVolumesClonePostParams().WithCloudInstanceID("ci-1").WithBody(cloneV1), auth));
       },
       "[POST /quorva/v1/cloud-instances/{cloud_instance_id}/volumes/clone][200] quorvaVolumesClonePostOK "
       R"({"additionalProperties":"x","clonedVolumes":{"v1":{"size":1.50}}})"},

      {"quorva.v2.volumesclone.cancel.post",
       "POST",
       kClonesPath + "/vc-1/cancel",
       "",
       "{\"force\":true}\n",
       {202, R"({"volumesCloneID":"vc-1","action":"cancel","percentComplete":10})"},
       [cancel](auto& api, auto& auth) {
         // The answer lacks creationDate and lastUpdateDate, so both print as kZero.
         return TextOf(
             api.QuorvaVolumes->QuorvaV2VolumescloneCancelPost(vol::QuorvaV2VolumescloneCancelPostParams()
                                                                   .WithCloudInstanceID("ci-1")
                                                                   .WithVolumesCloneID("vc-1")
                                                                   .WithBody(cancel),
                                                               auth));
       },
       "[POST " + kClone +
           R"(/cancel][202] quorvaV2VolumescloneCancelPostAccepted {"action":"cancel","creationDate":")" +
           kZero + R"(","lastUpdateDate":")" + kZero + R"(","percentComplete":10,"volumesCloneID":"vc-1"})"},
      {"quorva.v2.volumesclone.delete",
       "DELETE",
       kClonesPath + "/vc-1",
       "",
       "",
       {200, "{}"},
       [](auto& api, auto& auth) {
         // The clone delete succeeds with 200 and prints its {} body.
         return TextOf(api.QuorvaVolumes->QuorvaV2VolumescloneDelete(
             vol::QuorvaV2VolumescloneDeleteParams().WithCloudInstanceID("ci-1").WithVolumesCloneID("vc-1"),
             auth));
       },
       "[DELETE " + kClone + "][200] quorvaV2VolumescloneDeleteOK {}"},
      {"quorva.v2.volumesclone.execute.post",
       "POST",
       kClonesPath + "/vc-1/execute",
       "",
       "{\"name\":\"clone\",\"rollbackPrepare\":true}\n",
       {202, R"({"percentComplete":0,"status":"executing"})"},
       [execute](auto& api, auto& auth) {
         // Both execute fields are set, so both appear in the expected body; the missing dates
         // again print as kZero.
         return TextOf(
             api.QuorvaVolumes->QuorvaV2VolumescloneExecutePost(vol::QuorvaV2VolumescloneExecutePostParams()
                                                                    .WithCloudInstanceID("ci-1")
                                                                    .WithVolumesCloneID("vc-1")
                                                                    .WithBody(execute),
                                                                auth));
       },
       "[POST " + kClone + R"(/execute][202] quorvaV2VolumescloneExecutePostAccepted {"creationDate":")" +
           kZero + R"(","lastUpdateDate":")" + kZero + R"(","percentComplete":0,"status":"executing"})"},
      {"quorva.v2.volumesclone.get",
       "GET",
       kClonesPath + "/vc-1",
       "",
       "",
       {200,
        R"({"volumesCloneID":"vc-1","percentComplete":100,"creationDate":"2024-01-02T03:04:05Z","lastUpdateDate":null,)"
        R"("clonedVolumes":[{"source":{"name":"a","volumeID":"v1"},"clone":{"volumeID":"c1","name":""}},null]})"},
       [](auto& api, auto& auth) {
         // The clone's empty name is dropped. creationDate without fractions gains ".000", and the
         // null lastUpdateDate prints as kZero.
         return TextOf(api.QuorvaVolumes->QuorvaV2VolumescloneGet(
             vol::QuorvaV2VolumescloneGetParams().WithCloudInstanceID("ci-1").WithVolumesCloneID("vc-1"),
             auth));
       },
       "[GET " + kClone +
           R"(][200] quorvaV2VolumescloneGetOK {"clonedVolumes":[{"clone":{"volumeID":"c1"},"source":{"name":"a",)"
           R"("volumeID":"v1"}},null],"creationDate":"2024-01-02T03:04:05.000Z","lastUpdateDate":")" +
           kZero + R"(","percentComplete":100,"volumesCloneID":"vc-1"})"},
      {"quorva.v2.volumesclone.getall",
       "GET",
       kClonesPath,
       "filter=failed",
       "",
       {200, R"({"volumesClone":[null]})"},
       [](auto& api, auto& auth) {
         // The filter is the only query parameter in this table; the case expects "filter=failed".
         return TextOf(api.QuorvaVolumes->QuorvaV2VolumescloneGetall(
             vol::QuorvaV2VolumescloneGetallParams().WithCloudInstanceID("ci-1").WithFilter("failed"), auth));
       },
       "[GET " + kClones + R"(][200] quorvaV2VolumescloneGetallOK {"volumesClone":[null]})"},
      {"quorva.v2.volumesclone.post",
       "POST",
       kClonesPath,
       "",
       "{\"name\":\"vc\",\"volumeIDs\":[\"v1\",\"v 2\"]}\n",
       {202, R"({"name":"vc","percentComplete":0,"status":"prepare"})"},
       [prepare](auto& api, auto& auth) {
         // The prepare sends the ID with a space inside the JSON body, as expected above.
         return TextOf(api.QuorvaVolumes->QuorvaV2VolumesclonePost(
             vol::QuorvaV2VolumesclonePostParams().WithCloudInstanceID("ci-1").WithBody(prepare), auth));
       },
       "[POST " + kClones + R"(][202] quorvaV2VolumesclonePostAccepted {"creationDate":")" + kZero +
           R"(","lastUpdateDate":")" + kZero + R"(","name":"vc","percentComplete":0,"status":"prepare"})"},
      {"quorva.v2.volumesclone.start.post",
       "POST",
       kClonesPath + "/vc-1/start",
       "",
       "",
       {200, R"({"percentComplete":5,"status":"start","failureMessage":""})"},
       [](auto& api, auto& auth) {
         // The clone start sends no body, so its expected body is empty. The empty failureMessage
         // in the answer is not printed.
         return TextOf(api.QuorvaVolumes->QuorvaV2VolumescloneStartPost(
             vol::QuorvaV2VolumescloneStartPostParams().WithCloudInstanceID("ci-1").WithVolumesCloneID(
                 "vc-1"),
             auth));
       },
       "[POST " + kClone + R"(/start][200] quorvaV2VolumescloneStartPostOK {"creationDate":")" + kZero +
           R"(","lastUpdateDate":")" + kZero + R"(","percentComplete":5,"status":"start"})"},
  };
}

// Uses the shared fixture unchanged; it supplies fake, api and bearer.
class GroupAndCloneOperations : public ApiTest {};

TEST_F(GroupAndCloneOperations, EachOperationEndToEnd) {
  auto cases = GroupCloneCases();
  // The count check catches an operation that was added to or dropped from the table.
  ASSERT_EQ(cases.size(), 21u);
  // The whole table runs against the fixture's fake, client and bearer token.
  RunOperations(fake, *api, bearer, cases);
}

}  // namespace
}  // namespace volumes_api_test
