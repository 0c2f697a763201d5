/*
 * One class overrides all nine pure methods of Clones and keeps the API root given to its
 * constructor for the object's whole life; every method reaches its operations through that root.
 */
#pragma once
// The volume-clone service over the generated client of the volume tag.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/clones/clones.h"

namespace quorva::clones {

// Declared final, so these overrides are the last word for every clone call made through Service.
class VantorIaasClones final : public Clones {
 public:
  // Takes shared ownership of the root; Init passes the process-wide pointer, so the service keeps
  // that root even if the global is later replaced.
  explicit VantorIaasClones(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::VolumesClone, Error> Cancel(std::string_view cloudID, std::string_view cloneID,
                                                    bool force) override;
  std::expected<models::CloneTaskReference, Error> Create(std::string_view cloudID, std::string_view name,
                                                          const std::vector<std::string>& volumes) override;
  std::expected<void, Error> Delete(std::string_view cloudID, std::string_view cloneID) override;
  std::expected<models::VolumesCloneDetail, Error> Describe(std::string_view cloudID,
                                                            std::string_view cloneID) override;
  std::expected<models::VolumesClone, Error> Execute(std::string_view cloudID, std::string_view cloneID,
                                                     std::string_view name, bool rollbackPrepare) override;
  std::expected<std::vector<models::VolumesClone>, Error> List(std::string_view cloudID,
                                                               std::string_view filter) override;
  std::expected<models::VolumesClone, Error> New(std::string_view cloudID, std::string_view name,
                                                 const std::vector<std::string>& volumes) override;
  std::expected<models::VolumesClone, Error> Start(std::string_view cloudID,
                                                   std::string_view cloneID) override;
  std::expected<models::CloneTaskStatus, Error> Status(std::string_view cloudID,
                                                       std::string_view cloneTaskID) override;

 private:
  // Set only by the constructor and read by every method for its QuorvaVolumes service.
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::clones
