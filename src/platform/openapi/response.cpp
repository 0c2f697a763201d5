/*
 * Implements the two body consumers and the result text without a payload. The JSON consumer
 * parses the body and hands the reader to the generated read step. The text consumer never reads a
 * payload; it only tells a blank body from a non-blank one.
 */
#include "platform/openapi/response.h"

#include <fmt/format.h>

namespace platform::openapi {

payload::ReadStatus JSONConsumer::Consume(std::string_view body, const ReadFn& read, bool disposable) const {
  auto reader = payload::JsonReader::Parse(body, true);
  if (!reader) return std::unexpected(std::move(reader.error()));
  // Nothing reads the body again, so the reader may drop text it has passed.
  if (disposable) reader->DiscardReadText();
  return read(*reader);
}

payload::ReadStatus TextConsumer::Consume(std::string_view body, const ReadFn&, bool) const {
  // A blank body reports end of input, which ReadPayload treats as no payload; any other body
  // fails with a text naming the media type.
  if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return std::unexpected(payload::DecodeError{std::string(payload::kEndOfInput)});
  }
  return std::unexpected(
      payload::DecodeError{fmt::format("cannot read a {} answer as a JSON payload", mediaType_)});
}

std::string ResultText(std::string_view method, std::string_view path, int code, std::string_view name) {
  // ResultText("GET", "/pets", 404, "getPetNotFound") gives "[GET /pets][404] getPetNotFound".
  return fmt::format("[{} {}][{}] {}", method, path, code, name);
}

}  // namespace platform::openapi
