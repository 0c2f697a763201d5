#include "quorva/client/api_error.h"

#include "quorva/client/vantor_iaas_client.h"

namespace quorva::client {

std::optional<std::string> APIFailure::PayloadText() const {
  const models::Error* payload = ErrorPayload(err);
  if (!payload) return std::nullopt;
  return errors::ErrorPayloadText(*payload);
}

quorva::Error ToError(platform::openapi::Error err) {
  return quorva::Error::Of(APIFailure{std::move(err)});
}

}  // namespace quorva::client
