#pragma once
// Tables of payload outcomes: what Validate reports of a record and how it is written.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "payload_checks.h"

namespace quorva::testing {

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

// One row of a payload table: the outcome got, and the failure text and JSON form expected.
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

}  // namespace quorva::testing
