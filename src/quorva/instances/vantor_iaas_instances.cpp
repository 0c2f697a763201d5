#include "quorva/instances/vantor_iaas_instances.h"

#include "client/quorva_v_vm_instances/quorvav_vm_instances_client.h"
#include "client/quorva_volumes/quorva_volumes_client.h"
#include "platform/payload/codec.h"
#include "quorva/client/api_error.h"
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

std::shared_ptr<Instances> Service;

void Init() { Service = std::make_shared<VantorIaasInstances>(client::APIClient); }

namespace {

constexpr std::string_view kInstance = "VM Instance";
constexpr std::string_view kInstances = "VM Instance(s)";

// The outcome of a request whose answer is only looked at for success: the operation's error, or
// the GotEmpty text for objType when the client handed back neither a result nor an error.
template <class R>
std::expected<void, Error> Sent(std::expected<std::shared_ptr<R>, platform::openapi::Error>& res,
                                std::string_view objType) {
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res) return std::unexpected(Error(msgs::GetGotEmpty(objType)));
  return {};
}

// A capture ID as text: a string as it is; empty (no ID) when the member is absent, not a string,
// or blank.
std::string IDText(const platform::payload::Any* v) {
  const std::string* s = v ? v->AsString() : nullptr;
  if (!s) return "";
  return util::AnswerID(std::string_view(*s)).value_or("");
}

}  // namespace

std::expected<void, Error> VantorIaasInstances::Action(std::string_view cloudID, std::string_view instance,
                                                       const models::VVMInstanceAction& body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qv::NewQuorvaVvminstancesActionPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesActionPost(std::move(params), *authInfo);
  auto sent = Sent(res, kInstance);
  if (!sent) Log.Debugf("%v", sent.error().Text());
  return sent;
}

std::expected<std::string, Error> VantorIaasInstances::AttachNetwork(std::string_view cloudID,
                                                                     std::string_view instance,
                                                                     const models::VVMInstanceAddNetwork& body) {
  Log.Debugf("cloudID=%s vmInstanceID=%s networkID=%v", cloudID, instance, body.NetworkID);
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qv::NewQuorvaVvminstancesNetworksPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesNetworksPost(std::move(params), *authInfo);
  if (auto sent = Sent(res, "Attached Network"); !sent) return std::unexpected(std::move(sent.error()));
  Log.Debugf("Attaching \"%s\" Network to \"%s\" VM Instance", body.NetworkID, instance);
  return std::string(instance);
}

std::expected<std::string, Error> VantorIaasInstances::AttachVolume(std::string_view cloudID,
                                                                    std::string_view instance,
                                                                    std::string_view volumeID) {
  Log.Debugf("cloudID=%s vmInstanceID=%s volumeID=%s", cloudID, instance, volumeID);
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  Log.Debugf("Attaching \"%s\" Volume to \"%s\" VM\n", volumeID, instance);
  auto params = qvol::NewQuorvaVvminstancesVolumesPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithVolumeID(std::string(volumeID));
  auto res = client->QuorvaVolumes->QuorvaVvminstancesVolumesPost(std::move(params), *authInfo);
  if (auto sent = Sent(res, "Attached Volume"); !sent) return std::unexpected(std::move(sent.error()));
  Log.Debugf("Attaching \"%s\" Volume to \"%s\" VM Instance", volumeID, instance);
  return std::string(instance);
}

std::expected<std::string, Error> VantorIaasInstances::AttachVolumes(std::string_view cloudID,
                                                                     std::string_view instance,
                                                                     const models::VolumesAttach& body) {
  // The body shows as its list of volume IDs.
  Log.Debugf("AttachVolumes: cloudID=%s vmInstanceID=%s volumeID=%v", cloudID, instance, body.VolumeIDs);
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  Log.Debugf("Attaching \"%v\" Volumes to \"%s\" VM\n", body.VolumeIDs, instance);
  auto params = qvol::NewQuorvaV2VvminstancesVolumesPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  auto res = client->QuorvaVolumes->QuorvaV2VvminstancesVolumesPost(std::move(params), *authInfo);
  if (auto sent = Sent(res, "Attached Volume"); !sent) return std::unexpected(std::move(sent.error()));
  Log.Debugf("Attaching \"%v\" Volumes to \"%s\" VM Instance", body.VolumeIDs, instance);
  return std::string(instance);
}

std::expected<CaptureIDs, Error> VantorIaasInstances::Capture(std::string_view cloudID, std::string_view instance,
                                                              const models::VVMInstanceCapture& body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qv::NewQuorvaVvminstancesCapturePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  // The two object-storage keys are secrets: the generic print masks them.
  Log.Debugf("vvmInstanceCapture=%v", body);
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesCapturePost(std::move(params), *authInfo);
  Log.Debugf("err %v", res ? std::nullopt : std::optional<std::string>(res.error().Text()));
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));

  const models::Object* payload = nullptr;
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
  const platform::payload::Any* taskID = members ? payload->Find("taskID") : nullptr;
  using platform::values::Value;
  const Value shown = members ? ToValue(*payload) : Value::MakeMap(platform::values::Map{});
  const Value imageValue = imageID ? ToValue(*imageID) : Value();
  Log.Debugf("captureMap = %v, imageIDImageCatalog = %v %T", shown, imageValue, imageValue);

  CaptureIDs ids{IDText(imageID), IDText(taskID)};
  if (!ids.imageID.empty()) {
    Log.Debugf("%s created with ID: %s (complete %s creation is not immediate)", "Image", ids.imageID, "Image");
  }
  if (!ids.taskID.empty()) Log.Debugf("TaskID to track %s task: %s", "capture", ids.taskID);
  Log.Debugf("Performing %s of \"%s\" %s (complete %s %s operation is not immediate)", "capture", instance, kInstance,
             "capture", kInstance);
  return ids;
}

std::expected<models::VVMInstance, Error> VantorIaasInstances::Clone(std::string_view cloudID,
                                                                     std::string_view instance,
                                                                     const models::VVMInstanceClone& body) {
  auto authInfo = creds::MustBearerToken();
  auto params = qv::NewQuorvaVvminstancesClonePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesClonePost(std::move(params), authInfo);
  if (auto sent = Sent(res, kInstance); !sent) return std::unexpected(std::move(sent.error()));
  return (*res)->Payload.value_or(models::VVMInstance{});
}

std::expected<std::string, Error> VantorIaasInstances::Console(std::string_view cloudID, std::string_view instance) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) {
    Log.Error(msgs::GetErrorWhileDoing("console", instance, kInstance, authInfo.error()));
    return std::unexpected(authInfo.error());
  }
  auto params = qv::NewQuorvaVvminstancesConsolePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance));
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesConsolePost(std::move(params), *authInfo);
  auto sent = Sent(res, kInstance);
  if (sent) {
    const auto& console = (*res)->Payload;
    if (console && console->ConsoleURL && !console->ConsoleURL->empty()) return *console->ConsoleURL;
    // An answer without an address is no console.
    sent = std::unexpected(Error(msgs::GetGotEmpty(kInstance)));
  }
  Log.Error(msgs::GetErrorWhileDoing("console", instance, kInstance, sent.error()));
  return std::unexpected(std::move(sent.error()));
}

std::expected<std::optional<models::VVMInstanceList>, Error> VantorIaasInstances::Create(
    std::string_view cloudID, const models::VVMInstanceCreate& body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qv::NewQuorvaVvminstancesPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(body);
  // The user data is a secret: the generic print masks it.
  Log.Debugf("vvmInstanceCreate=%+v", body);
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesPost(std::move(params), *authInfo);
  if (!res) {
    Error err = client::ToError(std::move(res.error()));
    Log.Debugf("%v", err.Text());
    return std::unexpected(std::move(err));
  }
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
  Error err(msgs::GetEmptyCreated("VM Instances"));
  Log.Debugf("%v", err.Text());
  return std::unexpected(std::move(err));
}

std::expected<void, Error> VantorIaasInstances::Delete(std::string_view cloudID, std::string_view instance,
                                                       bool deleteDataVolumes) {
  Log.Debugf("Deleting \"%s\" VM Instance (complete VM Instance deletion is not immediate)\n", instance);
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qv::NewQuorvaVvminstancesDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithDeleteDataVolumes(deleteDataVolumes);
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesDelete(std::move(params), *authInfo);
  return Sent(res, kInstance);
}

std::expected<models::VVMInstance, Error> VantorIaasInstances::Describe(std::string_view cloudID,
                                                                        std::string_view instance) {
  return getInstance(cloudID, instance);
}

std::expected<std::string, Error> VantorIaasInstances::DetachNetwork(std::string_view cloudID,
                                                                     std::string_view instance,
                                                                     std::string_view networkID,
                                                                     std::string_view macAddress) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qv::NewQuorvaVvminstancesNetworksDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithNetworkID(std::string(networkID));
  if (!macAddress.empty()) {
    models::VVMInstanceRemoveNetwork body;
    body.MacAddress = std::string(macAddress);
    params.SetBody(std::move(body));
  }
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesNetworksDelete(std::move(params), *authInfo);
  if (auto sent = Sent(res, kInstance); !sent) return std::unexpected(std::move(sent.error()));
  Log.Debugf("Detaching \"%s\" Network from \"%s\" VM Instance", networkID, instance);
  return std::string(instance);
}

std::expected<std::string, Error> VantorIaasInstances::DetachVolume(std::string_view cloudID,
                                                                    std::string_view instance,
                                                                    std::string_view volumeID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  Log.Debugf("Detaching \"%s\" Volume from \"%s\" VM", volumeID, instance);
  auto params = qvol::NewQuorvaVvminstancesVolumesDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithVolumeID(std::string(volumeID));
  auto res = client->QuorvaVolumes->QuorvaVvminstancesVolumesDelete(std::move(params), *authInfo);
  if (auto sent = Sent(res, "Detached Volume"); !sent) return std::unexpected(std::move(sent.error()));
  Log.Debugf("Detaching \"%s\" Volume from \"%s\" VM Instance", volumeID, instance);
  return std::string(instance);
}

InstancesRead VantorIaasInstances::GetInstances(std::string_view cloudID, const InstanceRefs& refs) {
  InstancesRead read;
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) {
    read.errors.push_back(authInfo.error());
    return read;
  }
  std::vector<const models::VVMInstanceReference*> present;
  for (const auto& ref : refs) {
    if (ref) present.push_back(&*ref);
  }
  const auto params = qv::NewQuorvaVvminstancesGetParams().WithCloudInstanceID(std::string(cloudID));
  auto readOne = [&](std::size_t i) -> std::expected<models::VVMInstance, Error> {
    // Without an ID the path parameter is refused and nothing is sent.
    auto own = params;
    own.SetVvmInstanceID(present[i]->VvmInstanceID.value_or(""));
    auto res = client->QuorvavVMInstances->QuorvaVvminstancesGet(std::move(own), *authInfo);
    if (!res) return std::unexpected(client::ToError(std::move(res.error())));
    if (!*res || !(*res)->Payload) return std::unexpected(Error(msgs::GetGotEmpty(kInstance)));
    return std::move(*(*res)->Payload);
  };
  client::ReadEach(present.size(), readOne, read.instances, read.errors);
  return read;
}

std::expected<models::VVMInstance, Error> VantorIaasInstances::getInstance(std::string_view cloudID,
                                                                           std::string_view instance) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qv::NewQuorvaVvminstancesGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance));
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesGet(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return std::unexpected(Error(msgs::GetGotEmpty(kInstance)));
  return std::move(*(*res)->Payload);
}

std::expected<InstanceRefs, Error> VantorIaasInstances::List(std::string_view cloudID) {
  Log.Debugf("VantorIaasInstances.List(cloudID=%s)", cloudID);
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qv::NewQuorvaVvminstancesGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesGetall(std::move(params), *authInfo);
  if (!res) {
    return std::unexpected(
        Error(msgs::GetUnableToGetFrom("VM instances", cloudID, "Cloud", client::ToError(std::move(res.error())))));
  }
  if (!*res) return std::unexpected(Error(msgs::GetGotEmpty("VM instances")));
  auto& payload = (*res)->Payload;
  if (!payload || !payload->VvmInstances) return InstanceRefs{};
  return std::move(*payload->VvmInstances);
}

std::expected<std::string, Error> VantorIaasInstances::Update(std::string_view cloudID, std::string_view instance,
                                                              const models::VVMInstanceUpdate& body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qv::NewQuorvaVvminstancesPutParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(instance))
                    .WithBody(body);
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesPut(std::move(params), *authInfo);
  if (auto sent = Sent(res, kInstance); !sent) return std::unexpected(std::move(sent.error()));
  const models::VVMInstanceUpdateResponse answer = (*res)->Payload.value_or(models::VVMInstanceUpdateResponse{});
  Log.Debugf(
      "Updating %s on %s Cloud (complete VM Instance update is not immediate):\n  ID: %v\n  Name: %v\n  Memory: %v\n"
      "  ProcType: %v\n  Cores: %v\n",
      kInstance, cloudID, instance, answer.ServerName, answer.Memory, answer.ProcType, answer.Processors);
  return std::string(instance);
}

std::expected<void, Error> VantorIaasInstances::Valid(std::string_view cloudID, std::string_view instance) {
  auto instanceRead = getInstance(cloudID, instance);
  if (!instanceRead) return std::unexpected(std::move(instanceRead.error()));
  return {};
}

}  // namespace quorva::instances
