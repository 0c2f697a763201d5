#pragma once
// The VM-instance service: every request on the VM instances of a cloud instance. Every method
// takes the cloud instance first; an instance is passed unchanged into the path, so it can be named
// by its name or its ID.
//
// A method that cannot have a bearer token returns the bearer-token failure (written at debug
// level) and sends nothing; Clone alone ends the process with status 2 instead. Console writes its
// failure at error level; every other entry is a debug entry. Service failures come back as the
// operation's own error (List wraps it), to be made readable with SanitizeError.

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/v_vm_instance.h"
#include "models/v_vm_instance_action.h"
#include "models/v_vm_instance_add_network.h"
#include "models/v_vm_instance_capture.h"
#include "models/v_vm_instance_clone.h"
#include "models/v_vm_instance_create.h"
#include "models/v_vm_instance_list.h"
#include "models/v_vm_instance_reference.h"
#include "models/v_vm_instance_update.h"
#include "models/volumes_attach.h"
#include "quorva/errors/error.h"

namespace quorva::instances {

// The references of a listing as the service gave them, null entries included.
using InstanceRefs = std::vector<std::optional<models::VVMInstanceReference>>;

// The instances GetInstances could read, in the order of their references, and one error per
// reference that could not be read.
struct InstancesRead {
  std::vector<models::VVMInstance> instances;
  std::vector<Error> errors;
};

// What a capture hands back to follow it by; either may be empty.
struct CaptureIDs {
  std::string imageID;
  std::string taskID;
};

class Instances {
 public:
  virtual ~Instances() = default;

  virtual std::expected<void, Error> Action(std::string_view cloudID, std::string_view instance,
                                            const models::VVMInstanceAction& body) = 0;
  // The attachment methods give back the instance as it was passed in.
  virtual std::expected<std::string, Error> AttachNetwork(std::string_view cloudID, std::string_view instance,
                                                          const models::VVMInstanceAddNetwork& body) = 0;
  virtual std::expected<std::string, Error> AttachVolume(std::string_view cloudID, std::string_view instance,
                                                         std::string_view volumeID) = 0;
  virtual std::expected<std::string, Error> AttachVolumes(std::string_view cloudID, std::string_view instance,
                                                          const models::VolumesAttach& body) = 0;
  // Only a 200 or 202 answer is a capture; its "imageID" and "taskID" members give the IDs.
  virtual std::expected<CaptureIDs, Error> Capture(std::string_view cloudID, std::string_view instance,
                                                   const models::VVMInstanceCapture& body) = 0;
  // The new instance as the service describes it when it accepts the clone.
  virtual std::expected<models::VVMInstance, Error> Clone(std::string_view cloudID, std::string_view instance,
                                                          const models::VVMInstanceClone& body) = 0;
  // The console's address; a failure is also written at error level.
  virtual std::expected<std::string, Error> Console(std::string_view cloudID, std::string_view instance) = 0;
  // The list of the first success answer (200, 201, 202) as it came: nothing when the answer had no
  // body, which is no error here.
  virtual std::expected<std::optional<models::VVMInstanceList>, Error> Create(
      std::string_view cloudID, const models::VVMInstanceCreate& body) = 0;
  virtual std::expected<void, Error> Delete(std::string_view cloudID, std::string_view instance,
                                            bool deleteDataVolumes) = 0;
  virtual std::expected<models::VVMInstance, Error> Describe(std::string_view cloudID,
                                                             std::string_view instance) = 0;
  // The body goes out only with a MAC address.
  virtual std::expected<std::string, Error> DetachNetwork(std::string_view cloudID, std::string_view instance,
                                                          std::string_view networkID,
                                                          std::string_view macAddress) = 0;
  virtual std::expected<std::string, Error> DetachVolume(std::string_view cloudID, std::string_view instance,
                                                         std::string_view volumeID) = 0;
  // One read per reference, by its ID, side by side, kept in the order of the references; a failure
  // does not stop the walk. Null references are passed over.
  virtual InstancesRead GetInstances(std::string_view cloudID, const InstanceRefs& refs) = 0;
  virtual std::expected<InstanceRefs, Error> List(std::string_view cloudID) = 0;
  virtual std::expected<std::string, Error> Update(std::string_view cloudID, std::string_view instance,
                                                   const models::VVMInstanceUpdate& body) = 0;
  // Nothing when the instance can be read, else why not.
  virtual std::expected<void, Error> Valid(std::string_view cloudID, std::string_view instance) = 0;
};

// The process-wide VM-instance service, set by Init.
extern std::shared_ptr<Instances> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::instances
