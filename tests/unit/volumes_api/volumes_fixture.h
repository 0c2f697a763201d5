#pragma once
// The volume tag's tests reuse the API fixture and payload helpers of the cloud-instance tests and
// the shared table runners, and add what its two-slot operations need.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/quorva_volumes/quorva_volumes_client.h"
#include "api_operations.h"
#include "quorva/client/vantor_iaas_client.h"
#include "api_fixture.h"
#include "payload_checks.h"

namespace volumes_api_test {

using quorva::testing::ApiTest;
using quorva::testing::Failure;
using quorva::testing::Failures;
using quorva::testing::GenericError;
using quorva::testing::IsA;
using quorva::testing::Read;
using quorva::testing::TextOf;
using quorva::testing::Written;
using quorva::testing::CannedAnswer;
using quorva::testing::kErrorBody;
using quorva::testing::kErrorText;
using quorva::testing::OpCase;
using quorva::testing::RunOperations;
using quorva::testing::RunStatuses;
using quorva::testing::StatusCase;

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
