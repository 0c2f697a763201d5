#pragma once
// The volume tag's tests reuse the API fixture and payload helpers of the cloud-instance tests and
// add what its two-slot operations need.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/quorva_volumes/quorva_volumes_client.h"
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
std::expected<std::string, Failure> SlotText(const std::expected<S, Failure>& res, std::shared_ptr<A> S::*first,
                                             std::shared_ptr<B> S::*second) {
  if (!res) return std::unexpected(res.error());
  const auto& a = (*res).*first;
  const auto& b = (*res).*second;
  EXPECT_NE(a == nullptr, b == nullptr) << "exactly one success slot is set";
  return a ? a->Error() : b->Error();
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

}  // namespace volumes_api_test
