#pragma once
// The replication service: the remote-copy relationships of a volume group and the reset, start
// and stop of its replication; the auxiliary group that mirrors another cloud instance's group,
// and the onboarding of auxiliary volumes. Every method takes the cloud instance first; a group is
// passed unchanged into the path (its name or its ID).
//
// Without a usable access token a method ends the process with status 2. A failed request comes
// back as the operation's own error.

#include <expected>
#include <memory>
#include <optional>
#include <string_view>

#include "models/volume_group_aux_mirror.h"
#include "models/volume_group_aux_mirror_dry_run.h"
#include "models/volume_group_relationship_response.h"
#include "models/volume_onboarding.h"
#include "quorva/errors/error.h"

namespace quorva::replication {

class Replication {
 public:
  virtual ~Replication() = default;

  // What a dry run would create (answer 200), or nothing when the service accepted the creation
  // (answer 202; the accepted group is not kept).
  virtual std::expected<std::optional<models::VolumeGroupAuxMirrorDryRun>, Error> CreateAuxGroup(
      std::string_view cloudID, const models::VolumeGroupAuxMirror& body) = 0;
  virtual std::expected<void, Error> Onboard(std::string_view cloudID,
                                             const models::VolumeOnboarding& body) = 0;
  // The group's relationships, as its secondary side reports them when secondary is true.
  virtual std::expected<models::VolumeGroupRelationshipResponse, Error> Relationship(std::string_view cloudID,
                                                                                     std::string_view group,
                                                                                     bool secondary) = 0;
  virtual std::expected<void, Error> ResetGroup(std::string_view cloudID, std::string_view group,
                                                std::string_view status) = 0;
  // primary: "master" or "aux".
  virtual std::expected<void, Error> StartGroup(std::string_view cloudID, std::string_view group,
                                                std::string_view primary) = 0;
  // access: whether the volumes stay readable once replication stops.
  virtual std::expected<void, Error> StopGroup(std::string_view cloudID, std::string_view group,
                                               bool access) = 0;
};

// The process-wide replication service, set by Init.
extern std::shared_ptr<Replication> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::replication
