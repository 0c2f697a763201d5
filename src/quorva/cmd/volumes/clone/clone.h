#pragma once
// `compute volumes clones`: volume-clone requests in steps (new, start, execute or cancel; list,
// describe, delete) and one-step clone tasks (create, status). Failures are reported with the
// error's own text inside fixed messages.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::volumes::clone {

// The group with every verb, to be attached under `compute volumes`.
std::unique_ptr<platform::cli::Command> NewClonesCmd();

// A stand-alone "clones" group of beta functions, with no sub-command and attached nowhere: run,
// it prints its help and ends with status 1.
std::unique_ptr<platform::cli::Command> NewBetaClonesCmd();

}  // namespace quorva::cmd::volumes::clone
