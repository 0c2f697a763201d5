/*
 * Declares VantorIaasInstances, the Instances implementation whose methods send requests through
 * one shared generated API client. The object holds nothing but that client. Each override maps
 * its arguments to one request, except GetInstances, which makes one read per present reference.
 */
#pragma once
// The VM-instance service over the generated client of the VM-instance tag (and of the volume tag
// for the three volume attachments).

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "platform/openapi/runtime.h"
#include "quorva/instances/instances.h"

namespace quorva::instances {

// Final, so its overrides cannot be overridden again; calls share no state besides the client
// pointer.
class VantorIaasInstances final : public Instances {
 public:
  // Takes shared ownership of the client, which must not be null, since every method dereferences
  // it.
  explicit VantorIaasInstances(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<void, Error> Action(std::string_view cloudID, std::string_view instance,
                                    const models::VVMInstanceAction& body) override;
  std::expected<std::string, Error> AttachNetwork(std::string_view cloudID, std::string_view instance,
                                                  const models::VVMInstanceAddNetwork& body) override;
  std::expected<std::string, Error> AttachVolume(std::string_view cloudID, std::string_view instance,
                                                 std::string_view volumeID) override;
  std::expected<std::string, Error> AttachVolumes(std::string_view cloudID, std::string_view instance,
                                                  const models::VolumesAttach& body) override;
  // Returns the image and task IDs, either of which can be empty.
  std::expected<CaptureIDs, Error> Capture(std::string_view cloudID, std::string_view instance,
                                           const models::VVMInstanceCapture& body) override;
  std::expected<models::VVMInstance, Error> Clone(std::string_view cloudID, std::string_view instance,
                                                  const models::VVMInstanceClone& body) override;
  std::expected<std::string, Error> Console(std::string_view cloudID, std::string_view instance) override;
  // Succeeds with the payload of an OK, Created or Accepted answer; any other answer is an error.
  std::expected<std::optional<models::VVMInstanceList>, Error> Create(
      std::string_view cloudID, const models::VVMInstanceCreate& body) override;
  std::expected<void, Error> Delete(std::string_view cloudID, std::string_view instance,
                                    bool deleteDataVolumes) override;
  std::expected<models::VVMInstance, Error> Describe(std::string_view cloudID,
                                                     std::string_view instance) override;
  std::expected<std::string, Error> DetachNetwork(std::string_view cloudID, std::string_view instance,
                                                  std::string_view networkID,
                                                  std::string_view macAddress) override;
  std::expected<std::string, Error> DetachVolume(std::string_view cloudID, std::string_view instance,
                                                 std::string_view volumeID) override;
  // Has no error channel of its own: failures of single reads are gathered in the result beside
  // the records read.
  InstancesRead GetInstances(std::string_view cloudID, const InstanceRefs& refs) override;
  std::expected<InstanceRefs, Error> List(std::string_view cloudID) override;
  std::expected<std::string, Error> Update(std::string_view cloudID, std::string_view instance,
                                           const models::VVMInstanceUpdate& body) override;
  // Reads the instance only to learn whether it exists and can be read.
  std::expected<void, Error> Valid(std::string_view cloudID, std::string_view instance) override;

 private:
  // The read behind Describe and Valid.
  std::expected<models::VVMInstance, Error> getInstance(std::string_view cloudID, std::string_view instance);

  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::instances
