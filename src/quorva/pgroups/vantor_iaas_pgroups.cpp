#include "quorva/pgroups/vantor_iaas_pgroups.h"

#include "client/quorva_placement_groups/quorva_placement_groups_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/exit.h"

namespace quorva::pgroups {

using logging::Log;
namespace pg = ::client::quorva_placement_groups;

std::shared_ptr<PGroups> Service;

void Init() {
  Service = std::make_shared<VantorIaasPGroups>(client::APIClient);
}

namespace {

// The ID of a VM instance given by name or ID, as the instance service reads it; an answer
// without an ID is a failed lookup.
std::expected<std::string, Error> InstanceID(std::string_view cloudID, std::string_view instance) {
  auto found = instances::Service->Describe(cloudID, instance);
  if (!found) return std::unexpected(std::move(found.error()));
  if (!found->VvmInstanceID || found->VvmInstanceID->empty()) {
    return std::unexpected(Error(msgs::GetGotEmpty("VM Instance")));
  }
  return *found->VvmInstanceID;
}

// The error entry, then the end of the process with status 1.
[[noreturn]] void Stop(const std::string& entry) {
  Log.Error(entry);
  util::Exit(1);
}

// The instance's ID for a members request, or the end of the process.
std::string MustFindInstance(std::string_view cloudID, std::string_view instance) {
  auto id = InstanceID(cloudID, instance);
  if (!id) Stop(platform::values::Sprintf("cannot find instance %s: %v", instance, id.error().Text()));
  return *id;
}

models::PlacementGroupServer Server(std::string instanceID) {
  models::PlacementGroupServer body;
  body.ID = std::move(instanceID);
  return body;
}

}  // namespace

std::expected<models::PlacementGroup, Error> VantorIaasPGroups::Describe(std::string_view cloudID,
                                                                         std::string_view pgroup) {
  auto params = pg::NewQuorvaPlacementgroupsGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithPlacementGroupID(std::string(pgroup));
  auto res =
      client->QuorvaPlacementGroups->QuorvaPlacementgroupsGet(std::move(params), creds::MustBearerToken());
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return (*res)->Payload.value_or(models::PlacementGroup{});
}

std::expected<std::string, Error> VantorIaasPGroups::groupID(std::string_view cloudID,
                                                             std::string_view pgroup) {
  auto group = Describe(cloudID, pgroup);
  if (!group) return std::unexpected(std::move(group.error()));
  if (!group->ID || group->ID->empty()) return std::unexpected(Error(msgs::GetGotEmpty("PlacementGroup")));
  return *group->ID;
}

std::string VantorIaasPGroups::NameToID(std::string_view cloudID, std::string_view pgroup) {
  auto id = groupID(cloudID, pgroup);
  if (!id) Stop(platform::values::Sprintf("cannot find placement group %v: %v", pgroup, id.error().Text()));
  return *id;
}

std::string VantorIaasPGroups::MustBeValid(std::string_view cloudID, std::string_view pgroup) {
  auto id = groupID(cloudID, pgroup);
  if (!id) Stop(platform::values::Sprintf("invalid placement group %v", pgroup));
  return *id;
}

std::expected<std::vector<models::PlacementGroup>, Error> VantorIaasPGroups::List(std::string_view cloudID) {
  auto params = pg::NewQuorvaPlacementgroupsGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto res =
      client->QuorvaPlacementGroups->QuorvaPlacementgroupsGetall(std::move(params), creds::MustBearerToken());
  if (!res) {
    return std::unexpected(Error(msgs::GetUnableToGetFrom("PlacementGroups", cloudID, "Cloud",
                                                          client::ToError(std::move(res.error())))));
  }
  std::vector<models::PlacementGroup> groups;
  if ((*res)->Payload && (*res)->Payload->PlacementGroups) {
    for (const auto& group : *(*res)->Payload->PlacementGroups) {
      if (group) groups.push_back(*group);
    }
  }
  return groups;
}

std::expected<models::PlacementGroup, Error> VantorIaasPGroups::Create(
    std::string_view cloudID, const models::PlacementGroupCreate& body) {
  auto params =
      pg::NewQuorvaPlacementgroupsPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(body);
  auto res =
      client->QuorvaPlacementGroups->QuorvaPlacementgroupsPost(std::move(params), creds::MustBearerToken());
  if (!res) {
    if (res.error().As<pg::QuorvaPlacementgroupsPostConflict>()) Stop("placement group exists");
    return std::unexpected(Error(msgs::GetEmptyCreated("PlacementGroup")));
  }
  return (*res)->Payload.value_or(models::PlacementGroup{});
}

std::expected<void, Error> VantorIaasPGroups::Delete(std::string_view cloudID, std::string_view pgroup) {
  const std::string id = NameToID(cloudID, pgroup);
  auto params = pg::NewQuorvaPlacementgroupsDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithPlacementGroupID(id);
  auto res =
      client->QuorvaPlacementGroups->QuorvaPlacementgroupsDelete(std::move(params), creds::MustBearerToken());
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return {};
}

template <class Params, class Call>
std::expected<models::PlacementGroup, Error> VantorIaasPGroups::changeMembers(std::string_view cloudID,
                                                                              std::string_view pgroup,
                                                                              std::string_view instance,
                                                                              Params params, Call call) {
  params.Body = Server(MustFindInstance(cloudID, instance));
  params.CloudInstanceID = std::string(cloudID);
  params.PlacementGroupID = NameToID(cloudID, pgroup);
  auto res = call(std::move(params), creds::MustBearerToken());
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return (*res)->Payload.value_or(models::PlacementGroup{});
}

std::expected<models::PlacementGroup, Error> VantorIaasPGroups::Add(std::string_view cloudID,
                                                                    std::string_view pgroup,
                                                                    std::string_view instance) {
  return changeMembers(cloudID, pgroup, instance, pg::NewQuorvaPlacementgroupsMembersPostParams(),
                       [this](auto params, const auto& auth) {
                         return client->QuorvaPlacementGroups->QuorvaPlacementgroupsMembersPost(
                             std::move(params), auth);
                       });
}

std::expected<models::PlacementGroup, Error> VantorIaasPGroups::Remove(std::string_view cloudID,
                                                                       std::string_view pgroup,
                                                                       std::string_view instance) {
  return changeMembers(cloudID, pgroup, instance, pg::NewQuorvaPlacementgroupsMembersDeleteParams(),
                       [this](auto params, const auto& auth) {
                         return client->QuorvaPlacementGroups->QuorvaPlacementgroupsMembersDelete(
                             std::move(params), auth);
                       });
}

}  // namespace quorva::pgroups
