#pragma once
// API failures as this program's errors.

#include <optional>
#include <string>

#include "platform/openapi/error.h"
#include "quorva/errors/error.h"

namespace quorva::client {

// The value behind a quorva::Error made from an API failure: the runtime's error, whose
// service explanation (the first non-empty description, message and error of the shared error
// payload) SanitizeError reads through PayloadText. Both texts hold what came from the service as
// it may be shown: the request's secrets masked and control characters escaped, on one line.
struct APIFailure {
  platform::openapi::Error err;

  std::string Error() const;
  std::optional<std::string> PayloadText() const;
};

// The failure of an API call as this program's error, keeping the typed value behind it
// (reach it with As<APIFailure>() and then err.As<...>()).
quorva::Error ToError(platform::openapi::Error err);

}  // namespace quorva::client
