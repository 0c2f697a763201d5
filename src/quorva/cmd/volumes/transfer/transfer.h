#pragma once
// `compute volumes transfer`: hands a volume to another cloud instance. The owner creates a
// transfer and learns its authorisation key; a user of the destination accepts it with the key.
// The key is a secret: output that carries it goes to the console only, never to the log file.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::volumes::transfer {

// The group with its five commands.
std::unique_ptr<platform::cli::Command> NewTransferCmd();

}  // namespace quorva::cmd::volumes::transfer
