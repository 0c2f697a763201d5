#pragma once
// The volume-group service over the volume-group operations of the generated volume client.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/vgroups/volume_groups.h"

namespace quorva::vgroups {

class VantorIaasVolumeGroups final : public VolumeGroups {
 public:
  explicit VantorIaasVolumeGroups(std::shared_ptr<::client::VantorIaasAPI> client)
      : client(std::move(client)) {}

  std::expected<void, Error> Create(std::string_view cloudID, std::string_view name,
                                    std::string_view description,
                                    const std::vector<std::string>& volumes) override;
  std::expected<void, Error> Delete(std::string_view cloudID, std::string_view group) override;
  std::expected<models::VolumeGroup, Error> Describe(std::string_view cloudID,
                                                     std::string_view group) override;
  std::expected<std::vector<models::VolumeGroup>, Error> List(std::string_view cloudID) override;
  void ListRelationships() override {}
  std::expected<void, Error> Update(std::string_view cloudID, std::string_view group,
                                    const models::VolumeGroupUpdate& body) override;

  // Group actions and their status are not offered yet: both do nothing.
  void Action() {}
  void GetStatus() {}

 private:
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::vgroups
