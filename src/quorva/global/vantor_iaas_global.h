#pragma once
// Global over the cloud-instance service (the account's cloud instances), the broker service (the
// storage-type table) and the configured cloud instance.

#include <functional>
#include <memory>

#include "quorva/broker/broker.h"
#include "quorva/clouds/clouds.h"
#include "quorva/config/configure.h"
#include "quorva/global/global.h"

namespace quorva::global {

class VantorIaasGlobal final : public Global {
 public:
  using ExitFunc = std::function<void(int status)>;

  // exit ends the process (util::Exit unless a test replaces it).
  VantorIaasGlobal(std::shared_ptr<clouds::Clouds> clouds, std::shared_ptr<broker::Broker> broker,
                   config::Configure& configure, ExitFunc exit);

  RegionStorage GetStorageTypeFromCloudRegion(std::string_view accountID) override;

 private:
  std::shared_ptr<clouds::Clouds> clouds_;
  std::shared_ptr<broker::Broker> broker_;
  config::Configure& configure_;
  ExitFunc exit_;
};

}  // namespace quorva::global
