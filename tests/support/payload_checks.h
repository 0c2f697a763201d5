#pragma once
// Reading, writing and validating payload records in the tests of their checks.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quorva::testing {

// The record decoded from JSON (the decoding must succeed).
template <class M>
M Read(std::string_view json) {
  M m;
  auto st = m.UnmarshalBinary(json);
  EXPECT_TRUE(st) << json << ": " << (st ? "" : st.error().text);
  return m;
}

// The record's compact JSON.
template <class M>
std::string Written(const M& m) {
  auto out = m.MarshalBinary();
  EXPECT_TRUE(out) << (out ? "" : out.error());
  return out.value_or("");
}

// The text of Validate's failure, or "" when the record is valid.
template <class M>
std::string Failures(const M& m) {
  auto v = m.Validate();
  return v ? "" : v.error().Text();
}

}  // namespace quorva::testing
