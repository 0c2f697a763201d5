#pragma once
// The volume-group service: the named sets of volumes of a cloud instance. Every method takes the
// cloud instance first; a group is passed unchanged into the path, so it can be named by its name
// or its ID.
//
// Without a usable access token a method ends the process with status 2. A failed request comes
// back as the operation's own error, so that the commands turn it into their texts.

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/volume_group.h"
#include "models/volume_group_update.h"
#include "quorva/errors/error.h"

namespace quorva::vgroups {

class VolumeGroups {
 public:
  virtual ~VolumeGroups() = default;

  // Asks for a new group; the service completes it later and the accepted group is not kept.
  virtual std::expected<void, Error> Create(std::string_view cloudID, std::string_view name,
                                            std::string_view description,
                                            const std::vector<std::string>& volumes) = 0;
  virtual std::expected<void, Error> Delete(std::string_view cloudID, std::string_view group) = 0;
  // The group as the service answers it; an answer without one gives an empty group.
  virtual std::expected<models::VolumeGroup, Error> Describe(std::string_view cloudID,
                                                             std::string_view group) = 0;
  // The groups in the service's order; a null entry gives an empty group, so every entry the
  // service sent is kept.
  virtual std::expected<std::vector<models::VolumeGroup>, Error> List(std::string_view cloudID) = 0;
  // Nothing yet.
  virtual void ListRelationships() = 0;
  // Sends the body as it is.
  virtual std::expected<void, Error> Update(std::string_view cloudID, std::string_view group,
                                            const models::VolumeGroupUpdate& body) = 0;
};

// The process-wide volume-group service, set by Init.
extern std::shared_ptr<VolumeGroups> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::vgroups
