#pragma once
// The request that a parameters record writes itself into, and the rules by which each kind of
// parameter is written.

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/headers.h"
#include "platform/openapi/error.h"
#include "platform/payload/codec.h"

namespace platform::openapi {

using Duration = std::chrono::milliseconds;
using Status = std::expected<void, Error>;
using Formats = payload::Formats;

// The request time-out of a fresh parameters record.
inline constexpr Duration kDefaultTimeout = std::chrono::seconds(30);

class ClientRequest {
 public:
  Status SetTimeout(Duration d) {
    timeout_ = d;
    return {};
  }
  // A path parameter, written in place of its placeholder as one percent-encoded segment.
  // "", "." and ".." are refused: they would change which resource the path names.
  Status SetPathParam(std::string_view name, std::string_view value);
  Status SetQueryParam(std::string_view name, std::string_view value);
  // A header; values holding a line break or another control character but tab are refused.
  Status SetHeaderParam(std::string_view name, std::string_view value);
  // The body: written by the JSON producer when the request is sent.
  template <class T>
  Status SetBodyParam(const T& body) {
    body_ = [&body](payload::JsonWriter& w) { payload::Write(w, body); };
    return {};
  }

  Duration Timeout() const { return timeout_; }
  const std::map<std::string, std::string, std::less<>>& PathParams() const { return path_; }
  const std::map<std::string, std::vector<std::string>>& QueryParams() const { return query_; }
  http::Headers& Headers() { return headers_; }
  const http::Headers& Headers() const { return headers_; }
  bool HasBody() const { return static_cast<bool>(body_); }
  // The body as the JSON producer writes it: compact, <, > and & as they are, then a line end.
  std::expected<std::string, std::string> EncodeBody() const;

 private:
  Duration timeout_ = kDefaultTimeout;
  std::map<std::string, std::string, std::less<>> path_;
  std::map<std::string, std::vector<std::string>> query_;
  http::Headers headers_;
  std::function<void(payload::JsonWriter&)> body_;
};

// Sets a request's authorisation; run after the parameters and the body.
using AuthInfoWriter = std::function<Status(ClientRequest&, const Formats&)>;

// The bearer-token authoriser: "Authorization: Bearer <token>".
AuthInfoWriter BearerToken(std::string token);

// ---- the rules per kind of parameter, as generated parameters records call them ----

// Path parameter: always written.
inline Status WritePath(ClientRequest& r, std::string_view name, const std::string& v) {
  return r.SetPathParam(name, v);
}
// Required string query parameter: only when non-empty.
inline Status WriteQuery(ClientRequest& r, std::string_view name, const std::string& v) {
  return v.empty() ? Status() : r.SetQueryParam(name, v);
}
// Required integer query parameter: always, as decimal digits.
Status WriteQuery(ClientRequest& r, std::string_view name, std::int64_t v);
// Optional string query parameter: only when present and non-empty.
inline Status WriteQuery(ClientRequest& r, std::string_view name, const std::optional<std::string>& v) {
  return v ? WriteQuery(r, name, *v) : Status();
}
// Optional boolean query parameter: when present, "true" or "false".
inline Status WriteQuery(ClientRequest& r, std::string_view name, const std::optional<bool>& v) {
  return v ? r.SetQueryParam(name, *v ? "true" : "false") : Status();
}
// Optional integer query parameter: when present.
inline Status WriteQuery(ClientRequest& r, std::string_view name, const std::optional<std::int64_t>& v) {
  return v ? WriteQuery(r, name, *v) : Status();
}
// List query parameter: when present, its entries joined with "," into one value; an empty list
// gives no value, so the parameter does not appear.
Status WriteQuery(ClientRequest& r, std::string_view name, const std::optional<std::vector<std::string>>& v);
// Header parameter: when present, as one value, even when empty.
inline Status WriteHeader(ClientRequest& r, std::string_view name, const std::optional<std::string>& v) {
  return v ? r.SetHeaderParam(name, *v) : Status();
}
// Body held by reference: only when present.
template <class T>
Status WriteBody(ClientRequest& r, const std::optional<T>& body) {
  return body ? r.SetBodyParam(*body) : Status();
}
// Body of any JSON value: only when it holds one (JSON null is no value).
inline Status WriteBody(ClientRequest& r, const payload::Any& body) {
  return body.IsNull() ? Status() : r.SetBodyParam(body);
}
// Body held by value: always.
template <class T>
Status WriteBody(ClientRequest& r, const T& body) {
  return r.SetBodyParam(body);
}

}  // namespace platform::openapi
