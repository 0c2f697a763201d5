// Every VM-instance operation once end to end: what goes out (method, path, query, bearer token,
// body) and the success text that comes back.

#include <vector>

#include "vm_fixture.h"

namespace vm_api_test {
namespace {

// Builds the table that the one test replays, one entry per operation of the VM-instance client.
// Each entry holds, in order: the operation name, HTTP method, requested path, query string,
// expected request body, the canned answer as status and JSON, a call through the client, and the
// expected result text. The records are filled first so that the call lambdas can capture them by
// value.
std::vector<OpCase> Cases() {
  // The action record is written with only its one member, as the action entry's body shows.
  models::VVMInstanceAction action;
  action.Action = "soft-reboot";
  // The storage capture fills every cloud-storage member, so the v1 capture body shows they are
  // all written. The catalog capture below sets only destination and name, and its v2 body then
  // carries no storage members, only captureVolumeIDs as null.
  models::VVMInstanceCapture toStorage;
  toStorage.CaptureDestination = "cloud-storage";
  toStorage.CaptureName = "img";
  toStorage.CloudStorageAccessKey = "ak";
  toStorage.CloudStorageImagePath = "b/f";
  toStorage.CloudStorageRegion = "r";
  toStorage.CloudStorageSecretKey = "sk";
  models::VVMInstanceCapture toCatalog;
  toCatalog.CaptureDestination = "image-catalog";
  toCatalog.CaptureName = "img";
  // Only the network ID is set, so the clone body writes this entry as {"networkID":"n-1"}, with
  // no ipAddress member.
  models::VVMInstanceAddNetwork net;
  net.NetworkID = "n-1";
  models::VVMInstanceClone clone;
  clone.Name = "c";
  // Networks holds optional entries; a one-entry list goes out as a one-element JSON array.
  clone.Networks = std::vector<std::optional<models::VVMInstanceAddNetwork>>{net};
  // The console-language code is sent as given; the put entry's body is just {"code":"037"}.
  models::ConsoleLanguage lang;
  lang.Code = "037";
  models::VVMInstanceRemoveNetwork remove;
  remove.MacAddress = "fa:16";
  // The attach record sets both members, and they are written in name order (ipAddress before
  // networkID), not in the order they were set.
  models::VVMInstanceAddNetwork attach;
  attach.NetworkID = "n-1";
  attach.IPAddress = "10.0.0.5";
  // Only BootMode is set, so the nested operation object goes out as {"bootMode":"a"}, with every
  // other settings member left out.
  models::Operations settings;
  settings.BootMode = "a";
  models::VVMInstanceOperation operation;
  operation.Operation = settings;
  operation.OperationType = "boot";
  // The create body writes the unset networkIDs, networks and volumeIDs as null, but leaves out
  // other unset members. Processors 0.25 goes out as 0.25.
  models::VVMInstanceCreate create;
  create.ImageID = "img";
  create.Memory = 2;
  create.ProcType = "shared";
  create.Processors = 0.25;
  create.ServerName = "s";
  create.UserData = "dXNlcg==";
  // Unlike create, the update body holds only the three members set here, with no nulls for the
  // rest.
  models::VVMInstanceUpdate update;
  update.Memory = 4;
  update.PinPolicy = "hard";
  update.ServerName = "n2";
  models::SnapshotCreate snap;
  snap.Name = "snap";
  snap.VolumeIDs = std::vector<std::string>{"v-1"};
  // Force is set to false on purpose. A false that is set is written as {"force":false}, while the
  // payload tests show an absent Force writes {}.
  models::SnapshotRestore restore;
  restore.Force = false;

  // Every expected request body that is not empty ends in a newline, so the newline is part of the
  // comparison.
  const std::string captureBody =
      R"({"captureDestination":"cloud-storage","captureName":"img","captureVolumeIDs":null,"cloudStorageAccessKey":"ak",)"
      R"("cloudStorageImagePath":"b/f","cloudStorageRegion":"r","cloudStorageSecretKey":"sk"})"
      "\n";
  // The answer has an unknown member, a date without fractions, an empty procType and an empty
  // networkIDs list. The expected text shows what reading and writing do to it: the unknown member
  // is dropped, and the date gains .000Z. The empty procType and empty list are kept, unset
  // members print as null, and updatedDate prints as the zero time.
  const std::string instanceJSON =
      R"({"vvmInstanceID":"vm-1","serverName":"s","procType":"","hostID":7,"spp":{"ID":"p","name":"pool"},)"
      R"("creationDate":"2024-01-02T03:04:05Z","networkIDs":[],"unknown":[1]})";
  const std::string instanceText =
      R"({"addresses":null,"creationDate":"2024-01-02T03:04:05.000Z","diskSize":null,"hostID":7,"imageID":null,)"
      R"("memory":null,"networkIDs":[],"networks":null,"osType":null,"procType":"","processors":null,)"
      R"("vvmInstanceID":"vm-1","serverName":"s","spp":{"ID":"p","name":"pool"},"srcs":null,"status":null,)"
      R"("storageType":null,"updatedDate":"0001-01-01T00:00:00.000Z","volumeIDs":null})";
  // Each getall entry is read as a reference record. The answer's empty storageType does not
  // appear in the text, and the absent procType prints as null. The trailing null entry in the
  // answer stays null in the expected list.
  const std::string referenceText =
      R"({"addresses":null,"creationDate":"0001-01-01T00:00:00.000Z","diskSize":null,"href":"/v","imageID":null,)"
      R"("memory":null,"networks":null,"osType":null,"procType":null,"processors":null,"vvmInstanceID":"vm-1",)"
      R"("serverName":"s","srcs":null,"status":null,"updatedDate":"0001-01-01T00:00:00.000Z"})";

  // Result texts name the path pattern with its placeholders, for example {console_token}, rather
  // than the filled path that was requested.
  return {
      {"quorva.vvminstance.consoletoken.get",
       "GET",
       kOnePath + "/console/tok-1",
       "",
       "",
       {200, R"({"host":"h","port":5900,"internalAccessPath":"/p","vvmInstanceID":"vm-1"})"},
       [](auto& api, auto& auth) {
         // TextOf renders whatever the call returns as the text compared with the entry's last
         // field. The console token is a third path parameter, added after the two IDs.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstanceConsoletokenGet(
             Ids(vm::QuorvaVvminstanceConsoletokenGetParams()).WithConsoleToken("tok-1"), auth));
       },
       "[GET " + kOne +
           R"(/console/{console_token}][200] quorvaVvminstanceConsoletokenGetOK {"host":"h","internalAccessPath":"/p",)"
           R"("port":5900,"vvmInstanceID":"vm-1"})"},
      {"quorva.vvminstances.action.post",
       "POST",
       kOnePath + "/action",
       "",
       "{\"action\":\"soft-reboot\"}\n",
       {200, R"({"ok":true})"},
       [action](auto& api, auto& auth) {
         // Status 200 gives the OK suffix on the result name; the answer is printed as it came.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesActionPost(
             Ids(vm::QuorvaVvminstancesActionPostParams()).WithBody(action), auth));
       },
       "[POST " + kOne + R"(/action][200] quorvaVvminstancesActionPostOK {"ok":true})"},
      {"quorva.vvminstances.capture.post",
       "POST",
       kOnePath + "/capture",
       "",
       captureBody,
       {202, R"({"imageID":"im-1"})"},
       [toStorage](auto& api, auto& auth) {
         // Status 202 gives the Accepted suffix.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesCapturePost(
             Ids(vm::QuorvaVvminstancesCapturePostParams()).WithBody(toStorage), auth));
       },
       "[POST " + kOne + R"(/capture][202] quorvaVvminstancesCapturePostAccepted {"imageID":"im-1"})"},
      {"quorva.vvminstances.clone.post",
       "POST",
       kOnePath + "/clone",
       "",
       "{\"name\":\"c\",\"networks\":[{\"networkID\":\"n-1\"}],\"volumeIDs\":null}\n",
       {202, R"({"vvmInstanceID":"vm-2","serverName":"c"})"},
       [clone](auto& api, auto& auth) {
         // The answer carries only ID and name, so the text is kBareInstance, with all other
         // members null and both dates the zero time.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesClonePost(
             Ids(vm::QuorvaVvminstancesClonePostParams()).WithBody(clone), auth));
       },
       "[POST " + kOne + "/clone][202] quorvaVvminstancesClonePostAccepted " + kBareInstance},
      {"quorva.vvminstances.console.get",
       "GET",
       kOnePath + "/console",
       "",
       "",
       {200, R"({"consoleLanguages":[{"language":"English","code":"037"},null]})"},
       [](auto& api, auto& auth) {
         // The null list entry survives as null, and each language's members are rewritten in the
         // order code, then language.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesConsoleGet(
             Ids(vm::QuorvaVvminstancesConsoleGetParams()), auth));
       },
       "[GET " + kOne +
           R"(/console][200] quorvaVvminstancesConsoleGetOK {"consoleLanguages":[{"code":"037","language":"English"},null]})"},
      {"quorva.vvminstances.console.post",
       "POST",
       kOnePath + "/console",
       "",
       "",
       {201, R"({"consoleURL":"https://c/x"})"},
       [](auto& api, auto& auth) {
         // This POST sends no body, so the expected body is empty. Status 201 gives the Created
         // suffix.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesConsolePost(
             Ids(vm::QuorvaVvminstancesConsolePostParams()), auth));
       },
       "[POST " + kOne +
           R"(/console][201] quorvaVvminstancesConsolePostCreated {"consoleURL":"https://c/x"})"},
      {"quorva.vvminstances.console.put",
       "PUT",
       kOnePath + "/console",
       "",
       "{\"code\":\"037\"}\n",
       {200, R"({"code":"037","language":"English"})"},
       [lang](auto& api, auto& auth) {
         // The language body goes out as it was set, and the answer is printed unchanged.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesConsolePut(
             Ids(vm::QuorvaVvminstancesConsolePutParams()).WithBody(lang), auth));
       },
       "[PUT " + kOne +
           R"(/console][200] quorvaVvminstancesConsolePutOK {"code":"037","language":"English"})"},
      {"quorva.vvminstances.delete",
       "DELETE",
       kOnePath,
       "delete_data_volumes=true",
       "",
       {200, "{}"},
       [](auto& api, auto& auth) {
         // WithDeleteDataVolumes(true) becomes the query delete_data_volumes=true. An empty object
         // answer prints as {}.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesDelete(
             Ids(vm::QuorvaVvminstancesDeleteParams()).WithDeleteDataVolumes(true), auth));
       },
       "[DELETE " + kOne + "][200] quorvaVvminstancesDeleteOK {}"},
      {"quorva.vvminstances.get",
       "GET",
       kOnePath,
       "",
       "",
       {200, instanceJSON},
       [](auto& api, auto& auth) {
         // The answer here is the full instanceJSON, checked against instanceText.
         return TextOf(
             api.QuorvavVMInstances->QuorvaVvminstancesGet(Ids(vm::QuorvaVvminstancesGetParams()), auth));
       },
       "[GET " + kOne + "][200] quorvaVvminstancesGetOK " + instanceText},
      {"quorva.vvminstances.getall",
       "GET",
       kAllPath,
       "",
       "",
       {200,
        R"({"vvmInstances":[{"vvmInstanceID":"vm-1","serverName":"s","href":"/v","storageType":""},null]})"},
       [](auto& api, auto& auth) {
         // The list call takes only the cloud instance ID, so Ids is not used, and the path is
         // kAllPath without a VM segment.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesGetall(
             vm::QuorvaVvminstancesGetallParams().WithCloudInstanceID("ci-1"), auth));
       },
       "[GET " + kAll + R"(][200] quorvaVvminstancesGetallOK {"vvmInstances":[)" + referenceText + ",null]}"},
      {"quorva.vvminstances.networks.delete",
       "DELETE",
       kOnePath + "/networks/n-1",
       "",
       "{\"macAddress\":\"fa:16\"}\n",
       {200, ""},
       [remove](auto& api, auto& auth) {
         // This DELETE carries a JSON body. An empty answer body prints as null.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesNetworksDelete(
             Ids(vm::QuorvaVvminstancesNetworksDeleteParams()).WithNetworkID("n-1").WithBody(remove), auth));
       },
       "[DELETE " + kOne + "/networks/{network_id}][200] quorvaVvminstancesNetworksDeleteOK null"},
      {"quorva.vvminstances.networks.get",
       "GET",
       kOnePath + "/networks/n-1",
       "",
       "",
       {200, R"({"networks":[{"networkID":"n-1","macAddress":"fa:16","version":4}]})"},
       [](auto& api, auto& auth) {
         // The network's version 4 is kept, and the entry's members are reordered to macAddress,
         // networkID, version.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesNetworksGet(
             Ids(vm::QuorvaVvminstancesNetworksGetParams()).WithNetworkID("n-1"), auth));
       },
       "[GET " + kOne +
           R"(/networks/{network_id}][200] quorvaVvminstancesNetworksGetOK {"networks":[{"macAddress":"fa:16",)"
           R"("networkID":"n-1","version":4}]})"},
      {"quorva.vvminstances.networks.getall",
       "GET",
       kOnePath + "/networks",
       "",
       "",
       {200, R"({"networks":[]})"},
       [](auto& api, auto& auth) {
         // An empty networks list stays an empty list, not null.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesNetworksGetall(
             Ids(vm::QuorvaVvminstancesNetworksGetallParams()), auth));
       },
       "[GET " + kOne + R"(/networks][200] quorvaVvminstancesNetworksGetallOK {"networks":[]})"},
      {"quorva.vvminstances.networks.post",
       "POST",
       kOnePath + "/networks",
       "",
       "{\"ipAddress\":\"10.0.0.5\",\"networkID\":\"n-1\"}\n",
       {201, R"({"networkID":"n-1","ipAddress":"10.0.0.5"})"},
       [attach](auto& api, auto& auth) {
         // The answer is reordered to ipAddress first, the same order as the request body.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesNetworksPost(
             Ids(vm::QuorvaVvminstancesNetworksPostParams()).WithBody(attach), auth));
       },
       "[POST " + kOne +
           R"(/networks][201] quorvaVvminstancesNetworksPostCreated {"ipAddress":"10.0.0.5","networkID":"n-1"})"},
      {"quorva.vvminstances.operations.post",
       "POST",
       kOnePath + "/operations",
       "",
       "{\"operation\":{\"bootMode\":\"a\"},\"operationType\":\"boot\"}\n",
       {200, "[1,2.50]"},
       [operation](auto& api, auto& auth) {
         // The answer is a bare JSON array, and the text keeps 2.50 with its trailing zero.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesOperationsPost(
             Ids(vm::QuorvaVvminstancesOperationsPostParams()).WithBody(operation), auth));
       },
       "[POST " + kOne + "/operations][200] quorvaVvminstancesOperationsPostOK [1,2.50]"},
      {"quorva.vvminstances.post",
       "POST",
       kAllPath,
       "skipHostValidation=false",
       R"({"imageID":"img","memory":2,"networkIDs":null,"networks":null,"procType":"shared","processors":0.25,)"
       R"("serverName":"s","userData":"dXNlcg==","volumeIDs":null})"
       "\n",
       {202, R"([{"vvmInstanceID":"vm-2","serverName":"c"}])"},
       [create](auto& api, auto& auth) {
         // The create call takes only the cloud instance ID. WithSkipHostValidation(false) still
         // puts skipHostValidation=false in the query. The one-element answer list prints as a
         // list holding kBareInstance.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesPost(vm::QuorvaVvminstancesPostParams()
                                                                          .WithCloudInstanceID("ci-1")
                                                                          .WithSkipHostValidation(false)
                                                                          .WithBody(create),
                                                                      auth));
       },
       "[POST " + kAll + "][202] quorvaVvminstancesPostAccepted [" + kBareInstance + "]"},
      {"quorva.vvminstances.put",
       "PUT",
       kOnePath,
       "",
       "{\"memory\":4,\"pinPolicy\":\"hard\",\"serverName\":\"n2\"}\n",
       {202, R"({"serverName":"n2","statusUrl":"/s","memory":0})"},
       [update](auto& api, auto& auth) {
         // The answer's "memory":0 is missing from the text, so a zero memory is left out of the
         // update answer's written form.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesPut(
             Ids(vm::QuorvaVvminstancesPutParams()).WithBody(update), auth));
       },
       "[PUT " + kOne + R"(][202] quorvaVvminstancesPutAccepted {"serverName":"n2","statusUrl":"/s"})"},
      {"quorva.vvminstances.snapshots.getall",
       "GET",
       kOnePath + "/snapshots",
       "",
       "",
       {200, R"({"snapshots":[]})"},
       [](auto& api, auto& auth) {
         // An empty snapshot list prints as an empty list.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesSnapshotsGetall(
             Ids(vm::QuorvaVvminstancesSnapshotsGetallParams()), auth));
       },
       "[GET " + kOne + R"(/snapshots][200] quorvaVvminstancesSnapshotsGetallOK {"snapshots":[]})"},
      {"quorva.vvminstances.snapshots.post",
       "POST",
       kOnePath + "/snapshots",
       "",
       "{\"name\":\"snap\",\"volumeIDs\":[\"v-1\"]}\n",
       {202, R"({"snapshotID":"s-1"})"},
       [snap](auto& api, auto& auth) {
         // The snapshot body writes the volume list that was set.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesSnapshotsPost(
             Ids(vm::QuorvaVvminstancesSnapshotsPostParams()).WithBody(snap), auth));
       },
       "[POST " + kOne + R"(/snapshots][202] quorvaVvminstancesSnapshotsPostAccepted {"snapshotID":"s-1"})"},
      {"quorva.vvminstances.snapshots.restore.post",
       "POST",
       kOnePath + "/snapshots/s-1/restore",
       "restore_fail_action=retry",
       "{\"force\":false}\n",
       {202, R"({"snapshotID":"s-1","name":"n","vvmInstanceID":"vm-1","volumeSnapshots":{"v-1":"vs-1"}})"},
       [restore](auto& api, auto& auth) {
         // The snapshot ID fills the {snapshot_id} segment, and the fail action goes into the
         // query as restore_fail_action=retry. In the text, the answer's members come out as name,
         // vvmInstanceID, snapshotID, volumeSnapshots.
         return TextOf(api.QuorvavVMInstances->QuorvaVvminstancesSnapshotsRestorePost(
             Ids(vm::QuorvaVvminstancesSnapshotsRestorePostParams())
                 .WithSnapshotID("s-1")
                 .WithRestoreFailAction("retry")
                 .WithBody(restore),
             auth));
       },
       "[POST " + kOne +
           R"(/snapshots/{snapshot_id}/restore][202] quorvaVvminstancesSnapshotsRestorePostAccepted {"name":"n",)"
           R"("vvmInstanceID":"vm-1","snapshotID":"s-1","volumeSnapshots":{"v-1":"vs-1"}})"},
      {"quorva.v2.vvminstances.capture.get",
       "GET",
       kOneV2Path + "/capture",
       "",
       "",
       {200,
        R"({"id":"j-1","operation":{"action":"capture","id":"vm-1","target":"image"},"status":{"state":"running","progress":"50"}})"},
       [](auto& api, auto& auth) {
         // The v2 calls use the v2 path prefix. In the text, the nested status members are
         // reordered so progress comes before state.
         return TextOf(api.QuorvavVMInstances->QuorvaV2VvminstancesCaptureGet(
             Ids(vm::QuorvaV2VvminstancesCaptureGetParams()), auth));
       },
       "[GET " + kOneV2 +
           R"(/capture][200] quorvaV2VvminstancesCaptureGetOK {"id":"j-1","operation":{"action":"capture","id":"vm-1",)"
           R"("target":"image"},"status":{"progress":"50","state":"running"}})"},
      {"quorva.v2.vvminstances.capture.post",
       "POST",
       kOneV2Path + "/capture",
       "",
       "{\"captureDestination\":\"image-catalog\",\"captureName\":\"img\",\"captureVolumeIDs\":null}\n",
       {202, R"({"href":"/j","id":"j-1"})"},
       [toCatalog](auto& api, auto& auth) {
         // This sends the catalog capture, whose body has no cloud-storage members.
         return TextOf(api.QuorvavVMInstances->QuorvaV2VvminstancesCapturePost(
             Ids(vm::QuorvaV2VvminstancesCapturePostParams()).WithBody(toCatalog), auth));
       },
       "[POST " + kOneV2 +
           R"(/capture][202] quorvaV2VvminstancesCapturePostAccepted {"href":"/j","id":"j-1"})"},
  };
}

// ApiTest supplies the fake server, the api client and the bearer token that the test hands to
// RunOperations.
class VMInstanceOperations : public ApiTest {};

// The size check keeps the table at one entry per operation, so a dropped or doubled entry fails
// before anything is run.
TEST_F(VMInstanceOperations, EachOperationEndToEnd) {
  auto cases = Cases();
  ASSERT_EQ(cases.size(), 22u);
  // Each case is run against the fake server with the bearer token, and its request and result
  // text are checked.
  RunOperations(fake, *api, bearer, cases);
}

}  // namespace
}  // namespace vm_api_test
