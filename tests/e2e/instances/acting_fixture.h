#pragma once
// The instance "vm" that the commands acting on one instance read first, and the requests they send.

#include <string>
#include <vector>

#include "e2e/instances/instances_fixture.h"

namespace instances_e2e {

inline const std::string kVM = kVMs + "/vm";

class Acting : public Instances {
 protected:
  void SetUp() override {
    Instances::SetUp();
    fake.On("GET", kVM, {200, R"({"vvmInstanceID":"id-vm","serverName":"vm"})"});
  }
  // `compute instances` with the words given.
  quorva::testing::RunResult Instance(std::vector<std::string> words, const std::string& input = "") const {
    words.insert(words.begin(), {"compute", "instances"});
    return sb.Run(words, input);
  }
  // The requests, as "METHOD target", in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& r : fake.Requests()) out.push_back(r.method + " " + r.target);
    return out;
  }
  // The requests other than reads, as "METHOD target", in order.
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (const auto& r : fake.Requests())
      if (r.method != "GET") out.push_back(r.method + " " + r.target);
    return out;
  }
  // The body of the last request other than a read.
  std::string ChangeBody() const {
    std::string body;
    for (const auto& r : fake.Requests())
      if (r.method != "GET") body = r.body;
    return body;
  }
};

}  // namespace instances_e2e
