#pragma once
// The VM-instance tag's tests use the shared API fixture, tables and payload helpers; this adds the
// path patterns and the parameters records that several tests fill the same way.

#include <string>

#include "api_payloads.h"
#include "api_tables.h"
#include "client/quorva_v_vm_instances/quorvav_vm_instances_client.h"

namespace vm_api_test {

using quorva::testing::ApiTest;
using quorva::testing::CannedAnswer;
using quorva::testing::ContractStopPattern;
using quorva::testing::Failure;
using quorva::testing::Failures;
using quorva::testing::GenericError;
using quorva::testing::IsA;
using quorva::testing::kList;
using quorva::testing::Of;
using quorva::testing::OpCase;
using quorva::testing::PayloadCase;
using quorva::testing::Read;
using quorva::testing::RunOperations;
using quorva::testing::RunPayloads;
using quorva::testing::RunStatuses;
using quorva::testing::StatusCase;
using quorva::testing::TextOf;
using quorva::testing::TypedError;
using quorva::testing::Written;
using quorva::testing::WrongResultTransport;

namespace vm = client::quorva_v_vm_instances;

// Path patterns, as the result texts name them.
inline const std::string kAll = "/quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances";
inline const std::string kOne = kAll + "/{vvm_instance_id}";
inline const std::string kOneV2 =
    "/quorva/v2/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}";

// The paths that the calls below request.
inline const std::string kAllPath = "/quorva/v1/cloud-instances/ci-1/vvm-instances";
inline const std::string kOnePath = kAllPath + "/vm-1";
inline const std::string kOneV2Path = "/quorva/v2/cloud-instances/ci-1/vvm-instances/vm-1";

// A parameters record for cloud instance ci-1 and VM instance vm-1.
template <class P>
P Ids(P p) {
  p.WithCloudInstanceID("ci-1").WithVvmInstanceID("vm-1");
  return p;
}

// A VM instance written with nothing set but its ID and name.
inline const std::string kBareInstance =
    R"({"addresses":null,"creationDate":"0001-01-01T00:00:00.000Z","diskSize":null,"imageID":null,"memory":null,)"
    R"("networkIDs":null,"networks":null,"osType":null,"processors":null,"vvmInstanceID":"vm-2","serverName":"c",)"
    R"("srcs":null,"status":null,"storageType":null,"updatedDate":"0001-01-01T00:00:00.000Z","volumeIDs":null})";

}  // namespace vm_api_test
