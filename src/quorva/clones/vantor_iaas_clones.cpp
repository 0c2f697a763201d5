/*
 * Each method builds the generated parameters of one version-2 volume operation and hands them,
 * with a token rule, to client::Call on the QuorvaVolumes service of the held root. The cloud
 * instance ID always goes in the path, the clone or task ID goes there too where the operation
 * names one, and the posts also carry a typed body. Most results then go through client::OrEmpty;
 * Delete passes its answer to StatusOnly and List runs its entries through WithoutNulls. Delete
 * calls Describe first, so one deletion makes two requests.
 */
#include "quorva/clones/vantor_iaas_clones.h"

#include "client/quorva_volumes/quorva_volumes_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/util/answer_id.h"
#include "quorva/util/exit.h"

namespace quorva::clones {

using logging::Log;
namespace qv = ::client::quorva_volumes;
using VolumeOps = qv::ClientService;

std::shared_ptr<Clones> Service;

void Init() {
  // The shared pointer is copied as it stands at this call, so Init must follow RefreshClient, and
  // a later RefreshClient does not reach a service already built.
  Service = std::make_shared<VantorIaasClones>(client::APIClient);
}

std::expected<models::VolumesClone, Error> VantorIaasClones::Cancel(std::string_view cloudID,
                                                                    std::string_view cloneID, bool force) {
  models::VolumesCloneCancel body;
  body.Force = force;
  auto params = qv::NewQuorvaV2VolumescloneCancelPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumesCloneID(std::string(cloneID))
                    .WithBody(std::move(body));
  return client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VolumescloneCancelPost,
                                      std::move(params), creds::MustBearerToken));
}

// QuorvaV2VolumesClonePost (capital C) is the one-step task operation; New calls
// QuorvaV2VolumesclonePost, a different operation that only prepares a request.
std::expected<models::CloneTaskReference, Error> VantorIaasClones::Create(
    std::string_view cloudID, std::string_view name, const std::vector<std::string>& volumes) {
  models::VolumesCloneAsyncRequest body;
  body.Name = std::string(name);
  body.VolumeIDs = volumes;
  auto params = qv::NewQuorvaV2VolumesClonePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(std::move(body));
  // This token rule, shared only with Status, is the one behind the interface's no-token
  // behaviour; the other seven methods pass MustBearerToken.
  auto answer = client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VolumesClonePost, std::move(params),
                             creds::DebugBearerToken);
  if (!answer) return std::unexpected(std::move(answer.error()));
  // The service accepted the task whatever the answer holds: a task ID that is no text is none.
  models::CloneTaskReference task;
  // A null answer still counts as success: the reference comes back with neither an ID nor an
  // href.
  if (!*answer) return task;
  const models::Object& payload = (*answer)->Payload;
  // The payload is an untyped object, so both fields are read by key name.
  task.CloneTaskID = util::AnswerID(payload, "cloneTaskID");
  task.Href = util::AnswerText(payload, "href");
  return task;
}

// The existence check goes through Describe, so it uses the same operation and token rule; a clone
// that disappears between the GET and the DELETE still reaches the DELETE, whose result is what
// comes back.
std::expected<void, Error> VantorIaasClones::Delete(std::string_view cloudID, std::string_view cloneID) {
  if (auto found = Describe(cloudID, cloneID); !found) {
    Log.Errorf("cannot find volume clone %v: %v", cloneID, found.error());
    util::Exit(1);
  }
  auto params = qv::NewQuorvaV2VolumescloneDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumesCloneID(std::string(cloneID));
  // The return type carries no payload, so nothing the DELETE answers beyond success or failure is
  // passed on.
  return client::StatusOnly(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VolumescloneDelete,
                                         std::move(params), creds::MustBearerToken));
}

std::expected<models::VolumesCloneDetail, Error> VantorIaasClones::Describe(std::string_view cloudID,
                                                                            std::string_view cloneID) {
  // Delete uses this read as its existence check, so changing its operation or token rule changes
  // when Delete ends the process.
  auto params = qv::NewQuorvaV2VolumescloneGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumesCloneID(std::string(cloneID));
  return client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VolumescloneGet,
                                      std::move(params), creds::MustBearerToken));
}

std::expected<models::VolumesClone, Error> VantorIaasClones::Execute(std::string_view cloudID,
                                                                     std::string_view cloneID,
                                                                     std::string_view name,
                                                                     bool rollbackPrepare) {
  models::VolumesCloneExecute body;
  body.Name = std::string(name);
  body.RollbackPrepare = rollbackPrepare;
  auto params = qv::NewQuorvaV2VolumescloneExecutePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumesCloneID(std::string(cloneID))
                    .WithBody(std::move(body));
  return client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VolumescloneExecutePost,
                                      std::move(params), creds::MustBearerToken));
}

std::expected<std::vector<models::VolumesClone>, Error> VantorIaasClones::List(std::string_view cloudID,
                                                                               std::string_view filter) {
  auto params = qv::NewQuorvaV2VolumescloneGetallParams().WithCloudInstanceID(std::string(cloudID));
  if (!filter.empty()) params.SetFilter(std::string(filter));
  auto listed = client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VolumescloneGetall,
                                             std::move(params), creds::MustBearerToken));
  if (!listed) return std::unexpected(std::move(listed.error()));
  // The clones sit in the VolumesClone member of the answer object, which is read only once the
  // error has been ruled out.
  return client::WithoutNulls(std::move(listed->VolumesClone));
}

std::expected<models::VolumesClone, Error> VantorIaasClones::New(std::string_view cloudID,
                                                                 std::string_view name,
                                                                 const std::vector<std::string>& volumes) {
  models::VolumesCloneCreate body;
  body.Name = std::string(name);
  // Same body fields as Create's task request, but a different body type and operation, and the
  // answer is a VolumesClone rather than a task reference.
  body.VolumeIDs = volumes;
  auto params = qv::NewQuorvaV2VolumesclonePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(std::move(body));
  return client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VolumesclonePost,
                                      std::move(params), creds::MustBearerToken));
}

std::expected<models::VolumesClone, Error> VantorIaasClones::Start(std::string_view cloudID,
                                                                   std::string_view cloneID) {
  // No body: Start names the clone only through the path.
  auto params = qv::NewQuorvaV2VolumescloneStartPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumesCloneID(std::string(cloneID));
  return client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VolumescloneStartPost,
                                      std::move(params), creds::MustBearerToken));
}

std::expected<models::CloneTaskStatus, Error> VantorIaasClones::Status(std::string_view cloudID,
                                                                       std::string_view cloneTaskID) {
  // cloneTaskID is the CloneTaskID from Create's reference, not a clone request ID; tasks and
  // requests are read through different operations.
  auto params = qv::NewQuorvaV2VolumesClonetasksGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithCloneTaskID(std::string(cloneTaskID));
  return client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV2VolumesClonetasksGet,
                                      std::move(params), creds::DebugBearerToken));
}

}  // namespace quorva::clones
