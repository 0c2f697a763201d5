#pragma once
// The cloud-instance service over the generated clients of the cloud-instance, tenant and
// storage-type endpoints.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/clouds/clouds.h"

namespace quorva::clouds {

class VantorIaasClouds final : public Clouds {
 public:
  explicit VantorIaasClouds(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::CloudInstance, Error> Create(std::string_view cloudID,
                                                     const models::CloudInstancePublicCreate& body) override;
  std::expected<std::optional<models::Object>, Error> Delete(std::string_view cloudID) override;
  std::expected<models::CloudInstance, Error> Describe(std::string_view cloudID) override;
  CloudsRead GetClouds(const std::vector<models::CloudInstanceReference>& refs) override;
  std::expected<std::string, Error> GetKCN(std::string_view accountID) override;
  std::expected<std::vector<std::optional<models::CloudRegion>>, Error> GetRegions(
      std::string_view cloudID) override;
  std::expected<std::optional<models::StorageTypes>, Error> GetStorageTypes(
      std::string_view cloudID) override;
  std::expected<std::vector<models::CloudInstanceReference>, Error> List(std::string_view accountID) override;
  std::expected<void, Error> Valid(std::string_view cloudID) override;

  // The ID of the cloud instance read, or the service's error (logged at debug level as not found).
  std::expected<std::string, Error> CheckCloudID(std::string_view cloudID);

 private:
  // The one read of a cloud instance that Describe, GetClouds, Valid and CheckCloudID share, under
  // the token rule given (a creds function, or client::Taken of a token already had).
  template <class Token>
  std::expected<models::CloudInstance, Error> getCloudInstance(std::string_view cloudID, Token&& token);

  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::clouds
