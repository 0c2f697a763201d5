/*
 * Runs an HTTP server on a loopback port the system picks, with a single POST /token route that
 * checks a service-account JWT-bearer exchange and answers either a token or a 400 refusal. The
 * constructor registers the handler, binds, starts a listener thread and waits until the server
 * runs; the destructor stops it and joins that thread. Every request is recorded as an Exchange
 * under a mutex, and Exchanges() returns a copy. TokenURI() and KeyFile() give the address and a
 * key file that point the program at this server.
 */
#include "fake_google_token.h"

#include <httplib.h>

#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "test_keys.h"

namespace quorva::testing {

namespace {

// Decodes form text: "+" becomes a space and "%XY" becomes the byte with hex value XY; a "%" with
// fewer than two characters after it is kept as it is. Example: "a%3Db+c" gives "a=b c".
std::string PercentDecode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Splits the body on "&" and each pair at its first "="; a pair without "=" maps to an empty
// value, empty pairs (an empty body, or "&&") are skipped, and a repeated name keeps its last
// value.
std::map<std::string, std::string> ParseForm(const std::string& body) {
  std::map<std::string, std::string> form;
  std::size_t start = 0;
  // The "<=" lets the text after the last "&" be read as a pair too.
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    const auto eq = pair.find('=');
    if (!pair.empty())
      form[PercentDecode(pair.substr(0, eq))] =
          eq == std::string::npos ? "" : PercentDecode(pair.substr(eq + 1));
    start = end + 1;
  }
  return form;
}

}  // namespace

struct FakeGoogleTokenEndpoint::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mu;
  std::vector<Exchange> exchanges;
};

FakeGoogleTokenEndpoint::FakeGoogleTokenEndpoint() : impl_(std::make_unique<Impl>()) {
  Keys();  // made before the first request, not inside one
  // One request per connection: a client that keeps its connection open cannot hold up the stop.
  impl_->server.set_keep_alive_max_count(1);
  // The checks run in order but refuse keeps only the first reason, so the refusal names the
  // earliest fault; every request is recorded, accepted or not.
  impl_->server.Post("/token", [this](const httplib::Request& req, httplib::Response& res) {
    Exchange ex;
    ex.method = req.method;
    ex.contentType = req.get_header_value("Content-Type");
    ex.body = req.body;
    auto refuse = [&](std::string why) {
      if (ex.refusal.empty()) ex.refusal = std::move(why);
    };
    if (ex.contentType != "application/x-www-form-urlencoded") refuse("wrong content type");
    auto form = ParseForm(req.body);
    if (form["grant_type"] != "urn:ietf:params:oauth:grant-type:jwt-bearer") refuse("wrong grant_type");
    ex.assertion = form["assertion"];
    const auto dot1 = ex.assertion.find('.');
    const auto dot2 = dot1 == std::string::npos ? dot1 : ex.assertion.find('.', dot1 + 1);
    // A JWT needs two dots, which split it into header, claims and signature.
    if (dot2 == std::string::npos) {
      refuse("the assertion is not a JWT");
    } else {
      // Parsing without exceptions turns an undecodable part into a discarded value, which equals
      // no expected header and is no object, so it ends in a refusal rather than a throw.
      ex.header = nlohmann::json::parse(Base64URLDecode(ex.assertion.substr(0, dot1)), nullptr, false);
      ex.claims = nlohmann::json::parse(Base64URLDecode(ex.assertion.substr(dot1 + 1, dot2 - dot1 - 1)),
                                        nullptr, false);
      nlohmann::json header = {{"alg", "RS256"}, {"typ", "JWT"}};
      if (!expected.keyID.empty()) header["kid"] = expected.keyID;
      if (ex.header != header) refuse("wrong header");
      // The signature is checked over the header and claims text exactly as sent, up to the second
      // dot.
      if (!VerifiedByGoodKey(ex.assertion.substr(0, dot2), Base64URLDecode(ex.assertion.substr(dot2 + 1)))) {
        refuse("Invalid JWT Signature.");
      }
      const nlohmann::json& c = ex.claims;
      // Only integer claims count; an iat sent as a float or a string gives nullopt and is
      // refused.
      auto whole = [&c](const char* name) -> std::optional<long long> {
        if (!c.is_object() || !c.contains(name) || !c.at(name).is_number_integer()) return std::nullopt;
        return c.at(name).get<long long>();
      };
      const auto iat = whole("iat"), exp = whole("exp");
      const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
      // Example: iat 1700000000 with exp 1700003600 passes the lifetime check; exp one second
      // later is refused, as is an iat more than 60 seconds from this machine's clock.
      if (!c.is_object()) {
        refuse("the claims are not an object");
      } else if (c.value("iss", "") != expected.clientEmail) {
        refuse("wrong iss");
      } else if (c.value("aud", "") != TokenURI()) {
        refuse("wrong aud");
      } else if (c.value("scope", "") != "openid email profile") {
        refuse("wrong scope");
      } else if (!iat || !exp || *exp - *iat != 3600) {
        refuse("exp is not iat + 3600");
      } else if (std::abs(*iat - now) > 60) {
        refuse("iat is not now");
      } else if (c.contains("sub")) {
        refuse("unexpected sub");
      }
    }
    if (ex.refusal.empty()) {
      res.set_content(
          nlohmann::json({{"access_token", accessToken}, {"token_type", "Bearer"}, {"expires_in", expiresIn}})
              .dump(),
          "application/json");
    } else {
      // A refusal answers 400 with error invalid_grant and the reason as error_description.
      res.status = 400;
      res.set_content(nlohmann::json({{"error", "invalid_grant"}, {"error_description", ex.refusal}}).dump(),
                      "application/json");
    }
    // The exchange is added after its answer is built, under the mutex that Exchanges() also
    // takes.
    std::lock_guard lock(impl_->mu);
    impl_->exchanges.push_back(std::move(ex));
  });
  // Port 0 lets the system choose; a result of zero or less means binding failed.
  impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("the fake token endpoint cannot listen on 127.0.0.1");
  // Waiting for is_running means a request sent right after construction finds the server
  // listening.
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Stop comes before join because listen_after_bind returns only once the server is stopped.
FakeGoogleTokenEndpoint::~FakeGoogleTokenEndpoint() {
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string FakeGoogleTokenEndpoint::TokenURI() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + "/token";
}

std::vector<FakeGoogleTokenEndpoint::Exchange> FakeGoogleTokenEndpoint::Exchanges() const {
  std::lock_guard lock(impl_->mu);
  return impl_->exchanges;
}

// Gives a service-account key file, indented JSON, whose key ID and client e-mail are the expected
// ones, so an exchange made with it passes those checks.
std::string FakeGoogleTokenEndpoint::KeyFile(const std::string& pem, const std::string* tokenURI) const {
  nlohmann::json key = {{"type", "service_account"},
                        {"project_id", "quorva-tests"},
                        {"private_key_id", expected.keyID},
                        {"private_key", pem},
                        {"client_email", expected.clientEmail},
                        {"client_id", "1234567890"},
                        {"token_uri", tokenURI ? *tokenURI : TokenURI()}};
  return key.dump(2);
}

}  // namespace quorva::testing
