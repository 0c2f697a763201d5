#include "platform/http/client.h"

#include <fmt/format.h>

namespace platform::http {

Result Client::Do(Request request) const {
  bool clientBound = false;
  if (timeout_.count() > 0 && (request.timeout.count() == 0 || timeout_ < request.timeout)) {
    request.timeout = timeout_;
    clientBound = true;
  }
  Result r = transport_->RoundTrip(request);
  if (!r && clientBound && r.error().kind == Error::Kind::kTimeout) {
    r.error().text = fmt::format("{} \"{}\": Client.Timeout exceeded", request.method, request.url);
  }
  return r;
}

}  // namespace platform::http
