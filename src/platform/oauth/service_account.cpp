/*
 * Turns a service-account key file into credentials and exchanges signed assertions for access
 * tokens. FromJSON checks the key's members, resolves the token endpoint, loads the signer and
 * joins the scopes; FetchToken builds a fresh assertion from now_, posts it as a form through the
 * given http::Client and converts the JSON answer into a Token. The injected clock gives both the
 * assertion's iat and the base of the token's expiry, so tests can fix time. Error texts pass
 * through Shown so the assertion never appears in them.
 */
#include "platform/oauth/service_account.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/oauth/base64url.h"
#include "platform/oauth/form.h"
#include "platform/oauth/key_file.h"
#include "platform/oauth/token_endpoint.h"

namespace platform::oauth {

namespace {

using nlohmann::ordered_json;

// Posted as grant_type in the token request.
constexpr std::string_view kGrantType = "urn:ietf:params:oauth:grant-type:jwt-bearer";
// Added to iat to give the assertion's exp.
constexpr std::chrono::seconds kAssertionLifetime{3600};
// The longest token lifetime taken as it is; more is no sensible answer.
constexpr double kMaxLifetimeSeconds = 10.0 * 365 * 24 * 3600;

// ordered_json keeps insertion order, so the header reads alg, typ, kid; the dump has no
// whitespace, and invalid UTF-8 is replaced instead of throwing.
std::string Compact(const ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A text of the answer shown in an error: printable ASCII only, shortened, never the assertion.
std::string Shown(std::string text, const std::string& assertion) {
  // Every occurrence of the assertion is replaced; an empty assertion skips the loop, since
  // finding "" would match forever.
  for (std::size_t at; !assertion.empty() && (at = text.find(assertion)) != std::string::npos;) {
    text.replace(at, assertion.size(), "<assertion>");
  }
  std::string out;
  for (char c : text) {
    // Stops after 200 characters and marks the cut with "..."; a 250-character text shows its
    // first 200.
    if (out.size() >= 200) {
      out += "...";
      break;
    }
    // Bytes outside printable ASCII become "?".
    out += (c >= 0x20 && c < 0x7f) ? c : '?';
  }
  return out;
}

std::string StringMember(const nlohmann::json& doc, const char* name) {
  auto it = doc.find(name);
  // An absent or non-text member gives an empty string.
  return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::expected<ServiceAccountCredentials, std::string> ServiceAccountCredentials::FromJSON(
    std::string_view json, std::vector<std::string> scopes, Clock now) {
  auto key = ReadServiceAccountKey(json);
  if (!key) return std::unexpected(key.error());
  // The type must be exactly "service_account"; an absent type reads as empty and is refused.
  if (key->type != "service_account")
    return std::unexpected(std::string("the file holds no service-account key"));
  if (key->clientEmail.empty()) return std::unexpected(std::string("the file names no client_email"));
  if (key->privateKey.empty()) return std::unexpected(std::string("the file holds no private_key"));
  // The endpoint is checked before the key is parsed, so a bad address fails without loading
  // libcrypto.
  auto endpoint = ResolveTokenEndpoint(key->tokenURI);
  if (!endpoint) return std::unexpected(endpoint.error());
  auto signer = RS256Signer::FromPEM(key->privateKey);
  if (!signer) return std::unexpected(signer.error());

  ServiceAccountCredentials creds(std::move(*signer));
  creds.keyID_ = std::move(key->privateKeyID);
  creds.email_ = std::move(key->clientEmail);
  creds.tokenURI_ = std::move(*endpoint);
  // Scopes are joined by single blanks: {"a", "b"} gives "a b"; no scopes give an empty scope.
  for (const std::string& s : scopes) creds.scope_ += (creds.scope_.empty() ? "" : " ") + s;
  creds.now_ = std::move(now);
  return creds;
}

std::expected<std::string, std::string> ServiceAccountCredentials::Assertion(
    std::chrono::system_clock::time_point issuedAt) const {
  ordered_json header = {{"alg", "RS256"}, {"typ", "JWT"}};
  if (!keyID_.empty()) header["kid"] = keyID_;
  // Whole seconds since the epoch, rounded down: 1000.7 s gives iat 1000 and exp 4600.
  const auto iat = std::chrono::floor<std::chrono::seconds>(issuedAt.time_since_epoch()).count();
  ordered_json claims = {{"iss", email_},
                         {"scope", scope_},
                         {"aud", tokenURI_},
                         {"exp", iat + kAssertionLifetime.count()},
                         {"iat", iat}};
  // Header and claims are encoded separately and joined by "." to form the text that is signed.
  const std::string signingInput = Base64URLEncode(Compact(header)) + "." + Base64URLEncode(Compact(claims));
  auto signature = signer_.Sign(signingInput);
  if (!signature) return std::unexpected(signature.error());
  // The signature is appended as a third base64url part, giving the compact JWT.
  return signingInput + "." + Base64URLEncode(*signature);
}

std::expected<Token, std::string> ServiceAccountCredentials::FetchToken(const http::Client& client) const {
  // A new assertion is signed for each fetch, so its iat reflects the time of this request.
  auto assertion = Assertion(now_());
  if (!assertion) return std::unexpected("cannot sign the assertion: " + assertion.error());

  http::Request request;
  request.method = "POST";
  request.url = tokenURI_;
  request.headers.Set("Content-Type", "application/x-www-form-urlencoded");
  request.headers.Set("Accept", "application/json");
  // Base64url text and dots are all unreserved, so the assertion is posted unescaped.
  request.body = FormEncode({{"grant_type", std::string(kGrantType)}, {"assertion", *assertion}});
  request.hasBody = true;
  request.timeout = kTimeout;
  auto answer = client.Do(std::move(request));
  // Even a transport error text is filtered, in case it echoes the request body.
  if (!answer) return std::unexpected("the token request failed: " + Shown(answer.error().text, *assertion));
  // Taken after the answer arrives, so the expiry counts from receipt, not from sending.
  const auto received = now_();

  // Parsing without exceptions: a body that is not JSON gives a value that is not an object.
  nlohmann::json doc = nlohmann::json::parse(answer->body, nullptr, false);
  // A non-2xx status is reported with the answer's error and error_description when present, both
  // filtered by Shown.
  if (answer->status < 200 || answer->status > 299) {
    std::string text = fmt::format("the token endpoint answered with status {}", answer->status);
    if (doc.is_object()) {
      if (std::string e = StringMember(doc, "error"); !e.empty()) text += ": " + Shown(e, *assertion);
      if (std::string d = StringMember(doc, "error_description"); !d.empty()) {
        text += " (" + Shown(d, *assertion) + ")";
      }
    }
    return std::unexpected(text);
  }
  if (!doc.is_object())
    return std::unexpected(std::string("the token endpoint's answer is not a JSON object"));

  Token token;
  token.accessToken = StringMember(doc, "access_token");
  if (token.accessToken.empty())
    return std::unexpected(std::string("the token endpoint's answer holds no access token"));
  token.tokenType = StringMember(doc, "token_type");
  auto lifetime = doc.find("expires_in");
  // An absent or non-number expires_in reads as 0 and is refused below.
  const double seconds = lifetime != doc.end() && lifetime->is_number() ? lifetime->get<double>() : 0;
  // Only a lifetime above 0 and up to ten years is taken.
  if (!(seconds > 0 && seconds <= kMaxLifetimeSeconds)) {
    return std::unexpected(std::string("the token endpoint's answer holds no usable expires_in"));
  }
  // expires_in 3599 gives received plus 3599 seconds, converted to the clock's duration by
  // truncation.
  token.expiry = received + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                std::chrono::duration<double>(seconds));
  return token;
}

}  // namespace platform::oauth
