#pragma once
// The placement-group service: the server placement groups of a cloud instance (VM instances kept
// together on one host or apart on different hosts), found by name or ID.
//
// The lookups end the process (status 1) when a group or an instance cannot be found, Create does
// when the name is taken, and every request takes its token through MustBearerToken (status 2
// without one). Other failures come back for the caller to log.

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/placement_group.h"
#include "models/placement_group_create.h"
#include "quorva/errors/error.h"

namespace quorva::pgroups {

class PGroups {
 public:
  virtual ~PGroups() = default;

  // Puts the instance (name or ID) into the group (name or ID); the group as it is afterwards.
  virtual std::expected<models::PlacementGroup, Error> Add(std::string_view cloudID, std::string_view pgroup,
                                                           std::string_view instance) = 0;
  // A failure other than a taken name gives the EmptyCreated text alone.
  virtual std::expected<models::PlacementGroup, Error> Create(std::string_view cloudID,
                                                              const models::PlacementGroupCreate& body) = 0;
  virtual std::expected<void, Error> Delete(std::string_view cloudID, std::string_view pgroup) = 0;
  // The group; a failure is the operation's own, unchanged.
  virtual std::expected<models::PlacementGroup, Error> Describe(std::string_view cloudID,
                                                                std::string_view pgroup) = 0;
  // The cloud instance's groups in the service's order, null entries left out.
  virtual std::expected<std::vector<models::PlacementGroup>, Error> List(std::string_view cloudID) = 0;
  // The group's ID; as NameToID, but a failed lookup is reported without the service's text.
  virtual std::string MustBeValid(std::string_view cloudID, std::string_view pgroup) = 0;
  // The group's ID, or the end of the process.
  virtual std::string NameToID(std::string_view cloudID, std::string_view pgroup) = 0;
  // Takes the instance (name or ID) out of the group (name or ID); the group as it is afterwards.
  virtual std::expected<models::PlacementGroup, Error> Remove(std::string_view cloudID,
                                                              std::string_view pgroup,
                                                              std::string_view instance) = 0;
};

// The process-wide placement-group service, set by Init.
extern std::shared_ptr<PGroups> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::pgroups
