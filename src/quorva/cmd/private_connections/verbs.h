#pragma once
// The commands of the `private-connections` group, one file each, and what they share.

#include <expected>
#include <memory>
#include <string_view>

#include "platform/cli/command.h"
#include "quorva/errors/error.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::private_connections {

std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewUpdateCmd();

// The service's answer rendered in the global format, else defaultFormat; or the service's error.
template <class T>
std::expected<void, Error> Show(std::expected<T, Error> answer, std::string_view defaultFormat) {
  if (!answer) return std::unexpected(std::move(answer.error()));
  return util::renderer::Render(*answer, defaultFormat);
}

// A leaf's end: a failure is written at error level as SanitizeError gives it, with status 1.
platform::cli::RunResult Finish(const std::expected<void, Error>& done);

}  // namespace quorva::cmd::private_connections
