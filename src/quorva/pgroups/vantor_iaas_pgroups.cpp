/*
 * Implements the placement-group service on the generated placement-group client. Each method
 * builds one operation's parameters, sends them through client::Call with the token from
 * MustBearerToken, and unwraps the answer with OrEmpty, StatusOnly or WithoutNulls. Group names or
 * IDs become IDs through Describe (via groupID), and instances become IDs through the instance
 * service. Delete, Add and Remove do these lookups while building their parameters, so a failed
 * lookup logs an error and ends the process before the change is sent. Init has to run before
 * Service is used.
 */
#include "quorva/pgroups/vantor_iaas_pgroups.h"

#include "client/quorva_placement_groups/quorva_placement_groups_client.h"
#include "quorva/client/call.h"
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
using GroupOps = pg::ClientService;

std::shared_ptr<PGroups> Service;

// Builds the implementation over client::APIClient as it is when Init runs; a second call replaces
// Service with a new object.
void Init() {
  Service = std::make_shared<VantorIaasPGroups>(client::APIClient);
}

namespace {

// The ID of a VM instance given by name or ID, as the instance service reads it; an answer
// without an ID is a failed lookup.
std::expected<std::string, Error> InstanceID(std::string_view cloudID, std::string_view instance) {
  // Depends on instances::Service, which must already be initialised before Add or Remove runs;
  // its failure is passed on unchanged.
  auto found = instances::Service->Describe(cloudID, instance);
  if (!found) return std::unexpected(std::move(found.error()));
  // An ID that is present but empty counts as missing, so callers never receive an empty instance
  // ID.
  if (!found->VvmInstanceID || found->VvmInstanceID->empty()) {
    return std::unexpected(Error(msgs::GetGotEmpty("VM Instance")));
  }
  return *found->VvmInstanceID;
}

// The error entry, then the end of the process with status 1.
[[noreturn]] void Stop(platform::values::OwnArg entry) {
  Log.Error(std::move(entry));
  util::Exit(1);
}

// The instance's ID for a members request, or the end of the process.
std::string MustFindInstance(std::string_view cloudID, std::string_view instance) {
  auto id = InstanceID(cloudID, instance);
  if (!id) Stop(platform::values::OwnTextf("cannot find instance %s: %v", instance, id.error()));
  return *id;
}

// The answer of a create that failed because the group exists.
bool IsConflict(const Error& err) {
  // Both layers must match: err has to hold an APIFailure, and that failure's own error has to be
  // the generated post-conflict answer. Anything else gives false.
  const auto* failure = err.As<client::APIFailure>();
  return failure && failure->err.As<pg::QuorvaPlacementgroupsPostConflict>();
}

// The members body names the instance only by ID, so callers must resolve names before building
// it.
models::PlacementGroupServer Server(std::string instanceID) {
  models::PlacementGroupServer body;
  body.ID = std::move(instanceID);
  return body;
}

}  // namespace

// pgroup goes into the path exactly as given, so the service resolves whether it is a name or an
// ID.
std::expected<models::PlacementGroup, Error> VantorIaasPGroups::Describe(std::string_view cloudID,
                                                                         std::string_view pgroup) {
  auto params = pg::NewQuorvaPlacementgroupsGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithPlacementGroupID(std::string(pgroup));
  return client::OrEmpty(client::Call(client->QuorvaPlacementGroups, &GroupOps::QuorvaPlacementgroupsGet,
                                      std::move(params), creds::MustBearerToken));
}

std::expected<std::string, Error> VantorIaasPGroups::groupID(std::string_view cloudID,
                                                             std::string_view pgroup) {
  // Shared by NameToID and MustBeValid, which differ only in the text they log before exiting.
  auto group = Describe(cloudID, pgroup);
  if (!group) return std::unexpected(std::move(group.error()));
  if (!group->ID || group->ID->empty()) return std::unexpected(Error(msgs::GetGotEmpty("PlacementGroup")));
  return *group->ID;
}

std::string VantorIaasPGroups::NameToID(std::string_view cloudID, std::string_view pgroup) {
  auto id = groupID(cloudID, pgroup);
  // For a group "db" that cannot be found, the log reads "cannot find placement group db: "
  // followed by the lookup error.
  if (!id) Stop(platform::values::OwnTextf("cannot find placement group %v: %v", pgroup, id.error()));
  return *id;
}

std::string VantorIaasPGroups::MustBeValid(std::string_view cloudID, std::string_view pgroup) {
  auto id = groupID(cloudID, pgroup);
  if (!id) Stop(platform::values::OwnTextf("invalid placement group %v", pgroup));
  return *id;
}

std::expected<std::vector<models::PlacementGroup>, Error> VantorIaasPGroups::List(std::string_view cloudID) {
  auto params = pg::NewQuorvaPlacementgroupsGetallParams().WithCloudInstanceID(std::string(cloudID));
  // WhenCallFails rebuilds a failed call's error into an UnableToGetFrom message that names the
  // cloud instance and takes the original err as an argument.
  auto listed = client::OrEmpty(client::WhenCallFails(
      client::Call(client->QuorvaPlacementGroups, &GroupOps::QuorvaPlacementgroupsGetall, std::move(params),
                   creds::MustBearerToken),
      [&](const Error& err) {
        return Error(msgs::GetUnableToGetFrom("PlacementGroups", cloudID, "Cloud", err));
      }));
  if (!listed) return std::unexpected(std::move(listed.error()));
  // Null entries are dropped, so the vector can be shorter than the list the service sent.
  return client::WithoutNulls(std::move(listed->PlacementGroups));
}

std::expected<models::PlacementGroup, Error> VantorIaasPGroups::Create(
    std::string_view cloudID, const models::PlacementGroupCreate& body) {
  auto params =
      pg::NewQuorvaPlacementgroupsPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(body);
  auto created =
      client::OrEmpty(client::Call(client->QuorvaPlacementGroups, &GroupOps::QuorvaPlacementgroupsPost,
                                   std::move(params), creds::MustBearerToken));
  // Only a name conflict ends the process. Every other failure is replaced by the EmptyCreated
  // text, and the original error is not returned.
  if (!created) {
    if (IsConflict(created.error())) Stop("placement group exists");
    return std::unexpected(Error(msgs::GetEmptyCreated("PlacementGroup")));
  }
  return created;
}

std::expected<void, Error> VantorIaasPGroups::Delete(std::string_view cloudID, std::string_view pgroup) {
  // NameToID runs while the parameters are built, so an unknown group ends the process before any
  // delete is sent, and the request carries the resolved ID rather than the name.
  auto params = pg::NewQuorvaPlacementgroupsDeleteParams()
                    .WithPlacementGroupID(NameToID(cloudID, pgroup))
                    .WithCloudInstanceID(std::string(cloudID));
  // Only success or failure is returned; any payload in the answer is dropped.
  return client::StatusOnly(client::Call(client->QuorvaPlacementGroups,
                                         &GroupOps::QuorvaPlacementgroupsDelete, std::move(params),
                                         creds::MustBearerToken));
}

// Add and Remove look up the instance first and then the group: either failing ends the process.
std::expected<models::PlacementGroup, Error> VantorIaasPGroups::Add(std::string_view cloudID,
                                                                    std::string_view pgroup,
                                                                    std::string_view instance) {
  // Since C++17, the chained call before a With... is evaluated before that call's argument, so
  // the instance is resolved before the group. For example, instance "web-1" and group "g1" become
  // their two IDs before the POST is sent.
  auto params = pg::NewQuorvaPlacementgroupsMembersPostParams()
                    .WithBody(Server(MustFindInstance(cloudID, instance)))
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithPlacementGroupID(NameToID(cloudID, pgroup));
  return client::OrEmpty(client::Call(client->QuorvaPlacementGroups,
                                      &GroupOps::QuorvaPlacementgroupsMembersPost, std::move(params),
                                      creds::MustBearerToken));
}

std::expected<models::PlacementGroup, Error> VantorIaasPGroups::Remove(std::string_view cloudID,
                                                                       std::string_view pgroup,
                                                                       std::string_view instance) {
  // Resolves in the same order as Add; the body names the instance to take out by its ID.
  auto params = pg::NewQuorvaPlacementgroupsMembersDeleteParams()
                    .WithBody(Server(MustFindInstance(cloudID, instance)))
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithPlacementGroupID(NameToID(cloudID, pgroup));
  return client::OrEmpty(client::Call(client->QuorvaPlacementGroups,
                                      &GroupOps::QuorvaPlacementgroupsMembersDelete, std::move(params),
                                      creds::MustBearerToken));
}

}  // namespace quorva::pgroups
