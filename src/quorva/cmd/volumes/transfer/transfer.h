#pragma once
// `compute volumes transfer`: hands a volume to another cloud instance. The owner creates a
// transfer and learns its authorisation key; a user of the destination accepts it with the key.
// The key is a secret: output that carries it goes to the console only, never to the log file.

#include <expected>
#include <functional>
#include <memory>
#include <string_view>

#include "models/volume.h"
#include "platform/cli/command.h"
#include "quorva/errors/error.h"

namespace quorva::cmd::volumes::transfer {

// How `create` reads the volume it is given (an ID or a name): Describe of the volume service.
using DescribeVolume =
    std::function<std::expected<models::Volume, Error>(std::string_view cloudID, std::string_view volume)>;

// The group with its five commands.
std::unique_ptr<platform::cli::Command> NewTransferCmd(DescribeVolume describeVolume);

std::unique_ptr<platform::cli::Command> NewAcceptCmd();
std::unique_ptr<platform::cli::Command> NewCreateCmd(DescribeVolume describeVolume);
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();

}  // namespace quorva::cmd::volumes::transfer
