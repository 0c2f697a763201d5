// Every volume and instance-volume operation once end to end: what goes out (method, path, query,
// bearer token, body) and the success text that comes back.

#include <vector>

#include "volumes_fixture.h"

namespace volumes_api_test {
namespace {

// Builds a table of fifteen volume and instance-volume operations and runs it through the shared
// fixture. Each OpCase entry pairs what the fake server should receive (operation name, method,
// concrete path, query, exact body) with a canned status and reply body, a lambda that calls the
// client with the same inputs and renders its result, and the text that rendering must produce.
// Expected texts name routes by their templated paths, not the concrete IDs, so kVolume extends
// kVolumes with the volume placeholder for single-volume routes.
const std::string kVolume = kVolumes + "/{volume_id}";

// Models are filled first and captured by value in the lambdas below, so each call still holds its
// body after this function returns. Expected request bodies end with a newline and list keys in a
// fixed order, not the order the fields are assigned here.
std::vector<OpCase> VolumeCases() {
  models::VolumeAction action;
  // A false flag is still sent: the expected body carries replicationEnabled as false, so unset
  // and false are told apart.
  action.ReplicationEnabled = false;
  action.StorageType = "tier3";
  models::CreateDataVolume create;
  create.AffinityPolicy = "affinity";
  create.AffinityVolume = "v-0";
  create.Name = "data";
  create.Size = 10;
  models::UpdateVolume update;
  update.Name = "new";
  models::MultiVolumesCreate multi;
  // An empty but set vector goes out as [] while the unset antiAffinityVVMInstances goes out as
  // null, as the v2 body below expects.
  multi.AntiAffinityVolumes = std::vector<std::string>{};
  multi.Count = 3;
  multi.Name = "d";
  multi.Shareable = false;
  multi.Size = 5;
  models::VVMInstanceVolumeUpdate keep;
  keep.DeleteOnTermination = false;
  models::VolumesAttach attach;
  // The space and angle brackets in the second ID travel unescaped in the request body; the last
  // case shows how such characters are printed on the way back.
  attach.VolumeIDs = std::vector<std::string>{"v-1", "v <2>"};

  return {
      {"quorva.cloudinstances.volumes.action.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1/volumes/v-1/action",
       "",
       "{\"replicationEnabled\":false,\"storageType\":\"tier3\"}\n",
       {202, R"({"accepted":true})"},
       [action](auto& api, auto& auth) {
         // Path IDs come only from the With setters, and the 202 status selects the Accepted
         // result name in the expected text.
         return TextOf(api.QuorvaVolumes->QuorvaCloudinstancesVolumesActionPost(
             vol::QuorvaCloudinstancesVolumesActionPostParams()
                 .WithCloudInstanceID("ci-1")
                 .WithVolumeID("v-1")
                 .WithBody(action),
             auth));
       },
       "[POST " + kVolume +
           R"(/action][202] quorvaCloudinstancesVolumesActionPostAccepted {"accepted":true})"},
      {"quorva.cloudinstances.volumes.delete",
       "DELETE",
       "/quorva/v1/cloud-instances/ci-1/volumes/v-1",
       "",
       "",
       {200, "{}"},
       [](auto& api, auto& auth) {
         // No body is given, so an empty request body is expected; the 200 reply prints its empty
         // object as {}.
         return TextOf(api.QuorvaVolumes->QuorvaCloudinstancesVolumesDelete(
             vol::QuorvaCloudinstancesVolumesDeleteParams().WithCloudInstanceID("ci-1").WithVolumeID("v-1"),
             auth));
       },
       "[DELETE " + kVolume + "][200] quorvaCloudinstancesVolumesDeleteOK {}"},
      {"quorva.cloudinstances.volumes.get",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/volumes/v-1",
       "",
       "",
       {200,
        R"({"volumeID":"v-1","name":"data","size":10.5,"state":"available","wwn":"","bootable":false,)"
        R"("creationDate":"2024-05-06T07:08:30.123456+02:00","lastUpdateDate":"","vvmInstanceIDs":["i-1"],"x":[1]})"},
       [](auto& api, auto& auth) {
         // The expected text shows a full read and write of the volume: the microsecond timestamp
         // comes back cut to milliseconds with its offset kept, the empty lastUpdateDate becomes
         // the zero epoch time, the empty wwn and the unknown key x are dropped, and keys follow
         // the model's order rather than the reply's.
         return TextOf(api.QuorvaVolumes->QuorvaCloudinstancesVolumesGet(
             vol::QuorvaCloudinstancesVolumesGetParams().WithCloudInstanceID("ci-1").WithVolumeID("v-1"),
             auth));
       },
       "[GET " + kVolume +
           R"(][200] quorvaCloudinstancesVolumesGetOK {"bootable":false,"creationDate":"2024-05-06T07:08:30.123+02:00",)"
           R"("lastUpdateDate":"1970-01-01T00:00:00.000Z","name":"data","vvmInstanceIDs":["i-1"],"size":10.5,)"
           R"("state":"available","volumeID":"v-1"})"},
      {"quorva.cloudinstances.volumes.getall",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/volumes",
       "affinity=i-1",
       "",
       {200, R"({"volumes":[{"volumeID":"v-1","name":"a","href":"/v-1"},null]})"},
       [](auto& api, auto& auth) {
         // WithAffinity is the only query parameter in this table and must arrive as affinity=i-1.
         // The null list entry stays null, and each field the first entry lacks is written as
         // null.
         return TextOf(api.QuorvaVolumes->QuorvaCloudinstancesVolumesGetall(
             vol::QuorvaCloudinstancesVolumesGetallParams().WithCloudInstanceID("ci-1").WithAffinity("i-1"),
             auth));
       },
       "[GET " + kVolumes +
           R"(][200] quorvaCloudinstancesVolumesGetallOK {"volumes":[{"bootable":null,"creationDate":null,)"
           R"("diskType":null,"href":"/v-1","lastUpdateDate":null,"name":"a","vvmInstanceIDs":null,"shareable":null,)"
           R"("size":null,"state":null,"volumeID":"v-1"},null]})"},
      {"quorva.cloudinstances.volumes.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1/volumes",
       "",
       "{\"affinityPolicy\":\"affinity\",\"affinityVolume\":\"v-0\",\"antiAffinityVVMInstances\":null,"
       "\"antiAffinityVolumes\":null,\"name\":\"data\",\"size\":10}\n",
       {202, R"({"volumeID":"v-2","name":"data"})"},
       [create](auto& api, auto& auth) {
         // The post result has separate Created and Accepted slots; SlotText is given both member
         // pointers, and with a 202 reply the Accepted slot supplies the expected text. Unset
         // anti-affinity lists are sent as null and size 10 as a whole number.
         return SlotText(
             api.QuorvaVolumes->QuorvaCloudinstancesVolumesPost(
                 vol::QuorvaCloudinstancesVolumesPostParams().WithCloudInstanceID("ci-1").WithBody(create),
                 auth),
             &vol::QuorvaCloudinstancesVolumesPostSuccess::Created,
             &vol::QuorvaCloudinstancesVolumesPostSuccess::Accepted);
       },
       "[POST " + kVolumes +
           R"(][202] quorvaCloudinstancesVolumesPostAccepted {"creationDate":null,"lastUpdateDate":null,)"
           R"("name":"data","vvmInstanceIDs":null,"size":null,"volumeID":"v-2"})"},
      {"quorva.cloudinstances.volumes.put",
       "PUT",
       "/quorva/v1/cloud-instances/ci-1/volumes/v-1",
       "",
       "{\"name\":\"new\"}\n",
       {200, R"({"name":"new","size":0,"shareable":true})"},
       [update](auto& api, auto& auth) {
         // Only the name is sent; the reply's absent volumeID is written back as null while the
         // zero size and the shareable flag are kept.
         return TextOf(
             api.QuorvaVolumes->QuorvaCloudinstancesVolumesPut(vol::QuorvaCloudinstancesVolumesPutParams()
                                                                   .WithCloudInstanceID("ci-1")
                                                                   .WithVolumeID("v-1")
                                                                   .WithBody(update),
                                                               auth));
       },
       "[PUT " + kVolume +
           R"(][200] quorvaCloudinstancesVolumesPutOK {"creationDate":null,"lastUpdateDate":null,"name":"new",)"
           R"("vvmInstanceIDs":null,"shareable":true,"size":0,"volumeID":null})"},
      {"quorva.v2.volumes.post",
       "POST",
       "/quorva/v2/cloud-instances/ci-1/volumes",
       "",
       "{\"antiAffinityVVMInstances\":null,\"antiAffinityVolumes\":[],\"count\":3,\"name\":\"d\","
       "\"shareable\":false,"
       "\"size\":5}\n",
       {201, R"({"volumes":[]})"},
       [multi](auto& api, auto& auth) {
         // The v2 route does not share the kVolumes prefix, so its templated path is spelled out
         // in full; the 201 reply gives the Created form.
         return TextOf(api.QuorvaVolumes->QuorvaV2VolumesPost(
             vol::QuorvaV2VolumesPostParams().WithCloudInstanceID("ci-1").WithBody(multi), auth));
       },
       R"([POST /quorva/v2/cloud-instances/{cloud_instance_id}/volumes][201] quorvaV2VolumesPostCreated {"volumes":[]})"},

      {"quorva.vvminstances.volumeattachments.getall",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/vvm-instances/i-1/volume-attachments",
       "",
       "",
       {200,
        R"({"volumeAttachments":[{"id":"a1","device":"/dev/sdb","bootIndex":0,"serverID":"i-1","volumeID":"v-1",)"
        R"("volumeName":""},null]})"},
       [](auto& api, auto& auth) {
         // The empty volumeName of the first attachment is left out of the printed form while
         // bootIndex 0 is kept, and the trailing null entry survives.
         return TextOf(api.QuorvaVolumes->QuorvaVvminstancesVolumeattachmentsGetall(
             vol::QuorvaVvminstancesVolumeattachmentsGetallParams()
                 .WithCloudInstanceID("ci-1")
                 .WithVvmInstanceID("i-1"),
             auth));
       },
       "[GET "
       "/quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}/"
       "volume-attachments][200] "
       R"(quorvaVvminstancesVolumeattachmentsGetallOK {"volumeAttachments":[{"bootIndex":0,"device":"/dev/sdb",)"
       R"("id":"a1","serverID":"i-1","volumeID":"v-1"},null]})"},
      {"quorva.vvminstances.volumes.delete",
       "DELETE",
       "/quorva/v1/cloud-instances/ci-1/vvm-instances/i-1/volumes/v-1",
       "",
       "",
       {202, ""},
       [](auto& api, auto& auth) {
         // A 202 with an empty body prints as null after the result name.
         return TextOf(
             api.QuorvaVolumes->QuorvaVvminstancesVolumesDelete(vol::QuorvaVvminstancesVolumesDeleteParams()
                                                                    .WithCloudInstanceID("ci-1")
                                                                    .WithVvmInstanceID("i-1")
                                                                    .WithVolumeID("v-1"),
                                                                auth));
       },
       "[DELETE " + kAttached + "/{volume_id}][202] quorvaVvminstancesVolumesDeleteAccepted null"},
      {"quorva.vvminstances.volumes.get",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/vvm-instances/i-1/volumes/v-1",
       "",
       "",
       {200, R"({"volumeID":"v-1","deleteOnTermination":false,"ioThrottleRate":""})"},
       [](auto& api, auto& auth) {
         // Unlike wwn in the volume get above, the empty ioThrottleRate is kept as an empty
         // string, and fields missing from the reply are written as null.
         return TextOf(
             api.QuorvaVolumes->QuorvaVvminstancesVolumesGet(vol::QuorvaVvminstancesVolumesGetParams()
                                                                 .WithCloudInstanceID("ci-1")
                                                                 .WithVvmInstanceID("i-1")
                                                                 .WithVolumeID("v-1"),
                                                             auth));
       },
       "[GET " + kAttached +
           R"(/{volume_id}][200] quorvaVvminstancesVolumesGetOK {"creationDate":null,"deleteOnTermination":false,)"
           R"("ioThrottleRate":"","lastUpdateDate":null,"name":null,"vvmInstanceIDs":null,"size":null,"volumeID":"v-1"})"},
      {"quorva.vvminstances.volumes.getall",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/vvm-instances/i-1/volumes",
       "",
       "",
       {200, R"({"volumes":null})"},
       [](auto& api, auto& auth) {
         // A null volumes list in the reply stays null rather than becoming an empty list.
         return TextOf(api.QuorvaVolumes->QuorvaVvminstancesVolumesGetall(
             vol::QuorvaVvminstancesVolumesGetallParams().WithCloudInstanceID("ci-1").WithVvmInstanceID(
                 "i-1"),
             auth));
       },
       "[GET " + kAttached + R"(][200] quorvaVvminstancesVolumesGetallOK {"volumes":null})"},
      {"quorva.vvminstances.volumes.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1/vvm-instances/i-1/volumes/v-1",
       "",
       "",
       {200, R"({"attached":"v-1"})"},
       [](auto& api, auto& auth) {
         // Attaching a single volume sends no body; the volume ID travels only in the path.
         return TextOf(
             api.QuorvaVolumes->QuorvaVvminstancesVolumesPost(vol::QuorvaVvminstancesVolumesPostParams()
                                                                  .WithCloudInstanceID("ci-1")
                                                                  .WithVvmInstanceID("i-1")
                                                                  .WithVolumeID("v-1"),
                                                              auth));
       },
       "[POST " + kAttached + R"(/{volume_id}][200] quorvaVvminstancesVolumesPostOK {"attached":"v-1"})"},
      {"quorva.vvminstances.volumes.put",
       "PUT",
       "/quorva/v1/cloud-instances/ci-1/vvm-instances/i-1/volumes/v-1",
       "",
       "{\"deleteOnTermination\":false}\n",
       {200, "true"},
       [keep](auto& api, auto& auth) {
         // The reply is a bare JSON true, printed unchanged after the result name.
         return TextOf(
             api.QuorvaVolumes->QuorvaVvminstancesVolumesPut(vol::QuorvaVvminstancesVolumesPutParams()
                                                                 .WithCloudInstanceID("ci-1")
                                                                 .WithVvmInstanceID("i-1")
                                                                 .WithVolumeID("v-1")
                                                                 .WithBody(keep),
                                                             auth));
       },
       "[PUT " + kAttached + "/{volume_id}][200] quorvaVvminstancesVolumesPutOK true"},
      {"quorva.vvminstances.volumes.setboot.put",
       "PUT",
       "/quorva/v1/cloud-instances/ci-1/vvm-instances/i-1/volumes/v-1/setboot",
       "",
       "",
       {200, "{}"},
       [](auto& api, auto& auth) {
         // Setboot sends no body and its 200 reply prints as {}.
         return TextOf(api.QuorvaVolumes->QuorvaVvminstancesVolumesSetbootPut(
             vol::QuorvaVvminstancesVolumesSetbootPutParams()
                 .WithCloudInstanceID("ci-1")
                 .WithVvmInstanceID("i-1")
                 .WithVolumeID("v-1"),
             auth));
       },
       "[PUT " + kAttached + "/{volume_id}/setboot][200] quorvaVvminstancesVolumesSetbootPutOK {}"},
      {"quorva.v2.vvminstances.volumes.post",
       "POST",
       "/quorva/v2/cloud-instances/ci-1/vvm-instances/i-1/volumes",
       "",
       "{\"volumeIDs\":[\"v-1\",\"v <2>\"]}\n",
       {202, R"({"summary":"2 <attached>"})"},
       [attach](auto& api, auto& auth) {
         return TextOf(
             api.QuorvaVolumes->QuorvaV2VvminstancesVolumesPost(vol::QuorvaV2VvminstancesVolumesPostParams()
                                                                    .WithCloudInstanceID("ci-1")
                                                                    .WithVvmInstanceID("i-1")
                                                                    .WithBody(attach),
                                                                auth));
       },
       "[POST /quorva/v2/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}/volumes][202] "
       R"(quorvaV2VvminstancesVolumesPostAccepted {"summary":"2 \u003cattached\u003e"})"},
  };
}

// Empty subclass that gives the table test its own suite name; ApiTest supplies the fake, api and
// bearer members used below.
class VolumeOperations : public ApiTest {};

TEST_F(VolumeOperations, EachOperationEndToEnd) {
  auto cases = VolumeCases();
  // Pinning the count at fifteen makes an entry dropped or added by mistake fail here, before any
  // request is made.
  ASSERT_EQ(cases.size(), 15u);
  // Runs every case against the fake server with the client and bearer token taken from the
  // fixture.
  RunOperations(fake, *api, bearer, cases);
}

}  // namespace
}  // namespace volumes_api_test
