#pragma once
// A signed-in user with the cloud instance ci-1 configured, and the events the fake service keeps
// in its journal.

#include <string>
#include <vector>

#include "signed_in.h"

namespace events_e2e {

inline const std::string kEvents = "/quorva/v1/cloud-instances/ci-1/events";

// An event as the service sends it: e-1 in full, e-2 without a user and without a time stamp.
inline nlohmann::json EventOne() {
  return nlohmann::json::parse(R"({"eventID":"e-1","action":"create","resource":"vm","level":"info",
    "message":"VM vm-1 created","time":"2024-05-19T19:00:00.25-05:00","timestamp":1716163200250,
    "metadata":{"size":2,"tags":["a"]},"user":{"userID":"u-1","email":"ann@example.com","name":"Ann"}})");
}
inline nlohmann::json EventTwo() {
  return nlohmann::json::parse(R"({"eventID":"e-2","action":"delete","resource":"volume","level":"error",
    "message":"volume v-1 lost","time":"2024-05-20T08:30:00Z"})");
}

class Events : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }

  // The journal's answer to every list request; a null entry is kept as it is.
  void Journal(const std::vector<nlohmann::json>& events) {
    fake.On("GET", kEvents, {200, nlohmann::json({{"events", events}}).dump()});
  }

  quorva::testing::RunResult List(std::vector<std::string> flags) {
    std::vector<std::string> args = {"compute", "events", "list"};
    args.insert(args.end(), flags.begin(), flags.end());
    return sb.Run(args);
  }
};

}  // namespace events_e2e
