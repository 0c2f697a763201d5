/*
 * Holds the steps shared by the network and port commands. It renders a network as YAML through
 * the debug-only renderer, and fetches the cloud ID after a debug entry naming the handler. It
 * also runs one port operation and shows it as JSON, returning status 0, 1 or 2.
 */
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
  Log.Debugf("%s", handler);
  // MustGetCloudID is used here, so callers get a plain string rather than an expected to test.
  return config::Config().MustGetCloudID();
}

platform::cli::RunResult displayOneNetworkPortQuick(
    const std::function<std::expected<models::NetworkPort, Error>()>& send) {
  // The OnError hook logs a rendering failure and hands the same error back. It serves both the
  // format check and the final render.
  const auto shownAs = util::renderer::Options{.OnError = [](const Error& err) {
    Log.Errorf("error displaying results: %v", err);
    return err;
  }};
  if (!util::renderer::CheckFormat("json", shownAs)) return 1;
  const auto port = send();
  if (!port) {
    Log.Error(port.error());
    return 2;
  }
  // A rendering failure after a successful operation still returns 1, although the port change was
  // already sent.
  return util::renderer::Render(loadNetworkPortsQuick(*port), "json", shownAs) ? 0 : 1;
}

}  // namespace quorva::cmd::networks
