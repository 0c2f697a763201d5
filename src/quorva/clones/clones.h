#pragma once
// The volume-clone service: clone requests that go through steps (prepared with New, started,
// then executed or cancelled, listed, described and deleted) and one-step clone tasks (Create,
// followed with Status), all through version-2 operations of the volume API.
//
// Create and Status hand back the token failure itself when no usable token can be had (its
// retrieval text goes to the debug log only); every other method ends the process with status 2
// then. Operation failures come back unchanged: their text is the generated result's. Methods
// print nothing but debug entries, except Delete, which ends the process when the clone cannot be
// read.

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/clone_task_reference.h"
#include "models/clone_task_status.h"
#include "models/volumes_clone.h"
#include "models/volumes_clone_detail.h"
#include "quorva/errors/error.h"

namespace quorva::clones {

class Clones {
 public:
  virtual ~Clones() = default;

  virtual std::expected<models::VolumesClone, Error> Cancel(std::string_view cloudID,
                                                            std::string_view cloneID, bool force) = 0;
  // Starts a one-step clone task of the volumes, in the order given.
  virtual std::expected<models::CloneTaskReference, Error> Create(
      std::string_view cloudID, std::string_view name, const std::vector<std::string>& volumes) = 0;
  // Reads the request first: when it cannot be read, "cannot find volume clone" is logged and the
  // process ends with status 1, nothing deleted.
  virtual std::expected<void, Error> Delete(std::string_view cloudID, std::string_view cloneID) = 0;
  virtual std::expected<models::VolumesCloneDetail, Error> Describe(std::string_view cloudID,
                                                                    std::string_view cloneID) = 0;
  virtual std::expected<models::VolumesClone, Error> Execute(std::string_view cloudID,
                                                             std::string_view cloneID, std::string_view name,
                                                             bool rollbackPrepare) = 0;
  // The requests in the service's order, null entries left out; an empty filter sends none.
  virtual std::expected<std::vector<models::VolumesClone>, Error> List(std::string_view cloudID,
                                                                       std::string_view filter) = 0;
  // Prepares a clone request of the volumes, in the order given.
  virtual std::expected<models::VolumesClone, Error> New(std::string_view cloudID, std::string_view name,
                                                         const std::vector<std::string>& volumes) = 0;
  virtual std::expected<models::VolumesClone, Error> Start(std::string_view cloudID,
                                                           std::string_view cloneID) = 0;
  virtual std::expected<models::CloneTaskStatus, Error> Status(std::string_view cloudID,
                                                               std::string_view cloneTaskID) = 0;
};

// The process-wide clone service, set by Init.
extern std::shared_ptr<Clones> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::clones
