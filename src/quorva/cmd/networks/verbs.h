/*
 * Declares one factory per command of the networks group and its ports sub-group. Each returns a
 * new Command through unique_ptr. NewNetworksCmd and NewPortsCmd in networks.cpp call them and Add
 * the results in the order written there.
 */
#pragma once
// The commands of the `compute networks` group and of its `ports` sub-group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::networks {

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewUpdateCmd();

// NewPortsCmd calls the seven port factories below and is itself attached by NewNetworksCmd.
std::unique_ptr<platform::cli::Command> NewPortsCmd();
std::unique_ptr<platform::cli::Command> NewPortAttachCmd();
std::unique_ptr<platform::cli::Command> NewPortCreateCmd();
std::unique_ptr<platform::cli::Command> NewPortDeleteCmd();
std::unique_ptr<platform::cli::Command> NewPortDescribeCmd();
std::unique_ptr<platform::cli::Command> NewPortDetachCmd();
std::unique_ptr<platform::cli::Command> NewPortListCmd();
std::unique_ptr<platform::cli::Command> NewPortUpdateCmd();

}  // namespace quorva::cmd::networks
