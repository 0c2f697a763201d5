/*
 * Defines Service and Init, which wraps the process-wide APIClient in VantorIaasVolumes.
 */
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/volumes/vantor_iaas_volumes.h"

namespace quorva::volumes {

std::shared_ptr<Volumes> Service;

void Init() {
  Service = std::make_shared<VantorIaasVolumes>(client::APIClient);
}

}  // namespace quorva::volumes
