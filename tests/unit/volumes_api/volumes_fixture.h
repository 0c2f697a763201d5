#pragma once
// The volume tag's tests use the shared API fixture, tables and payload helpers and add what its
// two-slot operations need.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api_payloads.h"
#include "api_tables.h"
#include "client/quorva_volumes/quorva_volumes_client.h"

namespace volumes_api_test {

using quorva::testing::ApiTest;
using quorva::testing::CannedAnswer;
using quorva::testing::ContractStopPattern;
using quorva::testing::Failure;
using quorva::testing::Failures;
using quorva::testing::GenericError;
using quorva::testing::IsA;
using quorva::testing::kErrorBody;
using quorva::testing::kErrorText;
using quorva::testing::kList;
using quorva::testing::Of;
using quorva::testing::OpCase;
using quorva::testing::Outcome;
using quorva::testing::Read;
using quorva::testing::RunOperations;
using quorva::testing::RunStatuses;
using quorva::testing::StatusCase;
using quorva::testing::TextOf;
using quorva::testing::Written;
using quorva::testing::WrongResultTransport;

namespace vol = client::quorva_volumes;

// The paths the tag's operations are declared under, and those the tests' calls reach.
inline const std::string kVolumes = "/quorva/v1/cloud-instances/{cloud_instance_id}/volumes";
inline const std::string kAttached =
    "/quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}/volumes";
inline const std::string kGroups = "/quorva/v1/cloud-instances/{cloud_instance_id}/volume-groups";
inline const std::string kGroupsPath = "/quorva/v1/cloud-instances/ci-1/volume-groups";
inline const std::string kClones = "/quorva/v2/cloud-instances/{cloud_instance_id}/volumes-clone";
inline const std::string kClonesPath = "/quorva/v2/cloud-instances/ci-1/volumes-clone";

// A date left at its zero value, as the payloads write it.
inline const std::string kZero = "0001-01-01T00:00:00.000Z";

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

}  // namespace volumes_api_test
