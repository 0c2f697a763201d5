#include <algorithm>
#include <cctype>

#include "quorva/cmd/spp/verbs.h"
#include "quorva/errors/sanitize.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::spp {

using logging::Log;

bool IsDefaultPool(std::string_view name) {
  return std::ranges::equal(name, kDefaultPool, [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  });
}

platform::cli::RunResult APIFailure(const Error& err) {
  Log.Error(SanitizeError(err).Text());
  return 1;
}

platform::cli::RunResult Show(const platform::values::Value& result, std::string_view defaultFormat) {
  util::renderer::Options options;
  options.LogError = true;
  return util::renderer::Render(result, defaultFormat, options) ? 0 : 1;
}

}  // namespace quorva::cmd::spp
