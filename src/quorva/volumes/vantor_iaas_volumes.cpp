/*
 * Wraps the generated volume and storage-capacity clients behind the Volumes interface. Each
 * method builds one request's parameters, sends it through client::Call with a bearer token, and
 * reshapes the answer into a volume, a list of references or nothing. getVolume and
 * getAttachedVolume fetch the token themselves, so its failure returns before the request. The
 * other methods hand the token function to Call. Describe, Valid and ValidAttached are built on
 * those two reads. The only state is the shared API client.
 */
#include "quorva/volumes/vantor_iaas_volumes.h"

#include <fmt/format.h>

#include "client/quorva_storage_capacity/quorva_storage_capacity_client.h"
#include "client/quorva_volumes/quorva_volumes_client.h"
#include "quorva/client/call.h"
#include "quorva/client/read_each.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/msgs/texts_outcomes.h"

namespace quorva::volumes {

using logging::Log;
namespace qv = ::client::quorva_volumes;
namespace qsc = ::client::quorva_storage_capacity;
using VolumeOps = qv::ClientService;

namespace {

// The kind handed to OrGotEmpty and named in this file's log lines and catalog errors.
constexpr std::string_view kVolume = "Volume";

// An absent optional string becomes the empty string, so callers can log it or compare it without
// checking.
std::string Text(const std::optional<std::string>& v) {
  return v.value_or("");
}

// The volume that a 201 answer lists first, field by field: what the creation gives back.
models::Volume FromReference(const models::VolumeReference& ref) {
  // Optional strings State, DiskType and Wwn are flattened through Text, so an absent one becomes
  // "". Every other field is copied as it is, optionals included.
  models::Volume v;
  v.VolumeID = ref.VolumeID;
  v.Name = ref.Name;
  v.Size = ref.Size;
  v.Bootable = ref.Bootable;
  v.Shareable = ref.Shareable;
  v.CreationDate = ref.CreationDate;
  v.LastUpdateDate = ref.LastUpdateDate;
  v.State = Text(ref.State);
  v.DiskType = Text(ref.DiskType);
  v.Wwn = Text(ref.Wwn);
  v.VvmInstanceIDs = ref.VvmInstanceIDs;
  v.VolumePool = ref.VolumePool;
  v.VolumeType = ref.VolumeType;
  v.IoThrottleRate = ref.IoThrottleRate;
  v.ReplicationStatus = ref.ReplicationStatus;
  v.GroupID = ref.GroupID;
  v.ConsistencyGroupName = ref.ConsistencyGroupName;
  v.MirroringState = ref.MirroringState;
  return v;
}

// The volumes of a listing as received; an answer without a list gives none.
std::expected<VolumeRefs, Error> RefsOf(std::expected<models::Volumes, Error> listed) {
  // A failed listing passes its error on unchanged.
  if (!listed) return std::unexpected(std::move(listed.error()));
  // An answer with no Volumes field gives an empty vector, so callers cannot tell it apart from an
  // empty list.
  return std::move(listed->Volumes).value_or(VolumeRefs{});
}

}  // namespace

std::expected<models::Volume, Error> VantorIaasVolumes::getVolume(std::string_view cloudID,
                                                                  std::string_view volume) {
  // A token failure is handed back before anything is written of the volume.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  // The volume goes into the path unchanged, whether it is a name or an ID.
  auto params = qv::NewQuorvaCloudinstancesVolumesGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeID(std::string(volume));
  // The token already fetched above is passed with client::Taken, so Call does not ask for one
  // again.
  auto read =
      client::OrGotEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaCloudinstancesVolumesGet,
                                      std::move(params), client::Taken(*authInfo)),
                         kVolume);
  // Only the logging depends on an empty cloudID; the request and the returned result do not.
  if (cloudID.empty()) {
    if (read) {
      Log.Debugf("Found \"%s\" %s", Text(read->VolumeID), "VolumeID");
    } else {
      Log.Debugf("Not found \"%s\" %s: %v", volume, kVolume, read.error().Text());
    }
  } else if (read) {
    Log.Debugf("Found \"%s\" %s of \"%s\" Cloud", Text(read->VolumeID), kVolume, cloudID);
  } else {
    Log.Debugf("Not found \"%s\" %s of \"%s\" Cloud: %v", volume, kVolume, cloudID, read.error().Text());
  }
  // The read is returned as is, success or error, after logging.
  return read;
}

std::expected<models::Volume, Error> VantorIaasVolumes::getAttachedVolume(std::string_view cloudID,
                                                                          std::string_view vmInstanceID,
                                                                          std::string_view volume) {
  // Same order as getVolume: a token failure returns before any request is sent.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  // Reads the volume through the VM instance's path, so it succeeds only for a volume that
  // instance reaches.
  auto params = qv::NewQuorvaVvminstancesVolumesGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(vmInstanceID))
                    .WithVolumeID(std::string(volume));
  auto read = client::OrGotEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaVvminstancesVolumesGet,
                                              std::move(params), client::Taken(*authInfo)),
                                 kVolume);
  if (read) {
    Log.Debugf("Found \"%s\" %s", Text(read->VolumeID), kVolume);
  } else {
    Log.Debugf("Not found \"%s\" %s: %v", volume, kVolume, read.error().Text());
  }
  return read;
}

std::expected<models::Volume, Error> VantorIaasVolumes::Create(std::string_view cloudID,
                                                               const models::CreateDataVolume& body) {
  // Unlike the reads, no token is fetched here: the token function itself goes to Call.
  Log.Debugf("Create: %v", body);
  auto params =
      qv::NewQuorvaCloudinstancesVolumesPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(body);
  auto res = client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaCloudinstancesVolumesPost,
                          std::move(params), creds::ServiceBearerToken);
  // Only a failed call is rewrapped; the catalog text names the action, the volume's body name (""
  // if unset) and the kind.
  res = client::WhenCallFails(std::move(res), [&](const Error& err) {
    return Error(msgs::GetErrorWhileDoing("create", Text(body.Name), kVolume, err));
  });
  if (!res) return std::unexpected(std::move(res.error()));
  std::optional<models::Volume> created;
  // An accepted answer with a payload wins over a created one. A 201 answer is reduced to its
  // first reference through FromReference.
  if (res->Accepted && res->Accepted->Payload) {
    created = *res->Accepted->Payload;
  } else if (res->Created && res->Created->Payload && res->Created->Payload->Volumes) {
    // Only the first entry counts; a null one is no volume.
    const auto& listed = *res->Created->Payload->Volumes;
    if (!listed.empty() && listed.front()) created = FromReference(*listed.front());
  }
  // A successful call whose answer yields no volume still fails, with the catalog's empty-creation
  // text.
  if (!created) return std::unexpected(Error(msgs::GetEmptyCreated(kVolume)));
  Log.Debugf("%s created with ID: %v\n", kVolume, Text(created->VolumeID));
  return *created;
}

std::expected<void, Error> VantorIaasVolumes::Delete(std::string_view cloudID, std::string_view volume) {
  auto params = qv::NewQuorvaCloudinstancesVolumesDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeID(std::string(volume));
  // The token function is passed to Call, so a token failure comes back as res's error.
  auto res = client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaCloudinstancesVolumesDelete,
                          std::move(params), creds::ServiceBearerToken);
  if (!res) return std::unexpected(std::move(res.error()));
  // Any successful call counts as deleted; the log records whether the answer object was non-null.
  Log.Debugf("Deleted \"%s\" %s: success answer received: %t", volume, kVolume, *res != nullptr);
  return {};
}

std::expected<models::Volume, Error> VantorIaasVolumes::Describe(std::string_view cloudID,
                                                                 std::string_view volume) {
  // A plain alias for the cloud-instance read, including its logging.
  return getVolume(cloudID, volume);
}

VolumesRead VantorIaasVolumes::GetVolumes(std::string_view cloudID, const VolumeRefs& refs) {
  VolumesRead read;
  // Indexes into present, not refs, drive the reads. Example: refs {A, null, B} gives present {A,
  // B}, so two reads, at indexes 0 and 1.
  std::vector<const models::VolumeReference*> present;
  for (const auto& ref : refs) {
    if (ref) present.push_back(&*ref);
  }
  // A reference without an ID is refused before anything is sent.
  const auto params = qv::NewQuorvaCloudinstancesVolumesGetParams().WithCloudInstanceID(std::string(cloudID));
  // Captures present and params by reference; both outlive the ReadEachWithToken call below.
  auto readOne = [&](std::size_t i, const platform::openapi::AuthInfoWriter& authInfo) {
    auto own = params;
    // An absent VolumeID is set as "".
    own.SetVolumeID(Text(present[i]->VolumeID));
    return client::OrGotEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaCloudinstancesVolumesGet,
                                           std::move(own), client::Taken(authInfo)),
                              kVolume);
  };
  // Volumes and errors are appended straight into read's two vectors.
  client::ReadEachWithToken(creds::ServiceBearerToken, present.size(), readOne, read.volumes, read.errors);
  return read;
}

std::expected<VolumeRefs, Error> VantorIaasVolumes::List(std::string_view cloudID,
                                                         std::string_view vmInstanceID, bool affinity) {
  // Three cases. With no VM instance, the cloud's volumes are listed. With a VM instance and
  // affinity, the cloud's list is filtered by affinity. With a VM instance and no affinity, that
  // instance's own volumes are listed.
  if (vmInstanceID.empty() || affinity) {
    auto params = qv::NewQuorvaCloudinstancesVolumesGetallParams().WithCloudInstanceID(std::string(cloudID));
    // Example: vmInstanceID vm-7 sets affinity to (vvmInstance="vm-7"); an empty vmInstanceID sets
    // none, so affinity is ignored.
    if (!vmInstanceID.empty()) params.SetAffinity(fmt::format("(vvmInstance=\"{}\")", vmInstanceID));
    return RefsOf(
        client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaCloudinstancesVolumesGetall,
                                     std::move(params), creds::ServiceBearerToken)));
  }
  // Reached only with a VM instance and affinity false.
  auto params = qv::NewQuorvaVvminstancesVolumesGetallParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(vmInstanceID));
  return RefsOf(
      client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaVvminstancesVolumesGetall,
                                   std::move(params), creds::ServiceBearerToken)));
}

std::expected<std::optional<VolumeRefs>, Error> VantorIaasVolumes::MultiCreate(
    std::string_view cloudID, const models::MultiVolumesCreate& body) {
  Log.Debugf("Create: %v", body);
  // The version-2 endpoint takes the whole multi-volume body at once.
  auto params = qv::NewQuorvaV2VolumesPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(body);
  auto created = client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VolumesPost,
                                              std::move(params), creds::ServiceBearerToken));
  // Only failures are rewrapped in the multi-volume catalog text; successes pass through.
  created = client::WhenCallFails(std::move(created), [](const Error& err) {
    return Error(msgs::GetErrorWhileDoingOnMultiVolume("create", err));
  });
  if (!created) return std::unexpected(std::move(created.error()));
  Log.Debug("Multi volumes created\n");
  // An answer without a list is told apart from an empty one: the caller reports it.
  return std::move(created->Volumes);
}

std::expected<void, Error> VantorIaasVolumes::Retype(std::string_view cloudID, std::string_view volume,
                                                     const models::VolumeAction& action) {
  auto params = qv::NewQuorvaCloudinstancesVolumesActionPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeID(std::string(volume))
                    .WithBody(action);
  // Takes a different token function from the other methods: MustBearerToken.
  auto res = client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaCloudinstancesVolumesActionPost,
                          std::move(params), creds::MustBearerToken);
  // resp is the answer's own Error() text when the call succeeded with a non-null answer,
  // otherwise "<nil>".
  const std::string resp = res && *res ? (*res)->Error() : "<nil>";
  Log.Debugf("resp: %v; err: %v", resp, res ? std::string("<nil>") : res.error().Text());
  // The logged texts do not change the outcome: StatusOnly reduces the call to success or its
  // error.
  return client::StatusOnly(res);
}

std::expected<void, Error> VantorIaasVolumes::SetBoot(std::string_view cloudID, std::string_view vmInstanceID,
                                                      std::string_view volume) {
  // The volume and VM instance are both path parameters; no body is sent.
  auto params = qv::NewQuorvaVvminstancesVolumesSetbootPutParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeID(std::string(volume))
                    .WithVvmInstanceID(std::string(vmInstanceID));
  return client::StatusOnly(client::Call(client->QuorvaVolumes,
                                         &VolumeOps::QuorvaVvminstancesVolumesSetbootPut, std::move(params),
                                         creds::ServiceBearerToken));
}

std::expected<std::vector<std::optional<models::StoragePoolCapacity>>, Error> VantorIaasVolumes::Spools(
    std::string_view cloudID) {
  auto params = qsc::NewQuorvaStoragecapacityPoolsGetallParams().WithCloudInstanceID(std::string(cloudID));
  // Goes through the storage-capacity client, not the volume one, with MustBearerToken as in
  // Retype.
  auto pools = client::OrEmpty(client::Call(client->QuorvaStorageCapacity,
                                            &qsc::ClientService::QuorvaStoragecapacityPoolsGetall,
                                            std::move(params), creds::MustBearerToken));
  // The operation's own text, not the service's explanation: nothing is kept behind it.
  if (!pools) return std::unexpected(Errorf("unable to retrieve storage pools: %v", pools.error()));
  // A missing StoragePoolsCapacity field gives an empty vector. Null entries in a present list are
  // kept.
  return std::move(pools->StoragePoolsCapacity)
      .value_or(std::vector<std::optional<models::StoragePoolCapacity>>{});
}

std::expected<models::Volume, Error> VantorIaasVolumes::Update(std::string_view cloudID,
                                                               std::string_view volume,
                                                               const models::UpdateVolume& body) {
  auto params = qv::NewQuorvaCloudinstancesVolumesPutParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeID(std::string(volume))
                    .WithBody(body);
  // Returns the updated volume as OrGotEmpty passes it on; nothing is logged here.
  return client::OrGotEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaCloudinstancesVolumesPut,
                                         std::move(params), creds::ServiceBearerToken),
                            kVolume);
}

std::expected<void, Error> VantorIaasVolumes::Valid(std::string_view cloudID, std::string_view volume,
                                                    std::string_view storageType) {
  // Reuses getVolume, so its debug line is logged before the type check.
  auto read = getVolume(cloudID, volume);
  if (!read) return std::unexpected(std::move(read.error()));
  // The comparison is exact and case-sensitive. Example: storageType "tier1" against DiskType
  // "tier3" fails, and so does "Tier1" against "tier1". An empty storageType skips the check.
  if (!storageType.empty() && read->DiskType != storageType) {
    Error err(msgs::GetIncompatibleStorageTypes(volume, read->DiskType, storageType));
    // Logged at debug only; the caller decides what the user sees.
    Log.Debug(err);
    return std::unexpected(std::move(err));
  }
  return {};
}

std::expected<void, Error> VantorIaasVolumes::ValidAttached(std::string_view cloudID,
                                                            std::string_view vmInstanceID,
                                                            std::string_view volume) {
  auto read = getAttachedVolume(cloudID, vmInstanceID, volume);
  // Only whether the read succeeds matters; the volume read is discarded.
  if (!read) return std::unexpected(std::move(read.error()));
  return {};
}

}  // namespace quorva::volumes
