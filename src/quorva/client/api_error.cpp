/*
 * Gives APIFailure its two display texts and wraps runtime errors as program errors.
 */
#include "quorva/client/api_error.h"

#include "platform/values/controls.h"
#include "quorva/client/vantor_iaas_client.h"

namespace quorva::client {

std::string APIFailure::Error() const {
  return platform::values::EscapeControls(err.Text());
}

std::optional<std::string> APIFailure::PayloadText() const {
  const models::Error* payload = ErrorPayload(err);
  // No error payload, or one with no text, means no explanation.
  if (!payload) return std::nullopt;
  auto text = errors::ErrorPayloadText(*payload);
  if (!text) return std::nullopt;
  return platform::values::EscapeControls(std::move(*text));
}

quorva::Error ToError(platform::openapi::Error err) {
  return quorva::Error::Of(APIFailure{std::move(err)});
}

}  // namespace quorva::client
