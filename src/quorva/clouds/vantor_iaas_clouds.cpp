/*
 * Each method builds the generated parameters of one operation and sends them with client::Call on
 * a service of the held root: QuorvaInstances for one cloud instance and its regions,
 * QuorvaTenants for the account reads and Operations for storage types. Every call gets its token
 * from creds::ServiceBearerToken, either as the rule itself or, as in Create and GetClouds, taken
 * once and passed on through client::Taken. The getCloudInstance template backs Describe, Valid,
 * GetClouds and CheckCloudID, which differ in what they keep of its answer and how they log or
 * reshape its failure. List and GetKCN send the same tenant GET and keep different fields of it.
 */
#include "quorva/clouds/vantor_iaas_clouds.h"

#include "client/operations/operations_client.h"
#include "client/quorva_instances/quorva_instances_client.h"
#include "client/quorva_tenants/quorva_tenants_client.h"
#include "quorva/client/call.h"
#include "quorva/client/read_each.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/userprefs/userprefs.h"

namespace quorva::clouds {

using logging::Log;
namespace ops = ::client::operations;
namespace instances = ::client::quorva_instances;
namespace tenants = ::client::quorva_tenants;
using InstanceOps = instances::ClientService;
using TenantOps = tenants::ClientService;

std::shared_ptr<Clouds> Service;

void Init() {
  Service = std::make_shared<VantorIaasClouds>(client::APIClient);
}

// Token is either a rule or a token already taken through client::Taken; forwarding it lets
// GetClouds share one token across all of its reads.
template <class Token>
std::expected<models::CloudInstance, Error> VantorIaasClouds::getCloudInstance(std::string_view cloudID,
                                                                               Token&& token) {
  auto params = instances::NewQuorvaCloudinstancesGetParams().WithCloudInstanceID(std::string(cloudID));
  return client::OrEmpty(client::Call(client->QuorvaInstances, &InstanceOps::QuorvaCloudinstancesGet,
                                      std::move(params), std::forward<Token>(token)));
}

std::expected<models::CloudInstance, Error> VantorIaasClouds::Create(
    std::string_view cloudID, const models::CloudInstancePublicCreate& body) {
  // The token is taken before the account is read (which writes an entry of its own).
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  // The account ID serves only the failure's debug entry; the request names the instance by
  // cloudID alone.
  const std::string accountID = userprefs::Prefs().GetAccountID();
  auto params =
      instances::NewQuorvaCloudinstancesPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(body);
  auto created = client::OrEmpty(client::Call(client->QuorvaInstances, &InstanceOps::QuorvaCloudinstancesPost,
                                              std::move(params), client::Taken(*authInfo)));
  // The lambda adds a debug entry and hands back the same error, so callers see the call's own
  // failure.
  return client::WhenCallFails(std::move(created), [&](Error err) {
    Log.Debugf("unable to create cloud instance for account ID %s based on cloud ID %s", accountID, cloudID);
    return err;
  });
}

std::expected<std::optional<models::Object>, Error> VantorIaasClouds::Delete(std::string_view cloudID) {
  auto params = instances::NewQuorvaCloudinstancesDeleteParams().WithCloudInstanceID(std::string(cloudID));
  // Not passed through OrEmpty: the raw answer is kept so that a null payload can be told apart
  // from one with content.
  auto res = client::Call(client->QuorvaInstances, &InstanceOps::QuorvaCloudinstancesDelete,
                          std::move(params), creds::ServiceBearerToken);
  res = client::WhenCallFails(std::move(res), [&](Error err) {
    Log.Debugf("unable to delete cloud instance %s due to error: %v", cloudID, err.Text());
    return err;
  });
  if (!res) return std::unexpected(std::move(res.error()));
  if (!(*res)->Payload.IsNull()) return std::optional<models::Object>((*res)->Payload);
  // Success without a body: nothing to hand back, and nothing went wrong.
  Log.Debugf("unable to delete cloud instance %s due to error: %v", cloudID, "<nil>");
  return std::optional<models::Object>();
}

std::expected<models::CloudInstance, Error> VantorIaasClouds::Describe(std::string_view cloudID) {
  return client::WhenCallFails(getCloudInstance(cloudID, creds::ServiceBearerToken), [](Error err) {
    Log.Debug(err);
    return err;
  });
}

// All reads share one token taken up front; when none can be had, errors holds just that failure
// and clouds stays empty.
CloudsRead VantorIaasClouds::GetClouds(const std::vector<models::CloudInstanceReference>& refs) {
  CloudsRead read;
  auto readOne =
      [&](std::size_t i,
          const platform::openapi::AuthInfoWriter& authInfo) -> std::expected<models::CloudInstance, Error> {
    // A reference without an ID is still read, with an empty string as the ID, and its failure is
    // reported under that empty ID.
    const std::string id = refs[i].CloudInstanceID.value_or("");
    auto cloud = getCloudInstance(id, client::Taken(authInfo));
    if (!cloud) return std::unexpected(Error(msgs::GetErrorCheckingObject(id, "Cloud", cloud.error())));
    return cloud;
  };
  // Failed reads are skipped, so positions in clouds need not match refs: for refs a, b, c with b
  // failing, clouds holds the instances of a and c, and errors holds one entry for b.
  client::ReadEachWithToken(creds::ServiceBearerToken, refs.size(), readOne, read.clouds, read.errors);
  return read;
}

std::expected<std::string, Error> VantorIaasClouds::GetKCN(std::string_view accountID) {
  Log.Debug("GetTenant");
  auto params = tenants::NewQuorvaTenantsGetParams().WithTenantID(std::string(accountID));
  auto tenant = client::OrEmpty(client::Call(client->QuorvaTenants, &TenantOps::QuorvaTenantsGet,
                                             std::move(params), creds::ServiceBearerToken));
  // The entry says "not found" whatever the failure was; the error itself is returned unchanged.
  tenant = client::WhenCallFails(std::move(tenant), [&](Error err) {
    Log.Debugf("\"%v\" %s not found", accountID, "Tenant");
    return err;
  });
  if (!tenant) return std::unexpected(std::move(tenant.error()));
  Log.Debugf("KCN = %v ", tenant->Kcn);
  return std::move(tenant->Kcn);
}

std::expected<std::vector<std::optional<models::CloudRegion>>, Error> VantorIaasClouds::GetRegions(
    std::string_view cloudID) {
  auto params =
      instances::NewQuorvaCloudinstancesRegionsListParams().WithCloudInstanceID(std::string(cloudID));
  return client::OrEmpty(client::Call(client->QuorvaInstances, &InstanceOps::QuorvaCloudinstancesRegionsList,
                                      std::move(params), creds::ServiceBearerToken));
}

std::expected<std::optional<models::StorageTypes>, Error> VantorIaasClouds::GetStorageTypes(
    std::string_view cloudID) {
  auto params = ops::NewQuorvaCloudinstancesStoragetypesGetParams().WithCloudInstanceID(std::string(cloudID));
  // Storage types come from the Operations service, and the payload is returned without OrEmpty,
  // matching the optional return type.
  auto res = client::Call(client->Operations, &ops::ClientService::QuorvaCloudinstancesStoragetypesGet,
                          std::move(params), creds::ServiceBearerToken);
  if (!res) return std::unexpected(std::move(res.error()));
  return std::move((*res)->Payload);
}

std::expected<std::vector<models::CloudInstanceReference>, Error> VantorIaasClouds::List(
    std::string_view accountID) {
  auto params = tenants::NewQuorvaTenantsGetParams().WithTenantID(std::string(accountID));
  auto tenant = client::OrEmpty(client::Call(client->QuorvaTenants, &TenantOps::QuorvaTenantsGet,
                                             std::move(params), creds::ServiceBearerToken));
  // GetKCN reads the same tenant but returns its failure as is; here the failure is replaced by a
  // retrieval message for "Account".
  tenant = client::WhenCallFails(std::move(tenant), [](const Error& err) {
    return Error(msgs::GetErrorFailedToRetrieve("Account", err));
  });
  if (!tenant) return std::unexpected(std::move(tenant.error()));
  // A null entry names no cloud instance: it is left out.
  return client::WithoutNulls(std::move(tenant->CloudInstances));
}

std::expected<void, Error> VantorIaasClouds::Valid(std::string_view cloudID) {
  // The same read as Describe, without its debug entry; the payload is discarded.
  return client::StatusOnly(getCloudInstance(cloudID, creds::ServiceBearerToken));
}

// Not declared in Clouds, so it cannot be reached through Service; a successful read still gives
// an empty string when the answer carries no CloudInstanceID.
std::expected<std::string, Error> VantorIaasClouds::CheckCloudID(std::string_view cloudID) {
  auto cloud = client::WhenCallFails(getCloudInstance(cloudID, creds::ServiceBearerToken), [&](Error err) {
    Log.Debugf("\"%v\" %s not found", cloudID, "Cloud");
    return err;
  });
  if (!cloud) return std::unexpected(std::move(cloud.error()));
  return cloud->CloudInstanceID.value_or("");
}

}  // namespace quorva::clouds
