// The checks and JSON forms of the volume-group, replication and clone payloads.

#include <string>
#include <vector>

#include "models/clone_task_reference.h"
#include "models/clone_task_status.h"
#include "models/cloned_volume_detail.h"
#include "models/volume_group.h"
#include "models/volume_group_action.h"
#include "models/volume_group_aux_mirror.h"
#include "models/volume_group_aux_mirror_dry_run.h"
#include "models/volume_group_create.h"
#include "models/volume_group_relationship.h"
#include "models/volume_group_relationship_request.h"
#include "models/volume_group_relationship_response.h"
#include "models/volume_group_reset.h"
#include "models/volume_group_start.h"
#include "models/volume_group_stop.h"
#include "models/volume_group_update.h"
#include "models/volume_groups.h"
#include "models/volumes_clone.h"
#include "models/volumes_clone_async_request.h"
#include "models/volumes_clone_cancel.h"
#include "models/volumes_clone_create.h"
#include "models/volumes_clone_detail.h"
#include "models/volumes_clone_execute.h"
#include "models/volumes_clone_request.h"
#include "models/volumes_clone_response.h"
#include "models/volumes_clones.h"
#include "volumes_fixture.h"

namespace volumes_api_test {
namespace {

TEST(GroupAndClonePayloads, ChecksAndWrittenForms) {
  struct Case {
    const char* what;
    Outcome got;
    std::string failures, written;  // written "": not compared
  };
  // The update carries a name and one volume to add; its expected written form still lists
  // removeVolumes as null, so an unset list is written out rather than left out.
  models::VolumeGroupUpdate update;
  update.VolumeGroupName = "g1";
  update.AddVolumes = std::vector<std::string>{"v1"};
  // Secondary is set to false on purpose: the required check looks for presence, not truth, so
  // this passes while the default-built request in the table fails with "secondary in body is
  // required".
  models::VolumeGroupRelationshipRequest notSecondary;
  notSecondary.Secondary = false;
  // Access false counts as present in the same way; the "stop absent" case shows the default
  // record failing on access.
  models::VolumeGroupStop noAccess;
  noAccess.Access = false;
  // DryRun false is set, yet the expected written form is only {"volumes":null}, so a false
  // dry-run flag is left out of the JSON.
  models::VolumeGroupAuxMirror aux;
  aux.DryRun = false;
  // An empty status counts as present: "reset to an empty status" expects no failure, while the
  // default record fails on status.
  models::VolumeGroupReset reset;
  reset.Status = "";
  // An empty primary side is accepted and written back as "primary":"".
  models::VolumeGroupStart start;
  start.Primary = "";

  std::vector<Case> cases = {
      {"empty group", Of(models::VolumeGroup{}),
       kList + "id in body is required\nvolumeGroupName in body is required",
       R"({"createdAt":")" + kZero +
           R"(","id":null,"volumeGroupName":null,"volumeTypes":null,"volumes":null})"},
      {"group with a null date",
       Of(Read<models::VolumeGroup>(R"({"id":"","volumeGroupName":"","createdAt":null})")), "",
       R"({"createdAt":")" + kZero + R"(","id":"","volumeGroupName":"","volumeTypes":null,"volumes":null})"},
      {"group with a date and an offset",
       Of(Read<models::VolumeGroup>(
           R"({"id":"g","volumeGroupName":"n","createdAt":"2024-02-03T04:05:06.789+05:30","volumeTypes":[],"status":"ok"})")),
       "",
       R"({"createdAt":"2024-02-03T04:05:06.789+05:30","id":"g","status":"ok","volumeGroupName":"n","volumeTypes":[],)"
       R"("volumes":null})"},
      {"groups missing", Of(Read<models::VolumeGroups>("{}")), kList + "groups in body is required",
       R"({"groups":null})"},
      {"groups empty", Of(Read<models::VolumeGroups>(R"({"groups":[]})")), "", R"({"groups":[]})"},
      {"only the first failing group",
       Of(Read<models::VolumeGroups>(
           R"({"groups":[null,{"id":"a","volumeGroupName":"a"},{"volumeGroupName":"b"},{"volumeGroupName":"c"}]})")),
       kList + kList + "groups.2.id in body is required", ""},
      {"create with nothing", Of(models::VolumeGroupCreate{}), "", R"({"volumes":null})"},
      {"update with a name and volumes to add", Of(update), "",
       R"({"addVolumes":["v1"],"removeVolumes":null,"volumeGroupName":"g1"})"},
      {"update with an empty name", Of(Read<models::VolumeGroupUpdate>(R"({"volumeGroupName":""})")), "",
       R"({"addVolumes":null,"removeVolumes":null,"volumeGroupName":""})"},
      {"update without a name", Of(models::VolumeGroupUpdate{}),
       kList + "volumeGroupName in body is required", ""},
      {"action without a word", Of(models::VolumeGroupAction{}), kList + "action in body is required",
       R"({"action":null,"parameters":null})"},

      {"aux mirror, no dry run", Of(aux), "", R"({"volumes":null})"},
      {"dry-run answer", Of(Read<models::VolumeGroupAuxMirrorDryRun>(R"({"groupName":"","volumes":[]})")), "",
       R"({"volumes":[]})"},
      {"relationship request false", Of(notSecondary), "", R"({"secondary":false})"},
      {"relationship request absent", Of(models::VolumeGroupRelationshipRequest{}),
       kList + "secondary in body is required", R"({"secondary":null})"},
      {"relationships missing",
       Of(Read<models::VolumeGroupRelationshipResponse>(R"({"groupRelationships":[]})")),
       kList + "group-relationships in body is required", R"({"group-relationships":null})"},
      {"relationships empty",
       Of(Read<models::VolumeGroupRelationshipResponse>(R"({"group-relationships":[null]})")), "",
       R"({"group-relationships":[null]})"},
      {"an all-empty relationship", Of(Read<models::VolumeGroupRelationship>(R"({"id":"","progress":""})")),
       "", "{}"},
      {"relationship texts as sent",
       Of(Read<models::VolumeGroupRelationship>(
           R"({"progress":"50","cycle_period_seconds":"300","aux_vdisk_name":"a","master_vdisk_name":"m","x":1})")),
       "", R"({"aux_vdisk_name":"a","cycle_period_seconds":"300","master_vdisk_name":"m","progress":"50"})"},
      {"reset to an empty status", Of(reset), "", R"({"status":""})"},
      {"reset without a status", Of(models::VolumeGroupReset{}), kList + "status in body is required",
       R"({"status":null})"},
      {"start with an empty side", Of(start), "", R"({"primary":""})"},
      {"stop without read access", Of(noAccess), "", R"({"access":false})"},
      {"stop absent", Of(models::VolumeGroupStop{}), kList + "access in body is required",
       R"({"access":null})"},

      {"clone task request, empty list and name",
       Of(Read<models::VolumesCloneAsyncRequest>(R"({"name":"","volumeIDs":[]})")), "",
       R"({"name":"","volumeIDs":[]})"},
      {"clone task request without a list", Of(Read<models::VolumesCloneAsyncRequest>(R"({"name":"c"})")),
       kList + "volumeIDs in body is required", R"({"name":"c","volumeIDs":null})"},
      {"v1 clone request, empty", Of(models::VolumesCloneRequest{}),
       kList + "displayName in body is required\nvolumeIDs in body is required",
       R"({"displayName":null,"volumeIDs":null})"},
      {"task reference, empty", Of(models::CloneTaskReference{}),
       kList + "cloneTaskID in body is required\nhref in body is required",
       R"({"cloneTaskID":null,"href":null})"},
      {"task status Completed",
       Of(Read<models::CloneTaskStatus>(R"({"status":"Completed","percentComplete":100})")),
       kList + "status in body should be one of [running completed failed unknown]",
       R"({"clonedVolumes":null,"percentComplete":100,"status":"Completed"})"},
      {"task status unknown at 0",
       Of(Read<models::CloneTaskStatus>(R"({"status":"unknown","percentComplete":0})")), "",
       R"({"clonedVolumes":null,"percentComplete":0,"status":"unknown"})"},
      {"task status missing", Of(Read<models::CloneTaskStatus>(R"({"failedReason":"disk"})")),
       kList + "percentComplete in body is required\nstatus in body is required",
       R"({"clonedVolumes":null,"failedReason":"disk","percentComplete":null,"status":null})"},
      {"v1 clone answer, array",
       Of(Read<models::VolumesCloneResponse>(R"({"clonedVolumes":[{"id":"c","size":1.50}]})")), "",
       R"({"clonedVolumes":[{"id":"c","size":1.50}]})"},
      {"v1 clone answer, object", Of(Read<models::VolumesCloneResponse>(R"({"clonedVolumes":{"n":1e3}})")),
       "", R"({"clonedVolumes":{"n":1e3}})"},
      {"v1 clone answer, text", Of(Read<models::VolumesCloneResponse>(R"({"clonedVolumes":"a<b"})")), "",
       R"({"clonedVolumes":"a\u003cb"})"},
      {"v1 clone answer, null",
       Of(Read<models::VolumesCloneResponse>(R"({"clonedVolumes":null,"additionalProperties":""})")), "",
       "{}"},

      {"volumes-clone without percent", Of(models::VolumesClone{}),
       kList + "percentComplete in body is required",
       R"({"creationDate":")" + kZero + R"(","lastUpdateDate":")" + kZero + R"(","percentComplete":null})"},
      {"volumes-clone dates read back",
       Of(Read<models::VolumesClone>(
           R"({"percentComplete":0,"creationDate":"2024-01-02T03:04:05Z","lastUpdateDate":null,"status":"ANY"})")),
       "",
       R"({"creationDate":"2024-01-02T03:04:05.000Z","lastUpdateDate":")" + kZero +
           R"(","percentComplete":0,"status":"ANY"})"},
      {"cancel without force", Of(models::VolumesCloneCancel{}), "", "{}"},
      {"execute without rollback",
       Of(Read<models::VolumesCloneExecute>(R"({"name":"c","rollbackPrepare":false})")), "",
       R"({"name":"c"})"},
      {"execute without a name", Of(models::VolumesCloneExecute{}), kList + "name in body is required",
       R"({"name":null})"},
      {"prepare without both keys", Of(models::VolumesCloneCreate{}),
       kList + "name in body is required\nvolumeIDs in body is required",
       R"({"name":null,"volumeIDs":null})"},
      {"only the first failing volumes-clone",
       Of(Read<models::VolumesClones>(
           R"({"volumesClone":[{"percentComplete":1},null,{"name":"a"},{"name":"b"}]})")),
       kList + kList + "volumesClone.2.percentComplete in body is required", ""},
      {"no volumes-clone list", Of(models::VolumesClones{}), "", R"({"volumesClone":null})"},
      {"detail: a null element and one without source",
       Of(Read<models::VolumesCloneDetail>(
           R"({"percentComplete":1,"clonedVolumes":[null,{"clone":{"name":"c"}},{"clone":{}}]})")),
       kList + kList + "clonedVolumes.1.source in body is required", ""},
      {"detail without cloned volumes", Of(Read<models::VolumesCloneDetail>(R"({"percentComplete":1})")), "",
       R"({"clonedVolumes":null,"creationDate":")" + kZero + R"(","lastUpdateDate":")" + kZero +
           R"(","percentComplete":1})"},
      {"cloned volume with source only",
       Of(Read<models::ClonedVolumeDetail>(R"({"source":{"volumeID":"v"}})")), "",
       R"({"source":{"volumeID":"v"}})"},
      {"cloned volume without source", Of(models::ClonedVolumeDetail{}), kList + "source in body is required",
       R"({"source":null})"},
  };
  // The failure text is compared in every case, so "" asserts that the payload passes its checks.
  // SCOPED_TRACE tags any mismatch with the row label, because all rows share these lines.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got.failures, c.failures);
    if (!c.written.empty()) EXPECT_EQ(c.got.written, c.written);
  }
}

// A text that is not a date-time, or a relationship value that is not a text, fails the whole read.
TEST(GroupAndClonePayloads, ReadingFailures) {
  // Month 13 makes the date unreadable, and the whole read fails even though the id is valid.
  models::VolumeGroup group;
  EXPECT_FALSE(group.UnmarshalBinary(R"({"id":"g","createdAt":"2024-13-45"})"));
  // A null lastUpdateDate reads as unset elsewhere in the table, but a non-date text like "soon"
  // fails the read.
  models::VolumesClone clone;
  EXPECT_FALSE(clone.UnmarshalBinary(R"({"lastUpdateDate":"soon"})"));
  // Relationship fields accept only JSON text: "50" reads, while the number 50 and the boolean
  // true each fail.
  models::VolumeGroupRelationship relationship;
  EXPECT_FALSE(relationship.UnmarshalBinary(R"({"progress":50})"));
  EXPECT_FALSE(relationship.UnmarshalBinary(R"({"cycle_period_seconds":true})"));
  // additionalProperties as "" is accepted in the table, but as an object it fails the read.
  models::VolumesCloneResponse response;
  EXPECT_FALSE(response.UnmarshalBinary(R"({"additionalProperties":{"a":"b"}})"));
}

}  // namespace
}  // namespace volumes_api_test
