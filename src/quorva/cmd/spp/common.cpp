/*
 * Helpers shared by the spp verbs: a case-insensitive test against the default pool name, logging
 * of sanitized service errors with status 1, and a format check and a rendering step. The check
 * and the rendering share options that log failures at error level.
 */
#include <algorithm>
#include <cctype>

#include "quorva/cmd/spp/verbs.h"
#include "quorva/errors/sanitize.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::spp {

using logging::Log;

bool IsDefaultPool(std::string_view name) {
  // The lengths must match too. Characters pass through unsigned char so tolower never receives a
  // negative value.
  return std::ranges::equal(name, kDefaultPool, [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  });
}

platform::cli::RunResult APIFailure(const Error& err) {
  Log.Error(SanitizeError(err));
  return 1;
}

namespace {

// A rendering failure is written at error level.
util::renderer::Options showOptions() {
  util::renderer::Options options;
  options.LogError = true;
  return options;
}

}  // namespace

bool FormatKnown(std::string_view defaultFormat) {
  return util::renderer::CheckFormat(defaultFormat, showOptions()).has_value();
}

platform::cli::RunResult Show(const platform::values::Value& result, std::string_view defaultFormat) {
  return util::renderer::Render(result, defaultFormat, showOptions()) ? 0 : 1;
}

}  // namespace quorva::cmd::spp
