/*
 * Carries out VM-instance operations through the generated VM-instance client, and through the
 * volume client for volume attach and detach. Each method builds request parameters from the cloud
 * instance ID, the VM instance ID and any body. It sends them with client::Call and a bearer
 * token, then turns the answer into a value or an Error. Some methods fetch the token first and
 * pass client::Taken of it, so a token failure returns before their request entry is written; the
 * others hand a token source to the call. Init must run before Service is used.
 */
#include "quorva/instances/vantor_iaas_instances.h"

#include "client/quorva_v_vm_instances/quorvav_vm_instances_client.h"
#include "client/quorva_volumes/quorva_volumes_client.h"
#include "platform/payload/codec.h"
#include "platform/values/sprintf.h"
#include "quorva/client/call.h"
#include "quorva/client/read_each.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/answer_id.h"

namespace quorva::instances {

using logging::Log;
namespace qv = ::client::quorva_v_vm_instances;
namespace qvol = ::client::quorva_volumes;
using VMOps = qv::ClientService;
using VolumeOps = qvol::ClientService;

// Shared by callers of the service; empty until Init assigns it.
std::shared_ptr<Instances> Service;

void Init() {
  // Each call builds a fresh service; an earlier one lives on only while another owner still holds
  // it.
  Service = std::make_shared<VantorIaasInstances>(client::APIClient);
}

namespace {

// Names the record kind in messages; the plural form appears only in Create's entries.
constexpr std::string_view kInstance = "VM Instance";
constexpr std::string_view kInstances = "VM Instance(s)";

// A failed submission's error, written at debug level on its way back.
Error LoggedAtDebug(Error err) {
  // Handing the error back unchanged lets this serve as the hook given to WhenCallFails.
  Log.Debugf("%v", err.Text());
  return err;
}

}  // namespace

// Succeeds with nothing to return: only whether the call went through is kept, and a failure is
// logged at debug on its way back.
std::expected<void, Error> VantorIaasInstances::Action(std::string_view cloudID, std::string_view instance,
                                                       const models::VVMInstanceAction& body) {
  auto params = qv::NewQuorvaVvminstancesActionPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  auto sent =
      client::StatusOnly(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesActionPost,
                                      std::move(params), creds::ServiceBearerToken));
  return client::WhenCallFails(std::move(sent), LoggedAtDebug);
}

// Returns the instance ID it was given, not anything from the answer; on failure the error comes
// back before the attach entry is written.
std::expected<std::string, Error> VantorIaasInstances::AttachNetwork(
    std::string_view cloudID, std::string_view instance, const models::VVMInstanceAddNetwork& body) {
  Log.Debugf("cloudID=%s vmInstanceID=%s networkID=%v", cloudID, instance, body.NetworkID);
  auto params = qv::NewQuorvaVvminstancesNetworksPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  auto sent =
      client::StatusOnly(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesNetworksPost,
                                      std::move(params), creds::ServiceBearerToken));
  if (!sent) return std::unexpected(std::move(sent.error()));
  Log.Debugf("Attaching \"%s\" Network to \"%s\" VM Instance", body.NetworkID, instance);
  return std::string(instance);
}

// Sent through the volume client rather than the VM-instance one, with the volume ID as a
// parameter rather than in a body.
std::expected<std::string, Error> VantorIaasInstances::AttachVolume(std::string_view cloudID,
                                                                    std::string_view instance,
                                                                    std::string_view volumeID) {
  Log.Debugf("cloudID=%s vmInstanceID=%s volumeID=%s", cloudID, instance, volumeID);
  // The token is taken before the entry about the request is written.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  // Written before the request, so it appears even when the request then fails; the entry after
  // the call is written only on success.
  Log.Debugf("Attaching \"%s\" Volume to \"%s\" VM\n", volumeID, instance);
  auto params = qvol::NewQuorvaVvminstancesVolumesPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithVolumeID(std::string(volumeID));
  auto sent =
      client::StatusOnly(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaVvminstancesVolumesPost,
                                      std::move(params), client::Taken(*authInfo)));
  if (!sent) return std::unexpected(std::move(sent.error()));
  Log.Debugf("Attaching \"%s\" Volume to \"%s\" VM Instance", volumeID, instance);
  return std::string(instance);
}

// Attaches a list of volumes in one request through the V2 volume call, with the IDs in the body;
// like AttachVolume, it returns the instance ID it was given.
std::expected<std::string, Error> VantorIaasInstances::AttachVolumes(std::string_view cloudID,
                                                                     std::string_view instance,
                                                                     const models::VolumesAttach& body) {
  // The body shows as its list of volume IDs.
  Log.Debugf("AttachVolumes: cloudID=%s vmInstanceID=%s volumeID=%v", cloudID, instance, body.VolumeIDs);
  // The token is taken before the entry about the request is written.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  Log.Debugf("Attaching \"%v\" Volumes to \"%s\" VM\n", body.VolumeIDs, instance);
  auto params = qvol::NewQuorvaV2VvminstancesVolumesPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  auto sent =
      client::StatusOnly(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VvminstancesVolumesPost,
                                      std::move(params), client::Taken(*authInfo)));
  if (!sent) return std::unexpected(std::move(sent.error()));
  Log.Debugf("Attaching \"%v\" Volumes to \"%s\" VM Instance", body.VolumeIDs, instance);
  return std::string(instance);
}

// Returns the image and task IDs found in the answer. Either can be empty, and finding neither is
// not an error.
std::expected<CaptureIDs, Error> VantorIaasInstances::Capture(std::string_view cloudID,
                                                              std::string_view instance,
                                                              const models::VVMInstanceCapture& body) {
  // The token is taken before the entry about the request is written.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  auto params = qv::NewQuorvaVvminstancesCapturePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  // The two object-storage keys are secrets: the generic print masks them.
  Log.Debugf("vvmInstanceCapture=%v", body);
  // Here WhenCallFails only logs the failed call's text at debug and hands the error back; the
  // next check returns it.
  auto res = client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesCapturePost,
                          std::move(params), client::Taken(*authInfo));
  res = client::WhenCallFails(std::move(res), [](Error err) {
    Log.Debugf("err %v", err.Text());
    return err;
  });
  if (!res) return std::unexpected(std::move(res.error()));
  Log.Debugf("err %v", std::optional<std::string>());

  const models::Object* payload = nullptr;
  // The payload of an OK answer is preferred over an Accepted one; an answer with neither fails as
  // an empty VM Instance.
  if (res->OK) {
    payload = &res->OK->Payload;
  } else if (res->Accepted) {
    payload = &res->Accepted->Payload;
  } else {
    return std::unexpected(Error(msgs::GetGotEmpty(kInstance)));
  }
  // Anything but a JSON object counts as an object without either member.
  const platform::payload::Any::Object* members = payload->AsObject();
  const platform::payload::Any* imageID = members ? payload->Find("imageID") : nullptr;
  using platform::values::Value;
  // For the debug entry only: a non-object payload shows as an empty map, and a missing imageID as
  // an empty Value.
  const Value shown = members ? ToValue(*payload) : Value::MakeMap(platform::values::Map{});
  const Value imageValue = imageID ? ToValue(*imageID) : Value();
  Log.Debugf("captureMap = %v, imageIDImageCatalog = %v %T", shown, imageValue, imageValue);

  // An ID that AnswerID gives nothing for becomes an empty string. For example, an answer
  // {"taskID":"t1"} gives imageID "" and taskID "t1", and the method still succeeds.
  CaptureIDs ids{util::AnswerID(*payload, "imageID").value_or(""),
                 util::AnswerID(*payload, "taskID").value_or("")};
  // Each ID is logged only when present, so an empty one leaves no line.
  if (!ids.imageID.empty()) {
    Log.Debugf("%s created with ID: %s (complete %s creation is not immediate)", "Image", ids.imageID,
               "Image");
  }
  if (!ids.taskID.empty()) Log.Debugf("TaskID to track %s task: %s", "capture", ids.taskID);
  Log.Debugf("Performing %s of \"%s\" %s (complete %s %s operation is not immediate)", "capture", instance,
             kInstance, "capture", kInstance);
  return ids;
}

// Unlike the other calls, the token comes from MustBearerToken, and the answer is returned as
// OrEmpty yields it.
std::expected<models::VVMInstance, Error> VantorIaasInstances::Clone(std::string_view cloudID,
                                                                     std::string_view instance,
                                                                     const models::VVMInstanceClone& body) {
  auto params = qv::NewQuorvaVvminstancesClonePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  return client::OrEmpty(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesClonePost,
                                      std::move(params), creds::MustBearerToken));
}

// Succeeds only with a non-empty console address; any other outcome is logged at error level and
// returned.
std::expected<std::string, Error> VantorIaasInstances::Console(std::string_view cloudID,
                                                               std::string_view instance) {
  auto params = qv::NewQuorvaVvminstancesConsolePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance));
  auto console =
      client::OrEmpty(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesConsolePost,
                                   std::move(params), creds::ServiceBearerToken));
  if (console && console->ConsoleURL && !console->ConsoleURL->empty()) return *console->ConsoleURL;
  // An answer without an address is no console.
  Error err = console ? Error(msgs::GetGotEmpty(kInstance)) : std::move(console.error());
  Log.Error(msgs::GetErrorWhileDoing("console", instance, kInstance, err));
  return std::unexpected(std::move(err));
}

// Returns the payload of the first of OK, Created and Accepted that the answer holds, checked in
// that order. An answer with none of them is an error. A token failure or a failed call returns
// before any status is read.
std::expected<std::optional<models::VVMInstanceList>, Error> VantorIaasInstances::Create(
    std::string_view cloudID, const models::VVMInstanceCreate& body) {
  // The token is taken before the entry about the request is written.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  auto params =
      qv::NewQuorvaVvminstancesPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(body);
  // The user data is a secret: the generic print masks it.
  Log.Debugf("vvmInstanceCreate=%+v", body);
  auto res = client::WhenCallFails(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesPost,
                                                std::move(params), client::Taken(*authInfo)),
                                   LoggedAtDebug);
  if (!res) return std::unexpected(std::move(res.error()));
  // OK is logged as the instances already existing; Created and Accepted as creation still under
  // way.
  if (res->OK) {
    Log.Debugf("%s existed", "VM Instances");
    return std::move(res->OK->Payload);
  }
  if (res->Created) {
    Log.Debugf("%s being created (complete %s creation is not immediate)", kInstances, kInstances);
    return std::move(res->Created->Payload);
  }
  if (res->Accepted) {
    Log.Debugf("%s creation accepted (complete %s creation is not immediate)", kInstances, kInstances);
    return std::move(res->Accepted->Payload);
  }
  // Logged at debug and returned, the same way a failed call is.
  Error err(msgs::GetEmptyCreated("VM Instances"));
  Log.Debugf("%v", err.Text());
  return std::unexpected(std::move(err));
}

std::expected<void, Error> VantorIaasInstances::Delete(std::string_view cloudID, std::string_view instance,
                                                       bool deleteDataVolumes) {
  // Written before the request is built and sent, so it appears even when deletion then fails.
  Log.Debugf("Deleting \"%s\" VM Instance (complete VM Instance deletion is not immediate)\n", instance);
  auto params = qv::NewQuorvaVvminstancesDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithDeleteDataVolumes(deleteDataVolumes);
  // deleteDataVolumes is passed along as given; the result says only whether the call went
  // through.
  return client::StatusOnly(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesDelete,
                                         std::move(params), creds::ServiceBearerToken));
}

std::expected<models::VVMInstance, Error> VantorIaasInstances::Describe(std::string_view cloudID,
                                                                        std::string_view instance) {
  return getInstance(cloudID, instance);
}

// Returns the instance ID it was given on success, and the call's error otherwise.
std::expected<std::string, Error> VantorIaasInstances::DetachNetwork(std::string_view cloudID,
                                                                     std::string_view instance,
                                                                     std::string_view networkID,
                                                                     std::string_view macAddress) {
  auto params = qv::NewQuorvaVvminstancesNetworksDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithNetworkID(std::string(networkID));
  // A body is sent only with a MAC address; an empty one leaves the request without a body.
  if (!macAddress.empty()) {
    models::VVMInstanceRemoveNetwork body;
    body.MacAddress = std::string(macAddress);
    params.SetBody(std::move(body));
  }
  auto sent =
      client::StatusOnly(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesNetworksDelete,
                                      std::move(params), creds::ServiceBearerToken));
  if (!sent) return std::unexpected(std::move(sent.error()));
  Log.Debugf("Detaching \"%s\" Network from \"%s\" VM Instance", networkID, instance);
  return std::string(instance);
}

std::expected<std::string, Error> VantorIaasInstances::DetachVolume(std::string_view cloudID,
                                                                    std::string_view instance,
                                                                    std::string_view volumeID) {
  // The token is taken before the entry about the request is written.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  Log.Debugf("Detaching \"%s\" Volume from \"%s\" VM", volumeID, instance);
  auto params = qvol::NewQuorvaVvminstancesVolumesDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithVolumeID(std::string(volumeID));
  auto sent =
      client::StatusOnly(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaVvminstancesVolumesDelete,
                                      std::move(params), client::Taken(*authInfo)));
  if (!sent) return std::unexpected(std::move(sent.error()));
  Log.Debugf("Detaching \"%s\" Volume from \"%s\" VM Instance", volumeID, instance);
  return std::string(instance);
}

// Reads the full record of each non-null reference, one call per reference, and gathers the
// records and the errors into one result. For refs {a, null, b}, two reads are made, for indexes 0
// and 1 of present.
InstancesRead VantorIaasInstances::GetInstances(std::string_view cloudID, const InstanceRefs& refs) {
  InstancesRead read;
  std::vector<const models::VVMInstanceReference*> present;
  for (const auto& ref : refs) {
    // Pointers into refs, which must outlive this call; nulls are dropped here, so readOne can
    // index present without checks.
    if (ref) present.push_back(&*ref);
  }
  // Built once with the cloud ID; each read copies it and sets its own instance ID, since params
  // is const and shared by all reads.
  const auto params = qv::NewQuorvaVvminstancesGetParams().WithCloudInstanceID(std::string(cloudID));
  auto readOne = [&](std::size_t i, const platform::openapi::AuthInfoWriter& authInfo) {
    // Without an ID the path parameter is refused and nothing is sent.
    auto own = params;
    const std::string id = present[i]->VvmInstanceID.value_or("");
    own.SetVvmInstanceID(id);
    auto full = client::OrGotEmpty(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesGet,
                                                std::move(own), client::Taken(authInfo)),
                                   kInstance);
    // A record without its ID names no instance: what is read for it (its volumes) would be read
    // for none, that is, for the whole cloud instance.
    if (full && !util::AnswerID(full->VvmInstanceID)) {
      return std::expected<models::VVMInstance, Error>(
          std::unexpected(Errorf("the service's answer for %s %q holds no vvmInstanceID", kInstance, id)));
    }
    return full;
  };
  // Given the token source and the count of present references; readOne receives an index into
  // present and a token writer, and its results go into read.
  client::ReadEachWithToken(creds::ServiceBearerToken, present.size(), readOne, read.instances, read.errors);
  return read;
}

// The one read behind Describe and Valid; kInstance names the record in OrGotEmpty's error.
std::expected<models::VVMInstance, Error> VantorIaasInstances::getInstance(std::string_view cloudID,
                                                                           std::string_view instance) {
  auto params = qv::NewQuorvaVvminstancesGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance));
  return client::OrGotEmpty(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesGet,
                                         std::move(params), creds::ServiceBearerToken),
                            kInstance);
}

// A failed listing is rewrapped as being unable to get VM instances from the cloud, carrying the
// original error.
std::expected<InstanceRefs, Error> VantorIaasInstances::List(std::string_view cloudID) {
  Log.Debugf("VantorIaasInstances.List(cloudID=%s)", cloudID);
  auto params = qv::NewQuorvaVvminstancesGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto listed = client::OrEmpty(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesGetall,
                                             std::move(params), creds::ServiceBearerToken));
  listed = client::WhenCallFails(std::move(listed), [&](const Error& err) {
    return Error(msgs::GetUnableToGetFrom("VM instances", cloudID, "Cloud", err));
  });
  if (!listed) return std::unexpected(std::move(listed.error()));
  // An answer without a VvmInstances list gives an empty list rather than an error.
  return std::move(listed->VvmInstances).value_or(InstanceRefs{});
}

// Returns the instance ID it was given; the answer's name, memory, processor type and core count
// are only logged.
std::expected<std::string, Error> VantorIaasInstances::Update(std::string_view cloudID,
                                                              std::string_view instance,
                                                              const models::VVMInstanceUpdate& body) {
  auto params = qv::NewQuorvaVvminstancesPutParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  auto updated = client::OrEmpty(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesPut,
                                              std::move(params), creds::ServiceBearerToken));
  if (!updated) return std::unexpected(std::move(updated.error()));
  // Refers into updated, which lives until the method returns.
  const models::VVMInstanceUpdateResponse& answer = *updated;
  Log.Debugf(
      "Updating %s on %s Cloud (complete VM Instance update is not immediate):\n  ID: %v\n  Name: %v\n  "
      "Memory: %v\n"
      "  ProcType: %v\n  Cores: %v\n",
      kInstance, cloudID, instance, answer.ServerName, answer.Memory, answer.ProcType, answer.Processors);
  return std::string(instance);
}

// Succeeds exactly when the instance can be read; the record itself is discarded.
std::expected<void, Error> VantorIaasInstances::Valid(std::string_view cloudID, std::string_view instance) {
  auto instanceRead = getInstance(cloudID, instance);
  if (!instanceRead) return std::unexpected(std::move(instanceRead.error()));
  return {};
}

}  // namespace quorva::instances
