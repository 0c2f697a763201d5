#pragma once
// The state actions of VM instances (start, stop, shutdown, reboot, reset, dump restart): one
// routine over the named instances, and the command shape the six verbs share.

#include <memory>
#include <string>
#include <vector>

#include "platform/cli/command.h"

namespace quorva::cmd::instances {

// Sends the action to each instance in turn: the confirmation (unless quiet), the lookup, then the
// request, with each launch reported at once. Afterwards all cancellations form one warning entry
// and all failures one error entry. Status 1 when anything failed, else 0.
platform::cli::RunResult actionVVMInstances(const std::vector<std::string>& names, const std::string& action,
                                            bool quiet);

// An action verb over one or more instance names that sends the action word. Given a quietUsage, the
// verb has a --quiet flag with that help and asks for confirmation unless it is set; without one it
// never asks.
std::unique_ptr<platform::cli::Command> newActionCmd(std::string use, std::string shortText,
                                                     std::string longText, std::string action,
                                                     std::string quietUsage = "");

}  // namespace quorva::cmd::instances
