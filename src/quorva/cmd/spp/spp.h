#pragma once
// The `spp` group under `compute`: shared processor pools and, in its `pgroup` group, their
// placement groups. It exists only while the feature "spp" is on.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::spp {

// The group, built by Initialize; empty while the feature is off (or once main has taken it).
extern std::unique_ptr<platform::cli::Command> SppCmd;

// Builds the group with its commands when the feature "spp" is on; with it off nothing is built.
// A second call adds nothing.
void Initialize();

}  // namespace quorva::cmd::spp
