#pragma once
// What the API tests share beside the fixture of api_fixture.h and the table runners of
// api_operations.h: the default-answer runners and the contract stop.

#include <gtest/gtest.h>

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api_fixture.h"
#include "api_operations.h"
#include "fake_service.h"
#include "platform/openapi/error.h"
#include "platform/openapi/runtime.h"
#include "quorva/client/vantor_iaas_client.h"

namespace quorva::testing {

// The value behind a failure as a result, when it is a T.
template <class T>
const platform::openapi::Result* AsResult(const Failure& f) {
  return f.As<T>();
}

// One undocumented status of an operation that documents a default answer.
struct DefaultCase {
  const char* what;
  std::string method, path;
  int status;
  std::function<std::expected<std::string, Failure>()> call;
  std::function<const platform::openapi::Result*(const Failure&)> as;  // the default type (errors only)
  std::string text;  // errors: the text before the payload; 2xx: the default result's own text
};

// Outside 2xx the default result is the error itself: it keeps the code and reads the Error body.
inline void RunDefaultErrors(FakeService& fake, const std::vector<DefaultCase>& cases) {
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    fake.On(c.method, c.path, {c.status, R"({"message":"m","code":9})"});
    auto res = c.call();
    ASSERT_FALSE(res);
    const platform::openapi::Result* def = c.as(res.error());
    ASSERT_TRUE(def) << res.error().Text();
    EXPECT_EQ(def->Code(), c.status);
    EXPECT_TRUE(def->IsCode(c.status));
    EXPECT_EQ(def->IsClientError(), c.status / 100 == 4);
    EXPECT_EQ(def->IsServerError(), c.status / 100 == 5);
    EXPECT_EQ(def->IsRedirect(), c.status / 100 == 3);
    EXPECT_FALSE(def->IsSuccess());
    EXPECT_EQ(res.error().Text(), c.text + R"({"code":9,"message":"m"})");
    ASSERT_TRUE(quorva::client::ErrorPayload(res.error()));
    EXPECT_EQ(quorva::client::ErrorPayload(res.error())->Message, "m");
  }
}

// Inside 2xx the default result comes back wrapped in the generic API error, never as a success.
inline void RunDefaultSuccesses(FakeService& fake, const std::vector<DefaultCase>& cases) {
  const std::string lead = "unexpected success response: content available as default response in error";
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    fake.On(c.method, c.path, {c.status, ""});
    auto res = c.call();
    ASSERT_FALSE(res);
    const auto* generic = res.error().As<platform::openapi::APIError>();
    ASSERT_TRUE(generic) << res.error().Text();
    EXPECT_EQ(generic->OperationName, lead);
    EXPECT_EQ(generic->Code, c.status);
    ASSERT_TRUE(generic->Response);
    EXPECT_TRUE(generic->Response->IsSuccess());
    EXPECT_EQ(generic->Response->Error(), c.text);
    EXPECT_EQ(res.error().Text(), lead + " (status " + std::to_string(c.status) + "): '" + c.text + "'");
    // The generic error offers no payload: the success answer explains no failure.
    EXPECT_FALSE(quorva::client::ErrorPayload(res.error()));
  }
}

// A transport that hands every call a fresh R, as if the reader had broken its contract.
template <class R>
class WrongResultTransport final : public platform::openapi::ClientTransport {
 public:
  platform::openapi::ReadOutcome Submit(platform::openapi::ClientOperation&) override {
    return std::make_shared<R>();
  }
};

// The text of the process stop for a success the method does not accept, as a death-test pattern.
inline std::string ContractStopPattern(const std::string& name, const std::string& got) {
  return "unexpected success response for " + name +
         ": API contract not enforced by server. Client expected to get an error, but got: .*" + got;
}

}  // namespace quorva::testing
