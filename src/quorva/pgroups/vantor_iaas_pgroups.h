#pragma once
// The placement-group service over the generated client of the placement-group endpoints.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/pgroups/pgroups.h"

namespace quorva::pgroups {

class VantorIaasPGroups final : public PGroups {
 public:
  explicit VantorIaasPGroups(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::PlacementGroup, Error> Add(std::string_view cloudID, std::string_view pgroup,
                                                   std::string_view instance) override;
  std::expected<models::PlacementGroup, Error> Create(std::string_view cloudID,
                                                      const models::PlacementGroupCreate& body) override;
  std::expected<void, Error> Delete(std::string_view cloudID, std::string_view pgroup) override;
  std::expected<models::PlacementGroup, Error> Describe(std::string_view cloudID,
                                                        std::string_view pgroup) override;
  std::expected<std::vector<models::PlacementGroup>, Error> List(std::string_view cloudID) override;
  std::string MustBeValid(std::string_view cloudID, std::string_view pgroup) override;
  std::string NameToID(std::string_view cloudID, std::string_view pgroup) override;
  std::expected<models::PlacementGroup, Error> Remove(std::string_view cloudID, std::string_view pgroup,
                                                      std::string_view instance) override;

 private:
  // The group's ID from its GET answer, or the failure: the operation's own, or GotEmpty when the
  // answer names no ID.
  std::expected<std::string, Error> groupID(std::string_view cloudID, std::string_view pgroup);

  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::pgroups
