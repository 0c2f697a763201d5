#pragma once
// The commands of the `compute images` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::images {

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewExportCmd();
std::unique_ptr<platform::cli::Command> NewImportCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();

}  // namespace quorva::cmd::images
