// The checks and JSON forms of the volume and instance-volume payloads.

#include <string>
#include <vector>

#include "models/create_data_volume.h"
#include "models/multi_volumes_create.h"
#include "models/update_volume.h"
#include "models/v_vm_instance_volume_update.h"
#include "models/volume.h"
#include "models/volume_action.h"
#include "models/volume_attachment.h"
#include "models/volume_attachments.h"
#include "models/volume_info.h"
#include "models/volume_reference.h"
#include "models/volumes.h"
#include "models/volumes_attach.h"
#include "models/volumes_attachment_response.h"
#include "volumes_fixture.h"

namespace volumes_api_test {
namespace {

// Checks how the volume and instance-volume models read JSON, report validation failures and write
// themselves back out. Each Case holds a model passed through Of, which yields an Outcome with its
// failure text and written JSON, beside the expected values; the loop always compares failures and
// compares the written form only when one is expected. A second test reads bad input into an
// already filled record and expects the read to fail and leave the record untouched. kRef is an
// unclosed VolumeReference object, so cases can append extra keys and the closing brace.
const std::string kRef =
    R"({"bootable":false,"creationDate":"2024-01-02T03:04:05Z","diskType":"tier1","href":"/v","lastUpdateDate":"",)"
    R"("name":"v","shareable":false,"size":0,"state":"available","volumeID":"v")";

TEST(VolumePayloads, ChecksAndWrittenForms) {
  // One row: a label for the trace, the outcome under test, the expected failure text, and the
  // expected written JSON, where an empty string means the written form is not compared.
  struct Case {
    const char* what;
    Outcome got;
    std::string failures, written;
  };
  models::MultiVolumesCreate multi;
  multi.Name = "m";
  multi.Size = 1;
  // A zero count is not written at all, while Shareable false is; the expected form has shareable
  // but no count key.
  multi.Count = 0;
  multi.Shareable = false;
  models::UpdateVolume update;
  update.Name = "x";
  // A zero size is likewise left out, so the written update holds only the name.
  update.Size = 0;
  models::VolumeAction action;
  // An empty storage type counts as set and is written as an empty string; no replicationEnabled
  // key appears since that field stays unset.
  action.StorageType = "";

  // Failure texts start with kList, and a failure inside a list element adds a second kList. The
  // rows show that the policy check is case-sensitive, that an empty policy string fails while
  // null counts as absent and is not written, that an empty name meets the required check, that an
  // empty creationDate reads as the zero epoch time and passes, that unknown keys are dropped, and
  // that an unset attachments list passes while a missing volumes list fails. In lists, null
  // entries are skipped and only the first failing element is reported, with every field it lacks.
  std::vector<Case> cases = {
      {"policy in another case",
       Of(Read<models::CreateDataVolume>(R"({"name":"n","size":1,"affinityPolicy":"Affinity"})")),
       kList + "affinityPolicy in body should be one of [affinity anti-affinity]",
       R"({"affinityPolicy":"Affinity","antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"name":"n","size":1})"},
      {"policy set empty", Of(Read<models::CreateDataVolume>(R"({"name":"n","size":1,"affinityPolicy":""})")),
       kList + "affinityPolicy in body should be one of [affinity anti-affinity]",
       R"({"affinityPolicy":"","antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"name":"n","size":1})"},
      {"policy absent, empty name",
       Of(Read<models::CreateDataVolume>(R"({"name":"","size":1,"affinityPolicy":null})")), "",
       R"({"antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"name":"","size":1})"},
      {"anti-affinity with lists",
       Of(Read<models::CreateDataVolume>(
           R"({"name":"n","size":1.5,"affinityPolicy":"anti-affinity","antiAffinityVolumes":["a"],"antiAffinityVVMInstances":[]})")),
       "",
       R"({"affinityPolicy":"anti-affinity","antiAffinityVVMInstances":[],"antiAffinityVolumes":["a"],"name":"n","size":1.5})"},
      {"create without name and size", Of(models::CreateDataVolume{}),
       kList + "name in body is required\nsize in body is required",
       R"({"antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"name":null,"size":null})"},
      {"multi create: count 0, shareable false", Of(multi), "",
       R"({"antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"name":"m","shareable":false,"size":1})"},
      {"multi create: policy case",
       Of(Read<models::MultiVolumesCreate>(
           R"({"name":"m","size":2,"count":2,"affinityPolicy":"Anti-affinity"})")),
       kList + "affinityPolicy in body should be one of [affinity anti-affinity]",
       R"({"affinityPolicy":"Anti-affinity","antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"count":2,)"
       R"("name":"m","size":2})"},
      {"update with a name only", Of(update), "", R"({"name":"x"})"},
      {"empty update", Of(models::UpdateVolume{}), "", "{}"},
      {"action with an empty type", Of(action), "", R"({"storageType":""})"},
      {"volume without creationDate",
       Of(Read<models::Volume>(
           R"({"lastUpdateDate":"2024-01-01T00:00:00Z","name":"v","size":1,"volumeID":"v"})")),
       kList + "creationDate in body is required",
       R"({"creationDate":null,"lastUpdateDate":"2024-01-01T00:00:00.000Z","name":"v","vvmInstanceIDs":null,"size":1,)"
       R"("volumeID":"v"})"},
      {"volume dates",
       Of(Read<models::Volume>(
           R"({"creationDate":"","lastUpdateDate":"2024-05-06T07:08:30.123456+02:00","name":"","size":0,"volumeID":"",)"
           R"("wwn":"w","auxVolumeName":"","bootVolume":false,"masterVolumeName":""})")),
       "",
       R"({"auxVolumeName":"","bootVolume":false,"creationDate":"1970-01-01T00:00:00.000Z",)"
       R"("lastUpdateDate":"2024-05-06T07:08:30.123+02:00","name":"","vvmInstanceIDs":null,"size":0,"volumeID":"",)"
       R"("wwn":"w"})"},
      {"empty volume", Of(models::Volume{}),
       kList +
           "creationDate in body is required\nlastUpdateDate in body is required\nname in body is required\n"
           "size in body is required\nvolumeID in body is required",
       R"({"creationDate":null,"lastUpdateDate":null,"name":null,"vvmInstanceIDs":null,"size":null,"volumeID":null})"},
      {"reference with unknown keys and a wwn",
       Of(Read<models::VolumeReference>(kRef + R"(,"wwn":"","pool":{"a":1}})")), "",
       R"({"bootable":false,"creationDate":"2024-01-02T03:04:05.000Z","diskType":"tier1","href":"/v",)"
       R"("lastUpdateDate":"1970-01-01T00:00:00.000Z","name":"v","vvmInstanceIDs":null,"shareable":false,"size":0,)"
       R"("state":"available","volumeID":"v","wwn":""})"},
      {"empty reference", Of(models::VolumeReference{}),
       kList +
           "bootable in body is required\ncreationDate in body is required\ndiskType in body is required\n"
           "href in body is required\nlastUpdateDate in body is required\nname in body is required\n"
           "shareable in body is required\nsize in body is required\nstate in body is required\n"
           "volumeID in body is required",
       R"({"bootable":null,"creationDate":null,"diskType":null,"href":null,"lastUpdateDate":null,"name":null,)"
       R"("vvmInstanceIDs":null,"shareable":null,"size":null,"state":null,"volumeID":null})"},
      {"volumes key missing", Of(Read<models::Volumes>(R"({"other":[]})")),
       kList + "volumes in body is required", R"({"volumes":null})"},
      {"volumes empty", Of(Read<models::Volumes>(R"({"volumes":[]})")), "", R"({"volumes":[]})"},
      {"a null volume", Of(Read<models::Volumes>(R"({"volumes":[null]})")), "", R"({"volumes":[null]})"},
      {"only the first failing volume",
       Of(Read<models::Volumes>(R"({"volumes":[)" + kRef + "}," + kRef +
                                R"(,"state":null},{"volumeID":"x"}]})")),
       kList + kList + "volumes.1.state in body is required", ""},
      {"volume info", Of(Read<models::VolumeInfo>(R"({"name":"","volumeID":"v"})")), "",
       R"({"volumeID":"v"})"},

      {"attachment update false",
       Of(Read<models::VVMInstanceVolumeUpdate>(R"({"deleteOnTermination":false})")), "",
       R"({"deleteOnTermination":false})"},
      {"attachment update absent", Of(models::VVMInstanceVolumeUpdate{}),
       kList + "deleteOnTermination in body is required", R"({"deleteOnTermination":null})"},
      {"attach an empty list", Of(Read<models::VolumesAttach>(R"({"volumeIDs":[]})")), "",
       R"({"volumeIDs":[]})"},
      {"attach without a list", Of(models::VolumesAttach{}), kList + "volumeIDs in body is required",
       R"({"volumeIDs":null})"},
      {"attachment summary empty", Of(Read<models::VolumesAttachmentResponse>(R"({"summary":""})")), "",
       R"({"summary":""})"},
      {"attachment summary absent", Of(models::VolumesAttachmentResponse{}),
       kList + "summary in body is required", R"({"summary":null})"},
      {"attachment with an empty volume name",
       Of(Read<models::VolumeAttachment>(
           R"({"bootIndex":1,"device":"d","id":"a","serverID":"s","volumeID":"v","volumeName":""})")),
       "", R"({"bootIndex":1,"device":"d","id":"a","serverID":"s","volumeID":"v"})"},
      {"attachment without anything", Of(Read<models::VolumeAttachment>(R"({"volumeName":"n"})")),
       kList + "bootIndex in body is required\ndevice in body is required\nid in body is required\n"
               "serverID in body is required\nvolumeID in body is required",
       R"({"bootIndex":null,"device":null,"id":null,"serverID":null,"volumeID":null,"volumeName":"n"})"},
      {"attachments never set", Of(models::VolumeAttachments{}), "", R"({"volumeAttachments":null})"},
      {"attachments empty", Of(Read<models::VolumeAttachments>(R"({"volumeAttachments":[]})")), "",
       R"({"volumeAttachments":[]})"},
      {"only the first failing attachment",
       Of(Read<models::VolumeAttachments>(
           R"({"volumeAttachments":[null,{"bootIndex":0,"serverID":"s","volumeID":"v"},{}]})")),
       kList + kList +
           "volumeAttachments.1.device in body is required\nvolumeAttachments.1.id in body is required",
       R"({"volumeAttachments":[null,{"bootIndex":0,"device":null,"id":null,"serverID":"s","volumeID":"v"},)"
       R"({"bootIndex":null,"device":null,"id":null,"serverID":null,"volumeID":null}]})"},
  };
  // SCOPED_TRACE tags any mismatch with the case label, since all rows share one test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got.failures, c.failures);
    // Rows with an empty expected form, like the list with two failing volumes where only index 1
    // is reported, check only the failure text.
    if (!c.written.empty()) EXPECT_EQ(c.got.written, c.written);
  }
}

// A date that is not a date-time, or a value of the wrong kind, leaves the record as it was.
TEST(VolumePayloads, ReadingFailuresLeaveTheRecordUnchanged) {
  // The record starts with name kept, so each failed read below can be seen not to have touched
  // it.
  auto v = Read<models::Volume>(R"({"name":"kept"})");
  // Bad inputs: a date that is not a date-time, a string where a flag or a list is expected, a
  // top-level array, and cut-off JSON.
  for (std::string bad : {R"({"name":"x","creationDate":"yesterday"})", R"({"name":"x","shareable":"yes"})",
                          R"({"name":"x","vvmInstanceIDs":"i-1"})", "[1]", "{"}) {
    // UnmarshalBinary yields false on failure; the bad input is streamed into the message so a
    // failing row names itself.
    EXPECT_FALSE(v.UnmarshalBinary(bad)) << bad;
    // Each bad object that also sets name to x still leaves kept here, so none of its fields were
    // applied.
    EXPECT_EQ(*v.Name, "kept") << bad;
  }
  // Keys match without regard to case when no key matches exactly.
  EXPECT_EQ(*Read<models::Volume>(R"({"VOLUMEID":"v"})").VolumeID, "v");
  // The v2 creation counts whole gigabytes.
  models::MultiVolumesCreate multi;
  // Size 1.5 is rejected for MultiVolumesCreate, whereas CreateDataVolume in the table above reads
  // and writes 1.5.
  EXPECT_FALSE(multi.UnmarshalBinary(R"({"name":"m","size":1.5})"));
}

}  // namespace
}  // namespace volumes_api_test
