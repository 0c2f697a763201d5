#pragma once
// Tables of payload outcomes: what Validate reports of a record and how it is written.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

}  // namespace quorva::testing
