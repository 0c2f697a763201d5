#pragma once
// The commands of the `spp` and `pgroup` groups, one file each, and what they share.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/cli/command.h"
#include "quorva/errors/error.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::spp {

std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewUpdateCmd();

std::unique_ptr<platform::cli::Command> NewPGroupListCmd();
std::unique_ptr<platform::cli::Command> NewPGroupCreateCmd();
std::unique_ptr<platform::cli::Command> NewPGroupDescribeCmd();
std::unique_ptr<platform::cli::Command> NewPGroupDeleteCmd();
std::unique_ptr<platform::cli::Command> NewPGroupAddCmd();
std::unique_ptr<platform::cli::Command> NewPGroupRemoveCmd();

// The pool that every cloud instance has and that no command may create, rename to or delete.
inline constexpr std::string_view kDefaultPool = "DefaultPool";
bool IsDefaultPool(std::string_view name);

// The usage of --reservedCores of create and update.
inline constexpr const char* kReservedCoresUsage =
    "The amount of reserved processor cores for the Shared\nProcessor Pool; only integers allowed, no "
    "fractional\n"
    "values.";

// A failed service call: its readable text at error level, status 1.
platform::cli::RunResult APIFailure(const Error& err);

// Whether Show can write the result in the chosen format; when not, its failure is written as
// Show writes it. Asked before anything is sent.
bool FormatKnown(std::string_view defaultFormat);

// The result in the chosen format (defaultFormat unless --format says otherwise): status 0, or 1
// after the rendering failure at error level.
platform::cli::RunResult Show(const platform::values::Value& result, std::string_view defaultFormat);
template <class T>
platform::cli::RunResult Show(const T& result, std::string_view defaultFormat) {
  return Show(platform::values::From(result), defaultFormat);
}

// A command's outcome in a few texts, as YAML unless --format says otherwise.
using Outcome = std::map<std::string, std::string>;

}  // namespace quorva::cmd::spp
