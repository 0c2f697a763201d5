// The runtime's request building and texts, without a network: a capturing round-tripper.

#include "platform/openapi/runtime.h"

#include <gtest/gtest.h>

#include "client/iaas_service_broker/iaas_service_broker_client.h"
#include "platform/openapi/contract.h"
#include "quorva/client/vantor_iaas_client.h"

namespace {

using platform::openapi::Runtime;

class Capture final : public platform::http::RoundTripper {
 public:
  platform::http::Result RoundTrip(platform::http::Request& r) override {
    seen.push_back(r);
    platform::http::Response out;
    out.status = 200;
    out.body = R"({"status":"ok"})";
    return out;
  }
  std::vector<platform::http::Request> seen;
};

TEST(Scheme, PlainHttpOnlyForLocalHostsWithAPort) {
  using quorva::client::SchemesFor;
  struct Case {
    std::string host, scheme;
  };
  for (const auto& c : std::vector<Case>{{"localhost:8080", "http"},
                                         {"127.0.0.1:9000", "http"},
                                         {"localhost", "https"},
                                         {"LOCALHOST:8080", "https"},
                                         {"127.0.0.1", "https"},
                                         {"api.example.com", "https"},
                                         {"localhost.evil:80", "https"},
                                         {"127.0.0.10:80", "https"}}) {
    // An ASSERT inside the loop ends the whole test, so [0] below is never read from an empty
    // list.
    ASSERT_EQ(SchemesFor(c.host).size(), 1u);
    EXPECT_EQ(SchemesFor(c.host)[0], c.scheme) << c.host;
  }
  // The client is never used to send anything here, because PickScheme only compares the runtime's
  // schemes with the operation's.
  auto http = std::make_shared<platform::http::Client>(std::make_shared<Capture>(), std::chrono::seconds(1));
  // The runtime lists both schemes and the operation offers only "http", yet "https" is chosen, so
  // what the runtime holds decides.
  EXPECT_EQ(Runtime("h", "/", {"http", "https"}, http).PickScheme({"http"}), "https");
  // The runtime holds only "http", and that wins over the operation's "https".
  EXPECT_EQ(Runtime("h", "/", {"http"}, http).PickScheme({"https"}), "http");
  // With no runtime schemes, the choice comes from the operation's list: "ws" is passed over for
  // "https".
  EXPECT_EQ(Runtime("h", "/", {}, http).PickScheme({"ws", "https"}), "https");
  // Both lists empty falls back to "http".
  EXPECT_EQ(Runtime("h", "/", {}, http).PickScheme({}), "http");
}

// An empty version reads as "unknown-version", and any other version string is kept whole after
// "quorva/", semicolons included.
TEST(UserAgent, ReplacesWhateverTheRequestHad) {
  EXPECT_EQ(quorva::client::UserAgentFor(""), "quorva/unknown-version");
  EXPECT_EQ(quorva::client::UserAgentFor("v1.112.0+181;windows;amd64"), "quorva/v1.112.0+181;windows;amd64");
  auto capture = std::make_shared<Capture>();
  quorva::client::quorvaTransport t(capture, "quorva/x");
  platform::http::Request r;
  // The header is added in lower case and read below as "User-Agent", so header names match
  // without regard to case.
  r.headers.Add("user-agent", "other/1");
  ASSERT_TRUE(t.RoundTrip(r));
  // A single value means the old "other/1" was removed rather than kept beside the new one.
  EXPECT_EQ(capture->seen[0].headers.Values("User-Agent"), std::vector<std::string>{"quorva/x"});
}

TEST(Request, PathsQueriesAndHeaders) {
  // A path parameter is percent-encoded, space and "/" included, and its braces are encoded too,
  // so a substituted "{x}" is never expanded a second time. A base path with or without a trailing
  // "/" joins with one "/". The characters "$&+:=@" and a doubled "/" in the template pass through
  // unchanged.
  EXPECT_EQ(platform::openapi::BuildPath("/", "/a/{x}/b", {{"x", "1 2/3"}}), "/a/1%202%2F3/b");
  EXPECT_EQ(platform::openapi::BuildPath("/v2/", "/a/{x}", {{"x", "{x}"}}), "/v2/a/%7Bx%7D");
  EXPECT_EQ(platform::openapi::BuildPath("/v2", "/a//{x}/", {{"x", "$&+:=@"}}), "/v2/a//$&+:=@/");
  // Keys come out sorted, with "a" before "b". A blank is written as "+", while "+", "=" and "&"
  // inside a value are percent-encoded.
  EXPECT_EQ(platform::openapi::EncodeQuery({{"b", {"x y"}}, {"a", {"1+1=2&c"}}}), "a=1%2B1%3D2%26c&b=x+y");

  // One request takes every case, and each accepted value overwrites X-A.
  platform::openapi::ClientRequest req;
  struct Case {
    std::string value;
    const char* error;  // nullptr: taken
  } cases[] = {
      {"line\r\nInjected: 1", "header parameter X-A cannot hold a line break"},
      {"only\rreturn", "header parameter X-A cannot hold a line break"},
      {std::string("Bearer at\0tail", 14), "header parameter X-A cannot hold a control character"},
      {"bell\a", "header parameter X-A cannot hold a control character"},
      {"del\x7f", "header parameter X-A cannot hold a control character"},
      {"tab\tand UTF-8 \xc3\xa9", nullptr},
  };
  // CR and LF each give the line-break text. NUL, BEL and DEL give the control-character text. The
  // NUL case is built with an explicit length of 14 so the bytes after the NUL stay in the value.
  // Tab and UTF-8 bytes are accepted.
  for (const auto& c : cases) {
    auto set = req.SetHeaderParam("X-A", c.value);
    if (!c.error) {
      EXPECT_TRUE(set) << c.value;
      EXPECT_EQ(req.Headers().Get("X-A"), c.value);
    } else {
      ASSERT_FALSE(set) << c.value;
      EXPECT_EQ(set.error().Text(), c.error);
    }
  }
  // An empty value is still written: the header is present and empty.
  ASSERT_TRUE(platform::openapi::WriteHeader(req, "X-Empty", std::string()));
  EXPECT_EQ(req.Headers().Get("X-Empty"), "");
}

// Health is called without an authoriser and sends no Authorization header. Version is given a
// bearer token and sends it. The URL is built from the https scheme, the host, the empty base path
// and the operation's path.
TEST(Request, TheAuthoriserRunsOnlyWhereTheMethodTakesOne) {
  auto capture = std::make_shared<Capture>();
  auto http = std::make_shared<platform::http::Client>(capture, std::chrono::seconds(1));
  auto api =
      client::New(std::make_shared<Runtime>("api.example.com", "", std::vector<std::string>{"https"}, http));
  ASSERT_TRUE(api->IaasServiceBroker->ServiceBrokerHealth());
  ASSERT_TRUE(
      api->IaasServiceBroker->ServiceBrokerVersion(std::nullopt, platform::openapi::BearerToken("abc")));
  ASSERT_EQ(capture->seen.size(), 2u);
  EXPECT_EQ(capture->seen[0].url, "https://api.example.com/broker/v1/health");
  EXPECT_FALSE(capture->seen[0].headers.Get("Authorization"));
  EXPECT_EQ(capture->seen[0].timeout, std::chrono::seconds(1));  // the client's bound is the shorter
  EXPECT_EQ(capture->seen[1].headers.Get("Authorization"), "Bearer abc");
  EXPECT_EQ(capture->seen[1].headers.Get("Accept"), "application/json");
}

// The client allows 120 s and the context 5 minutes. The first call, with no timeout of its own,
// still carries 30 s. The second carries the 1 s it set. Both calls pass the same context object
// on unchanged.
TEST(Request, TheRequestTimeOutHoldsBesideAContext) {
  using client::iaas_service_broker::NewServiceBrokerHealthParams;
  auto capture = std::make_shared<Capture>();
  auto http = std::make_shared<platform::http::Client>(capture, std::chrono::seconds(120));
  auto api =
      client::New(std::make_shared<Runtime>("api.example.com", "", std::vector<std::string>{"https"}, http));
  auto context = platform::http::Context::WithTimeout(std::chrono::minutes(5));
  ASSERT_TRUE(
      api->IaasServiceBroker->ServiceBrokerHealth(NewServiceBrokerHealthParams().WithContext(context)));
  ASSERT_TRUE(api->IaasServiceBroker->ServiceBrokerHealth(
      NewServiceBrokerHealthParams().WithTimeout(std::chrono::seconds(1)).WithContext(context)));
  ASSERT_EQ(capture->seen.size(), 2u);
  for (const auto& seen : capture->seen) EXPECT_EQ(seen.context, context);
  EXPECT_EQ(capture->seen[0].timeout, std::chrono::seconds(30));
  EXPECT_EQ(capture->seen[1].timeout, std::chrono::seconds(1));
}

TEST(Texts, GenericApiErrorAndContract) {
  // A null payload prints as "{}" after the status, and 503 counts as a server error.
  platform::openapi::APIError raw("[GET /x] op", nullptr, 503);
  EXPECT_EQ(raw.Error(), "[GET /x] op (status 503): {}");
  EXPECT_TRUE(raw.IsServerError());
  auto bad = std::make_shared<client::iaas_service_broker::ServiceBrokerVersionBadRequest>();
  // A typed error with no payload prints "null" after the template path and status.
  EXPECT_EQ(bad->Error(), "[GET /broker/v1/version][400] serviceBrokerVersionBadRequest null");
  EXPECT_EQ(
      platform::openapi::ContractText("serviceBroker.version", *bad),
      "unexpected success response for serviceBroker.version: API contract not enforced by server. Client "
      "expected to get an error, but got: *client::iaas_service_broker::ServiceBrokerVersionBadRequest");
}

TEST(Texts, ContractStopGoesThroughTheHandler) {
  // EXPECT_EXIT runs the block in a child process. The handler prints the contract text and leaves
  // through std::_Exit with status 3, which skips exit handlers and destructors in the child. The
  // matcher then checks that the text began with the contract message.
  EXPECT_EXIT(
      {
        platform::openapi::SetContractStopHandler([](const std::string& text) {
          std::fprintf(stderr, "stopped: %s\n", text.c_str());
          std::_Exit(3);
        });
        client::iaas_service_broker::ServiceBrokerHealthBadRequest got;
        platform::openapi::ContractStop("serviceBroker.health", got);
      },
      ::testing::ExitedWithCode(3), "stopped: unexpected success response for serviceBroker.health");
}

}  // namespace
