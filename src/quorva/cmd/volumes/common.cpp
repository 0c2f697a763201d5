/*
 * Two helpers for the volume commands. One is an exact-match search of a string list. The other is
 * a format check that logs the renderer's own error and answers false when the chosen format is
 * unknown.
 */
#include "quorva/cmd/volumes/common.h"

#include <algorithm>

#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::volumes {

using logging::Log;

bool Holds(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool formatKnown(std::string_view defaultFormat) {
  auto known = util::renderer::CheckFormat(defaultFormat);
  if (!known) Log.Errorf("%v\n", known.error());
  return known.has_value();
}

}  // namespace quorva::cmd::volumes
