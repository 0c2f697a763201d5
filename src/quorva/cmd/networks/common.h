#pragma once
// What the network and port commands share: the cloud instance they act on, the debug rendering
// of a network, and how one port is shown.

#include <expected>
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

// The outcome of a port operation: its error at error level and status 2, or the port rendered as
// JSON by default (a rendering failure at error level, status 1) and status 0.
platform::cli::RunResult displayOneNetworkPortQuick(const std::expected<models::NetworkPort, Error>& port);

}  // namespace quorva::cmd::networks
