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
using quorva::testing::Read;
using quorva::testing::RunDefaultErrors;
using quorva::testing::RunDefaultSuccesses;
using quorva::testing::RunOperations;
using quorva::testing::RunStatuses;
using quorva::testing::StatusCase;
using quorva::testing::TextOf;
using quorva::testing::WrongResultTransport;
using quorva::testing::Written;

// A table of payload outcomes: what Validate reports and how the record is written.
struct PayloadCase {
  const char* what;
  Outcome got;
  std::string failures, written;
};

inline void RunPayloads(const std::vector<PayloadCase>& cases) {
  for (const PayloadCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got.failures, c.failures);
    EXPECT_EQ(c.got.written, c.written);
  }
}

}  // namespace storage_api_test
