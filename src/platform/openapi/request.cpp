/*
 * Fills a ClientRequest for a parameters record. Path values are checked so each names one
 * resource, and header values are checked for control bytes. Query values are stored as lists
 * under their name, and the body is encoded when sent by running the stored writer. The bearer
 * authoriser and the integer and list query rules build their text here, then go through the same
 * setters.
 */
#include "platform/openapi/request.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform::openapi {

Status ClientRequest::SetPathParam(std::string_view name, std::string_view value) {
  // Only the whole value is checked: "a/.." passes here and is escaped into a single segment when
  // the path is built.
  if (value.empty() || value == "." || value == "..") {
    return std::unexpected(
        Error(fmt::format("path parameter {} cannot be \"{}\": it must name one resource", name, value)));
  }
  // A later value for the same name replaces the earlier one.
  path_.insert_or_assign(std::string(name), std::string(value));
  return {};
}

Status ClientRequest::SetQueryParam(std::string_view name, std::string_view value) {
  // A one-entry list replaces any earlier values of that name, so only the last call counts.
  query_[std::string(name)] = {std::string(value)};
  return {};
}

Status ClientRequest::SetHeaderParam(std::string_view name, std::string_view value) {
  // A refused value leaves the headers unchanged, and the error names the parameter, never the
  // value.
  if (value.find_first_of("\r\n") != std::string_view::npos) {
    return std::unexpected(Error(fmt::format("header parameter {} cannot hold a line break", name)));
  }
  // Nor any other control character but tab: a NUL would end the header where it stands.
  if (std::ranges::any_of(value, [](char c) { return (c >= 0 && c < 0x20 && c != '\t') || c == 0x7f; })) {
    return std::unexpected(Error(fmt::format("header parameter {} cannot hold a control character", name)));
  }
  headers_.Set(name, value);
  return {};
}

std::expected<std::string, std::string> ClientRequest::EncodeBody() const {
  payload::JsonWriter w(false);
  // Callers check HasBody first. The writer holds a reference to the object given to SetBodyParam,
  // so that object must outlive the send.
  body_(w);
  if (w.Failed()) return std::unexpected(w.Error());
  std::string out = w.Take();
  out.push_back('\n');
  return out;
}

AuthInfoWriter BearerToken(std::string token) {
  return [token = std::move(token)](ClientRequest& r, const Formats&) -> Status {
    // Goes through SetHeaderParam, so a token holding a line break or control byte fails the
    // request instead of being sent.
    return r.SetHeaderParam("Authorization", "Bearer " + token);
  };
}

Status WriteQuery(ClientRequest& r, std::string_view name, std::int64_t v) {
  // format_int gives plain decimal digits: -42 becomes "-42".
  return r.SetQueryParam(name, fmt::format_int(v).str());
}

Status WriteQuery(ClientRequest& r, std::string_view name, const std::optional<std::vector<std::string>>& v) {
  if (!v || v->empty()) return {};
  // {"a", "b c"} becomes "a,b c", which the query encoding later writes as "a%2Cb+c".
  return r.SetQueryParam(name, fmt::format("{}", fmt::join(*v, ",")));
}

}  // namespace platform::openapi
