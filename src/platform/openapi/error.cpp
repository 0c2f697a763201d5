/*
 * Formats the API error as "name (status code): text", with a typed response's own text in quotes,
 * else "{}".
 */
#include "platform/openapi/error.h"

#include <fmt/format.h>

namespace platform::openapi {

std::string APIError::Error() const {
  std::string response = Response ? fmt::format("'{}'", Response->Error()) : std::string("{}");
  return fmt::format("{} (status {}): {}", OperationName, Code, response);
}

}  // namespace platform::openapi
