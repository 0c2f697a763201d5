#pragma once
// For service tests: the check that the fake service received exactly the expected requests, in
// order, each with the bearer token.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fake_service.h"

namespace quorva::testing {

// A request the fake must receive: method, path with query as sent, and the body as JSON ("" for
// none).
struct Sent {
  std::string method, target, body;
};

inline void ExpectSent(const std::vector<RecordedRequest>& requests, const std::vector<Sent>& sent,
                       const std::string& authorization) {
  ASSERT_EQ(requests.size(), sent.size());
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].method, sent[i].method);
    EXPECT_EQ(requests[i].target, sent[i].target);
    ASSERT_TRUE(requests[i].Header("Authorization"));
    EXPECT_EQ(*requests[i].Header("Authorization"), authorization);
    if (sent[i].body.empty()) {
      EXPECT_EQ(requests[i].body, "");
    } else {
      EXPECT_EQ(nlohmann::json::parse(requests[i].body), nlohmann::json::parse(sent[i].body))
          << requests[i].body;
    }
  }
}

// Puts the requests received and those expected in the order of their targets: for requests made
// side by side, which reach the service in no fixed order.
template <class Expected>
void InTargetOrder(std::vector<RecordedRequest>& requests, std::vector<Expected>& expected) {
  auto byTarget = [](const auto& a, const auto& b) { return a.target < b.target; };
  std::sort(requests.begin(), requests.end(), byTarget);
  std::sort(expected.begin(), expected.end(), byTarget);
}

}  // namespace quorva::testing
