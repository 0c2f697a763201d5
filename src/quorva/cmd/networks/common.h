#pragma once
// What the network and port commands share: the cloud instance they act on, the debug rendering
// of a network, and how one port is shown.

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "models/network.h"
#include "models/network_port.h"
#include "platform/cli/command.h"
#include "quorva/config/command_cloud.h"
#include "quorva/errors/error.h"

namespace quorva::cmd::networks {

// The network as a Network record in YAML (or the --format given), written at debug level only.
std::expected<void, Error> renderNetworkToDebugLog(const models::Network& network,
                                                   const std::string& cloudID);

// Writes the handler's debug entry, then gives the configured cloud instance (without one the
// process ends with status 1).
std::string portCommandCloudID(std::string_view handler);

// Runs a port operation and shows its outcome: its error at error level and status 2, or the port
// rendered as JSON by default and status 0. An unknown format is refused at error level with
// status 1 before the operation is sent.
platform::cli::RunResult displayOneNetworkPortQuick(
    const std::function<std::expected<models::NetworkPort, Error>()>& send);

}  // namespace quorva::cmd::networks
