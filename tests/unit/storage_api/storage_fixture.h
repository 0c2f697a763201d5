#pragma once
// The storage tags' tests: the shared API fixture, tables and payload helpers.

#include "api_payloads.h"
#include "api_tables.h"

namespace storage_api_test {

using quorva::testing::ApiTest;
using quorva::testing::AsResult;
using quorva::testing::CannedAnswer;
using quorva::testing::ContractStopPattern;
using quorva::testing::DefaultCase;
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
using quorva::testing::PayloadCase;
using quorva::testing::Read;
using quorva::testing::RunDefaultErrors;
using quorva::testing::RunDefaultSuccesses;
using quorva::testing::RunOperations;
using quorva::testing::RunPayloads;
using quorva::testing::RunStatuses;
using quorva::testing::StatusCase;
using quorva::testing::TextOf;
using quorva::testing::Written;
using quorva::testing::WrongResultTransport;

}  // namespace storage_api_test
