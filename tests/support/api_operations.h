#pragma once
// Table runners for the generated API clients: each operation called once against the fake
// service, checking the request that went out, and error statuses checked against the failure
// they must give. Shared by the API test folders.

#include <gtest/gtest.h>

#include <expected>
#include <functional>
#include <string>
#include <vector>

#include "client/vantor_iaas_api_client.h"
#include "fake_service.h"
#include "platform/openapi/error.h"
#include "platform/openapi/runtime.h"
#include "quorva/client/vantor_iaas_client.h"

namespace quorva::testing {

// One operation of a table: the call, what the fake must receive and the success text it must give.
struct OpCase {
  using Call = std::function<std::expected<std::string, platform::openapi::Error>(
      ::client::VantorIaasAPI&, const platform::openapi::AuthInfoWriter&)>;
  std::string id;
  std::string method, path, query;  // what the fake receives
  std::string sentBody;             // the request body, "" for none
  CannedAnswer answer;
  Call call;
  std::string want;  // the success result's text
};

// Runs each case against the fake alone and checks the request that went out and the text. The
// calls send the bearer token "tok-123".
inline void RunOperations(FakeService& fake, ::client::VantorIaasAPI& api,
                          const platform::openapi::AuthInfoWriter& bearer, const std::vector<OpCase>& cases) {
  for (const OpCase& c : cases) {
    SCOPED_TRACE(c.id);
    fake.Clear();
    fake.On(c.method, c.path, c.answer);
    auto text = c.call(api, bearer);
    ASSERT_TRUE(text) << text.error().Text();
    EXPECT_EQ(*text, c.want);

    ASSERT_EQ(fake.Requests().size(), 1u);
    auto req = fake.LastRequest();
    EXPECT_EQ(req.method, c.method);
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.query, c.query);
    ASSERT_TRUE(req.Header("Authorization"));
    EXPECT_EQ(*req.Header("Authorization"), "Bearer tok-123");
    ASSERT_TRUE(req.Header("Accept"));
    EXPECT_EQ(*req.Header("Accept"), "application/json");
    EXPECT_EQ(req.body, c.sentBody);
    if (c.sentBody.empty()) {
      EXPECT_FALSE(req.HasHeader("Content-Type"));
    } else {
      ASSERT_TRUE(req.Header("Content-Type"));
      EXPECT_EQ(*req.Header("Content-Type"), "application/json");
    }
  }
}

// One error answer of a table: the status the fake gives and what the call must fail with.
struct StatusCase {
  const char* what;
  std::string method, path;
  int status;
  std::function<std::expected<std::string, platform::openapi::Error>()> call;
  std::function<bool(const platform::openapi::Error&)> typed;  // null: the generic API error is expected
  std::string want;                                            // the failure's text
};

// The error body every status case is answered with, and how a typed result shows it.
inline const std::string kErrorBody = R"({"description":"a<b","code":7})";
inline const std::string kErrorText = R"({"code":7,"description":"a\u003cb"})";

// The text of a typed error result answered with kErrorBody: the method and path pattern, the
// status, the result type's name with a small first letter, then the payload.
inline std::string TypedError(const std::string& method, const std::string& pattern, int code,
                              const std::string& name) {
  return "[" + method + " " + pattern + "][" + std::to_string(code) + "] " + name + " " + kErrorText;
}

inline void RunStatuses(FakeService& fake, const std::vector<StatusCase>& cases) {
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.what);
    fake.On(c.method, c.path, {c.status, kErrorBody});
    auto res = c.call();
    ASSERT_FALSE(res);
    EXPECT_EQ(res.error().Text(), c.want);
    if (c.typed) {
      EXPECT_TRUE(c.typed(res.error()));
      ASSERT_TRUE(quorva::client::ErrorPayload(res.error()));
      EXPECT_EQ(quorva::client::ErrorPayload(res.error())->Description, "a<b");
    } else {
      const auto* generic = res.error().As<platform::openapi::APIError>();
      ASSERT_TRUE(generic);
      EXPECT_EQ(generic->Code, c.status);
    }
  }
}

}  // namespace quorva::testing
