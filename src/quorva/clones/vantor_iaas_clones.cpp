#include "quorva/clones/vantor_iaas_clones.h"

#include "client/quorva_volumes/quorva_volumes_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/exit.h"

namespace quorva::clones {

using logging::Log;
namespace qv = ::client::quorva_volumes;

std::shared_ptr<Clones> Service;

void Init() {
  Service = std::make_shared<VantorIaasClones>(client::APIClient);
}

namespace {

// The payload of a success answer (an empty record when it came without one), or the operation's
// error unchanged.
template <class P, class R>
std::expected<P, Error> PayloadOf(std::expected<std::shared_ptr<R>, platform::openapi::Error> res) {
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return P{};
  return *(*res)->Payload;
}

// The token of Create and Status: its failure is handed back as it is, the retrieval text written
// to the debug log only.
std::expected<platform::openapi::AuthInfoWriter, Error> DebugBearerToken() {
  auto authInfo = creds::BearerToken();
  if (!authInfo)
    msgs::ErrorRetrievingBearerToken(authInfo.error(), [](const std::string& text) { Log.Debug(text); });
  return authInfo;
}

}  // namespace

std::expected<models::VolumesClone, Error> VantorIaasClones::Cancel(std::string_view cloudID,
                                                                    std::string_view cloneID, bool force) {
  auto authInfo = creds::MustBearerToken();
  models::VolumesCloneCancel body;
  body.Force = force;
  auto params = qv::NewQuorvaV2VolumescloneCancelPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumesCloneID(std::string(cloneID))
                    .WithBody(std::move(body));
  return PayloadOf<models::VolumesClone>(
      client->QuorvaVolumes->QuorvaV2VolumescloneCancelPost(std::move(params), authInfo));
}

std::expected<models::CloneTaskReference, Error> VantorIaasClones::Create(
    std::string_view cloudID, std::string_view name, const std::vector<std::string>& volumes) {
  auto authInfo = DebugBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  models::VolumesCloneAsyncRequest body;
  body.Name = std::string(name);
  body.VolumeIDs = volumes;
  auto params = qv::NewQuorvaV2VolumesClonePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(std::move(body));
  return PayloadOf<models::CloneTaskReference>(
      client->QuorvaVolumes->QuorvaV2VolumesClonePost(std::move(params), *authInfo));
}

std::expected<void, Error> VantorIaasClones::Delete(std::string_view cloudID, std::string_view cloneID) {
  if (auto found = Describe(cloudID, cloneID); !found) {
    Log.Errorf("cannot find volume clone %v: %v", cloneID, found.error().Text());
    util::Exit(1);
  }
  auto authInfo = creds::MustBearerToken();
  auto params = qv::NewQuorvaV2VolumescloneDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumesCloneID(std::string(cloneID));
  auto res = client->QuorvaVolumes->QuorvaV2VolumescloneDelete(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return {};
}

std::expected<models::VolumesCloneDetail, Error> VantorIaasClones::Describe(std::string_view cloudID,
                                                                            std::string_view cloneID) {
  auto authInfo = creds::MustBearerToken();
  auto params = qv::NewQuorvaV2VolumescloneGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumesCloneID(std::string(cloneID));
  return PayloadOf<models::VolumesCloneDetail>(
      client->QuorvaVolumes->QuorvaV2VolumescloneGet(std::move(params), authInfo));
}

std::expected<models::VolumesClone, Error> VantorIaasClones::Execute(std::string_view cloudID,
                                                                     std::string_view cloneID,
                                                                     std::string_view name,
                                                                     bool rollbackPrepare) {
  auto authInfo = creds::MustBearerToken();
  models::VolumesCloneExecute body;
  body.Name = std::string(name);
  body.RollbackPrepare = rollbackPrepare;
  auto params = qv::NewQuorvaV2VolumescloneExecutePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumesCloneID(std::string(cloneID))
                    .WithBody(std::move(body));
  return PayloadOf<models::VolumesClone>(
      client->QuorvaVolumes->QuorvaV2VolumescloneExecutePost(std::move(params), authInfo));
}

std::expected<std::vector<models::VolumesClone>, Error> VantorIaasClones::List(std::string_view cloudID,
                                                                               std::string_view filter) {
  auto authInfo = creds::MustBearerToken();
  auto params = qv::NewQuorvaV2VolumescloneGetallParams().WithCloudInstanceID(std::string(cloudID));
  if (!filter.empty()) params.SetFilter(std::string(filter));
  auto listed = PayloadOf<models::VolumesClones>(
      client->QuorvaVolumes->QuorvaV2VolumescloneGetall(std::move(params), authInfo));
  if (!listed) return std::unexpected(std::move(listed.error()));
  std::vector<models::VolumesClone> clones;
  if (listed->VolumesClone) {
    for (const auto& clone : *listed->VolumesClone) {
      if (clone) clones.push_back(*clone);
    }
  }
  return clones;
}

std::expected<models::VolumesClone, Error> VantorIaasClones::New(std::string_view cloudID,
                                                                 std::string_view name,
                                                                 const std::vector<std::string>& volumes) {
  auto authInfo = creds::MustBearerToken();
  models::VolumesCloneCreate body;
  body.Name = std::string(name);
  body.VolumeIDs = volumes;
  auto params = qv::NewQuorvaV2VolumesclonePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(std::move(body));
  return PayloadOf<models::VolumesClone>(
      client->QuorvaVolumes->QuorvaV2VolumesclonePost(std::move(params), authInfo));
}

std::expected<models::VolumesClone, Error> VantorIaasClones::Start(std::string_view cloudID,
                                                                   std::string_view cloneID) {
  auto authInfo = creds::MustBearerToken();
  auto params = qv::NewQuorvaV2VolumescloneStartPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumesCloneID(std::string(cloneID));
  return PayloadOf<models::VolumesClone>(
      client->QuorvaVolumes->QuorvaV2VolumescloneStartPost(std::move(params), authInfo));
}

std::expected<models::CloneTaskStatus, Error> VantorIaasClones::Status(std::string_view cloudID,
                                                                       std::string_view cloneTaskID) {
  auto authInfo = DebugBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  auto params = qv::NewQuorvaV2VolumesClonetasksGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithCloneTaskID(std::string(cloneTaskID));
  return PayloadOf<models::CloneTaskStatus>(
      client->QuorvaVolumes->QuorvaV2VolumesClonetasksGet(std::move(params), *authInfo));
}

}  // namespace quorva::clones
