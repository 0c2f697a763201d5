#include "quorva/cmd/networks/common.h"

#include "quorva/cmd/networks/records.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::networks {

using logging::Log;

std::expected<void, Error> renderNetworkToDebugLog(const models::Network& network,
                                                   const std::string& cloudID) {
  return util::renderer::Render(loadNetworkInstance(network, cloudID), "yaml", util::renderer::DebugOnly());
}

std::string portCommandCloudID(std::string_view handler) {
  Log.Debug(std::string(handler));
  return config::Config().MustGetCloudID();
}

platform::cli::RunResult displayOneNetworkPortQuick(const std::expected<models::NetworkPort, Error>& port) {
  if (!port) {
    Log.Error(port.error().Text());
    return 2;
  }
  if (auto shown = util::renderer::Render(loadNetworkPortsQuick(*port), "json"); !shown) {
    Log.Errorf("error displaying results: %v", shown.error().Text());
    return 1;
  }
  return 0;
}

}  // namespace quorva::cmd::networks
