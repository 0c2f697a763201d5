#pragma once
// The `compute images` group: the images of the configured cloud instance and the stock images the
// service offers to it.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::images {

// Builds the group with its commands; main attaches it under `compute`.
std::unique_ptr<platform::cli::Command> NewImagesCmd();

}  // namespace quorva::cmd::images
