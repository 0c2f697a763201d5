#include "quorva/clouds/vantor_iaas_clouds.h"

#include "client/operations/operations_client.h"
#include "client/quorva_instances/quorva_instances_client.h"
#include "client/quorva_tenants/quorva_tenants_client.h"
#include "quorva/client/api_error.h"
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

std::shared_ptr<Clouds> Service;

void Init() {
  Service = std::make_shared<VantorIaasClouds>(client::APIClient);
}

std::expected<models::CloudInstance, Error> VantorIaasClouds::getCloudInstance(
    std::string_view cloudID, const platform::openapi::AuthInfoWriter& authInfo) {
  auto params = instances::NewQuorvaCloudinstancesGetParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->QuorvaInstances->QuorvaCloudinstancesGet(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return (*res)->Payload.value_or(models::CloudInstance{});
}

std::expected<models::CloudInstance, Error> VantorIaasClouds::Create(
    std::string_view cloudID, const models::CloudInstancePublicCreate& body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  const std::string accountID = userprefs::Prefs().GetAccountID();
  auto params =
      instances::NewQuorvaCloudinstancesPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(body);
  auto res = client->QuorvaInstances->QuorvaCloudinstancesPost(std::move(params), *authInfo);
  if (!res) {
    Log.Debugf("unable to create cloud instance for account ID %s based on cloud ID %s", accountID, cloudID);
    return std::unexpected(client::ToError(std::move(res.error())));
  }
  return (*res)->Payload.value_or(models::CloudInstance{});
}

std::expected<std::optional<models::Object>, Error> VantorIaasClouds::Delete(std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = instances::NewQuorvaCloudinstancesDeleteParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->QuorvaInstances->QuorvaCloudinstancesDelete(std::move(params), *authInfo);
  if (res && !(*res)->Payload.IsNull()) return std::optional<models::Object>((*res)->Payload);
  if (res) {
    // Success without a body: nothing to hand back, and nothing went wrong.
    Log.Debugf("unable to delete cloud instance %s due to error: %v", cloudID, "<nil>");
    return std::optional<models::Object>();
  }
  Log.Debugf("unable to delete cloud instance %s due to error: %v", cloudID, res.error().Text());
  return std::unexpected(client::ToError(std::move(res.error())));
}

std::expected<models::CloudInstance, Error> VantorIaasClouds::Describe(std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto cloud = getCloudInstance(cloudID, *authInfo);
  if (!cloud) Log.Debug(cloud.error().Text());
  return cloud;
}

CloudsRead VantorIaasClouds::GetClouds(const std::vector<models::CloudInstanceReference>& refs) {
  CloudsRead read;
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) {
    read.errors.push_back(authInfo.error());
    return read;
  }
  auto readOne = [&](std::size_t i) -> std::expected<models::CloudInstance, Error> {
    const std::string id = refs[i].CloudInstanceID.value_or("");
    auto cloud = getCloudInstance(id, *authInfo);
    if (!cloud) return std::unexpected(Error(msgs::GetErrorCheckingObject(id, "Cloud", cloud.error())));
    return cloud;
  };
  client::ReadEach(refs.size(), readOne, read.clouds, read.errors);
  return read;
}

std::expected<std::string, Error> VantorIaasClouds::GetKCN(std::string_view accountID) {
  Log.Debug("GetTenant");
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = tenants::NewQuorvaTenantsGetParams().WithTenantID(std::string(accountID));
  auto res = client->QuorvaTenants->QuorvaTenantsGet(std::move(params), *authInfo);
  if (!res) {
    Log.Debugf("\"%v\" %s not found", accountID, "Tenant");
    return std::unexpected(client::ToError(std::move(res.error())));
  }
  std::string kcn = (*res)->Payload ? (*res)->Payload->Kcn : "";
  Log.Debugf("KCN = %v ", kcn);
  return kcn;
}

std::expected<std::vector<std::optional<models::CloudRegion>>, Error> VantorIaasClouds::GetRegions(
    std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params =
      instances::NewQuorvaCloudinstancesRegionsListParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->QuorvaInstances->QuorvaCloudinstancesRegionsList(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return (*res)->Payload.value_or(std::vector<std::optional<models::CloudRegion>>{});
}

std::expected<std::optional<models::StorageTypes>, Error> VantorIaasClouds::GetStorageTypes(
    std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = ops::NewQuorvaCloudinstancesStoragetypesGetParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->Operations->QuorvaCloudinstancesStoragetypesGet(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return std::move((*res)->Payload);
}

std::expected<std::vector<models::CloudInstanceReference>, Error> VantorIaasClouds::List(
    std::string_view accountID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = tenants::NewQuorvaTenantsGetParams().WithTenantID(std::string(accountID));
  auto res = client->QuorvaTenants->QuorvaTenantsGet(std::move(params), *authInfo);
  if (!res) {
    return std::unexpected(
        Error(msgs::GetErrorFailedToRetrieve("Account", client::ToError(std::move(res.error())))));
  }
  std::vector<models::CloudInstanceReference> refs;
  const auto& tenant = (*res)->Payload;
  if (tenant && tenant->CloudInstances) {
    // A null entry names no cloud instance: it is left out.
    for (const auto& ref : *tenant->CloudInstances) {
      if (ref) refs.push_back(*ref);
    }
  }
  return refs;
}

std::expected<void, Error> VantorIaasClouds::Valid(std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto cloud = getCloudInstance(cloudID, *authInfo);
  if (!cloud) return std::unexpected(cloud.error());
  return {};
}

std::expected<std::string, Error> VantorIaasClouds::CheckCloudID(std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto cloud = getCloudInstance(cloudID, *authInfo);
  if (!cloud) {
    Log.Debugf("\"%v\" %s not found", cloudID, "Cloud");
    return std::unexpected(cloud.error());
  }
  return cloud->CloudInstanceID.value_or("");
}

}  // namespace quorva::clouds
