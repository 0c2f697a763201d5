#pragma once
// The volume tag's tests reuse the API fixture and payload helpers of the cloud-instance tests and
// add what its two-slot operations need.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/quorva_volumes/quorva_volumes_client.h"
#include "quorva/client/vantor_iaas_client.h"
#include "unit/clouds_api/api_fixture.h"
#include "unit/clouds_api/payload_checks.h"

namespace volumes_api_test {

using clouds_api_test::ApiTest;
using clouds_api_test::Failure;
using clouds_api_test::Failures;
using clouds_api_test::GenericError;
using clouds_api_test::IsA;
using clouds_api_test::Read;
using clouds_api_test::TextOf;
using clouds_api_test::Written;
using quorva::testing::CannedAnswer;

namespace vol = client::quorva_volumes;

// The text of a two-slot call's one success result, or its failure; exactly one slot must be set.
template <class S, class A, class B>
std::expected<std::string, Failure> SlotText(const std::expected<S, Failure>& res,
                                             std::shared_ptr<A> S::*first, std::shared_ptr<B> S::*second) {
  if (!res) return std::unexpected(res.error());
  const auto& a = (*res).*first;
  const auto& b = (*res).*second;
  EXPECT_NE(a == nullptr, b == nullptr) << "exactly one success slot is set";
  return a ? a->Error() : b->Error();
}

// The head of Validate's failure text.
inline const std::string kList = "validation failure list:\n";

// What Validate reports of a record and how the record is written.
struct Outcome {
  std::string failures, written;
};

template <class M>
Outcome Of(const M& m) {
  return {Failures(m), Written(m)};
}

// One operation of a table: the call, what the fake must receive and the success text it must give.
struct OpCase {
  using Call = std::function<std::expected<std::string, Failure>(client::VantorIaasAPI&,
                                                                 const platform::openapi::AuthInfoWriter&)>;
  std::string id;
  std::string method, path, query;  // what the fake receives
  std::string sentBody;             // the request body, "" for none
  CannedAnswer answer;
  Call call;
  std::string want;  // the success result's text
};

// Runs each case against the fake alone and checks the request that went out and the text.
inline void RunOperations(quorva::testing::FakeService& fake, client::VantorIaasAPI& api,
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
  std::function<std::expected<std::string, Failure>()> call;
  std::function<bool(const Failure&)> typed;  // null: the generic API error is expected
  std::string want;                           // the failure's text
};

// The error body every status case is answered with, and how a typed result shows it.
inline const std::string kErrorBody = R"({"description":"a<b","code":7})";
inline const std::string kErrorText = R"({"code":7,"description":"a\u003cb"})";

inline void RunStatuses(quorva::testing::FakeService& fake, const std::vector<StatusCase>& cases) {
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

}  // namespace volumes_api_test
