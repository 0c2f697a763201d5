/*
 * Sends a request under the shorter of the request's and the client's time-outs, and names the
 * client time-out in the error when it was the bound that fired.
 */
#include "platform/http/client.h"

#include <fmt/format.h>

namespace platform::http {

Result Client::Do(Request request) const {
  bool clientBound = false;
  if (timeout_.count() > 0 && (request.timeout.count() == 0 || timeout_ < request.timeout)) {
    request.timeout = timeout_;
    // The context's deadline, when it comes first, is what ends the request.
    const auto& deadline = request.context ? request.context->Deadline() : std::nullopt;
    // When the context deadline comes within the client time-out, a time-out error keeps the
    // transport's own text.
    clientBound = !deadline || *deadline > Context::Clock::now() + timeout_;
  }
  Result r = transport_->RoundTrip(request);
  if (!r && clientBound && r.error().kind == Error::Kind::kTimeout) {
    r.error().text = fmt::format("{} \"{}\": Client.Timeout exceeded", request.method, request.url);
  }
  return r;
}

}  // namespace platform::http
