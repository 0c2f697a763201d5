/*
 * Turns one generated operation into one HTTP exchange and reads its answer. Runtime holds the
 * host, base path, schemes, default client and a table of consumers keyed by lower-case media
 * type. Submit first has the parameters record fill a ClientRequest, then builds the URL with
 * BuildPath and EncodeQuery. It sends through the operation's client or the runtime's, and masks
 * the request's secrets in error answers. It picks a consumer by parsing Content-Type with
 * ParseMediaType and hands the answer to the operation's reader. The unnamed-namespace helpers
 * serve query encoding and media-type parsing.
 */
#include "platform/openapi/runtime.h"

#include <fmt/format.h>

#include "platform/openapi/percent.h"
#include "platform/openapi/secret_mask.h"
#include "platform/values/quote.h"

namespace platform::openapi {

namespace {

constexpr std::string_view kJSONMime = "application/json";

// Form-style escaping for query keys and values. Unreserved bytes stay, a space becomes "+", and
// every other byte becomes %XX, so "a b&c" gives "a+b%26c".
std::string QueryEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    if (IsUnreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      AppendPercentEncoded(out, c);
    }
  }
  return out;
}

// A media-type token byte is printable ASCII other than space and the listed separators, so "/"
// and ";" end a token.
bool IsTokenChar(unsigned char c) {
  return c > 0x20 && c < 0x7F &&
         std::string_view("()<>@,;:\\\"/[]?=").find(static_cast<char>(c)) == std::string_view::npos;
}

// Trims only spaces and tabs at both ends; other whitespace stays.
std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Takes the longest run of token bytes off the front of s and returns it. The result is empty, and
// s unchanged, when s does not start with a token byte.
std::string_view ConsumeToken(std::string_view& s) {
  std::size_t n = 0;
  while (n < s.size() && IsTokenChar(static_cast<unsigned char>(s[n]))) ++n;
  std::string_view tok = s.substr(0, n);
  s.remove_prefix(n);
  return tok;
}

// ASCII-only lower-casing; bytes outside A-Z are copied as they are.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Checks "name=value" parameters after the media type; value is a token or a quoted string.
bool ValidParameters(std::string_view rest) {
  // Each pass takes one "; name=value". A bare trailing ";" or trailing blanks end with true. For
  // "; charset=utf-8", the token charset, the "=" and the token utf-8 are consumed, and the empty
  // rest then returns true.
  while (true) {
    rest = TrimSpace(rest);
    if (rest.empty()) return true;
    if (rest.front() != ';') return false;
    rest.remove_prefix(1);
    rest = TrimSpace(rest);
    if (rest.empty()) return true;
    if (ConsumeToken(rest).empty()) return false;
    rest = TrimSpace(rest);
    if (rest.empty() || rest.front() != '=') return false;
    rest.remove_prefix(1);
    rest = TrimSpace(rest);
    if (!rest.empty() && rest.front() == '"') {
      // Inside quotes a backslash skips the byte after it, so "a\"b" ends at the last quote. A
      // quote that never closes fails.
      std::size_t i = 1;
      while (i < rest.size() && rest[i] != '"') i += rest[i] == '\\' ? 2 : 1;
      if (i >= rest.size()) return false;
      rest.remove_prefix(i + 1);
    } else if (ConsumeToken(rest).empty()) {
      return false;
    }
  }
}

}  // namespace

// Escapes a path value as one segment. Unreserved bytes and "$&+:=@" stay; everything else, "/"
// included, becomes %XX. So "a/b c" gives "a%2Fb%20c", which cannot add a segment.
std::string EscapePathSegment(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    if (IsUnreserved(c) || std::string_view("$&+:=@").find(static_cast<char>(c)) != std::string_view::npos) {
      out.push_back(static_cast<char>(c));
    } else {
      AppendPercentEncoded(out, c);
    }
  }
  return out;
}

// Joins base path and pattern with exactly one "/" between them: BuildPath("/api/", "/pets/{id}",
// {id: "7"}) gives "/api/pets/7".
std::string BuildPath(std::string_view basePath, std::string_view pattern,
                      const std::map<std::string, std::string, std::less<>>& params) {
  while (!basePath.empty() && basePath.back() == '/') basePath.remove_suffix(1);
  while (!pattern.empty() && pattern.front() == '/') pattern.remove_prefix(1);
  std::string out = std::string(basePath) + "/";
  // Placeholders are replaced in one pass over the pattern, so values are never rescanned.
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      std::size_t close = pattern.find('}', i);
      if (close != std::string_view::npos) {
        // A placeholder with no parameter of that name, or a "{" with no "}" after it, falls
        // through and is copied as literal text.
        auto it = params.find(pattern.substr(i + 1, close - i - 1));
        if (it != params.end()) {
          out += EscapePathSegment(it->second);
          i = close + 1;
          continue;
        }
      }
    }
    out.push_back(pattern[i++]);
  }
  return out;
}

std::string EncodeQuery(const std::map<std::string, std::vector<std::string>>& query) {
  std::string out;
  // std::map orders its keys, so the query comes out sorted by name whatever the order of setting:
  // {b: ["1"], a: ["x y"]} gives "a=x+y&b=1". A key with an empty value list writes nothing.
  for (const auto& [key, values] : query) {
    for (const auto& v : values) {
      if (!out.empty()) out.push_back('&');
      out += QueryEscape(key);
      out.push_back('=');
      out += QueryEscape(v);
    }
  }
  return out;
}

// Returns the lower-cased "type/subtype" of a Content-Type value; its parameters are checked, then
// dropped. "Application/JSON; charset=utf-8" gives "application/json", and a bare type without "/"
// passes as itself.
std::expected<std::string, std::string> ParseMediaType(std::string_view value) {
  std::string_view s = TrimSpace(value.substr(0, value.find(';')));
  // With no ";", find gives npos, so the min makes rest empty instead of out of range.
  std::string_view rest = value.substr(std::min(value.find(';'), value.size()));
  std::string_view type = ConsumeToken(s);
  if (type.empty()) return std::unexpected("mime: no media type");
  std::string media(type);
  if (!s.empty()) {
    if (s.front() != '/') return std::unexpected("mime: expected slash after first token");
    s.remove_prefix(1);
    std::string_view sub = ConsumeToken(s);
    if (sub.empty()) return std::unexpected("mime: expected token after slash");
    if (!s.empty()) return std::unexpected("mime: unexpected content after media subtype");
    media += "/";
    media += sub;
  }
  if (!ValidParameters(rest)) return std::unexpected("mime: invalid media parameter");
  return Lower(media);
}

Runtime::Runtime(std::string host, std::string basePath, std::vector<std::string> schemes,
                 std::shared_ptr<const http::Client> client)
    : host_(std::move(host)),
      basePath_(std::move(basePath)),
      schemes_(std::move(schemes)),
      client_(std::move(client)) {
  // The stored base path always starts with "/": "" becomes "/" and "v1" becomes "/v1".
  if (basePath_.empty() || basePath_.front() != '/') basePath_.insert(0, "/");
  auto text = [](std::string_view m) { return std::make_shared<TextConsumer>(std::string(m)); };
  // Only JSON gets a consumer that reads payloads. The listed types get a TextConsumer, which
  // fails on any non-blank body.
  consumers_.emplace(std::string(kJSONMime), std::make_shared<JSONConsumer>());
  for (std::string_view m : {"application/xml", "application/x-yaml", "text/plain", "text/html", "text/csv",
                             "application/octet-stream"}) {
    consumers_.emplace(std::string(m), text(m));
  }
}

void Runtime::SetConsumer(std::string mediaType, std::shared_ptr<const Consumer> consumer) {
  consumers_.insert_or_assign(std::move(mediaType), std::move(consumer));
}

// The runtime's schemes, when it has any, override the operation's. "https" wins wherever it
// stands in the list; otherwise the first entry is used, and "http" when both lists are empty.
std::string Runtime::PickScheme(const std::vector<std::string>& operationSchemes) const {
  const auto& list = schemes_.empty() ? operationSchemes : schemes_;
  if (list.empty()) return "http";
  for (const auto& s : list) {
    if (s == "https") return s;
  }
  return list.front();
}

ReadOutcome Runtime::Submit(ClientOperation& op) {
  ClientRequest request;
  // The default time-out is set before the parameters are written, so a time-out they set wins.
  request.SetTimeout(kDefaultTimeout);
  Formats formats;
  // Without a parameters record, no path, query, header or body values are sent.
  if (op.Params) {
    if (Status st = op.Params->WriteToRequest(request, formats); !st)
      return std::unexpected(std::move(st.error()));
  }

  http::Request out;
  out.method = op.Method;
  // Sends one Accept value per produced media type, in the operation's order.
  for (const auto& mt : op.ProducesMediaTypes) out.headers.Add("Accept", mt);
  if (request.HasBody()) {
    auto body = request.EncodeBody();
    if (!body) return std::unexpected(Error(std::move(body.error())));
    out.body = std::move(*body);
    out.hasBody = true;
    // The body is labelled with the first consumed media type, or JSON when the operation lists
    // none.
    out.headers.Set("Content-Type",
                    op.ConsumesMediaTypes.empty() ? std::string(kJSONMime) : op.ConsumesMediaTypes.front());
  }
  // Authorisation runs after the parameters and the body. Its headers join the same set that is
  // copied into the outgoing request below.
  if (op.AuthInfo) {
    if (Status st = op.AuthInfo(request, formats); !st) return std::unexpected(std::move(st.error()));
  }
  for (const auto& [name, value] : request.Headers().All()) out.headers.Set(name, value);

  out.url =
      PickScheme(op.Schemes) + "://" + host_ + BuildPath(basePath_, op.PathPattern, request.PathParams());
  // The "?" is added only when at least one query value was written.
  if (std::string q = EncodeQuery(request.QueryParams()); !q.empty()) out.url += "?" + q;

  // The request's own time-out always bounds the exchange; a context's deadline and cancellation
  // bound it as well.
  out.timeout = request.Timeout();
  out.context = op.Context;
  // The operation's own client takes precedence over the runtime's.
  const http::Client* client = op.Client ? op.Client.get() : client_.get();
  if (!client) return std::unexpected(Error("no HTTP client"));
  // What the request carries is kept for the masking of an answer that repeats it.
  const std::string sentBody = out.hasBody ? out.body : std::string();
  auto answer = client->Do(std::move(out));
  if (!answer) return std::unexpected(Error(std::move(answer.error().text)));
  // Whatever is made of an error answer is shown or logged: a service that repeats the request
  // there must not bring its secrets along. A JSON answer has them masked in its texts (it still
  // reads as JSON), any other in all of it. A success is the caller's own data and stays whole.
  const auto secrets = [&] {
    // The secrets list is built only when a non-2xx answer or an unreadable success needs masking.
    return RequestSecrets(sentBody, request.Headers().Get("Authorization").value_or(""));
  };
  const bool success = answer->status / 100 == 2;

  std::string contentType = answer->headers.Get("Content-Type").value_or("");
  // An answer without Content-Type is read as JSON.
  if (contentType.empty()) contentType = kJSONMime;
  auto media = ParseMediaType(contentType);
  if (!media) return std::unexpected(Error(fmt::format("parse content type: {}", media.error())));
  auto it = consumers_.find(*media);
  if (it == consumers_.end()) it = consumers_.find("*/*");
  if (it == consumers_.end()) {
    return std::unexpected(Error(fmt::format("no consumer: {}", values::Quote(contentType))));
  }
  if (!op.Reader) return std::unexpected(Error("no response reader"));
  if (!success) {
    // The consumer's kind decides the masking: a JSON consumer masks only inside texts, anything
    // else masks the whole body.
    answer->body = dynamic_cast<const JSONConsumer*>(it->second.get())
                       ? MaskSecretsInJSON(std::move(answer->body), secrets())
                       : MaskSecrets(std::move(answer->body), secrets());
  }
  // The answer is read once, here, and dropped after: its body may be given back as it is decoded.
  ReadOutcome outcome = op.Reader->ReadResponse(ClientResponse(*answer, true), *it->second);
  // A success that could not be read fails with a text that may quote the answer.
  if (success && !outcome && !outcome.error().Value()) {
    // A failure with no typed value is a plain read text that may quote the answer; errors
    // carrying a typed value are returned as they are.
    return std::unexpected(Error(MaskSecrets(outcome.error().Text(), secrets())));
  }
  // For a non-2xx answer, the outcome was already read from the masked body.
  return outcome;
}

}  // namespace platform::openapi
