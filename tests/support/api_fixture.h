#pragma once
// The generated client over the real transport, talking to the fake service on loopback, with the
// helpers that the tests of the generated operations share.

#include <gtest/gtest.h>

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "fake_service.h"
#include "platform/openapi/error.h"
#include "platform/openapi/runtime.h"
#include "quorva/client/vantor_iaas_client.h"

namespace quorva::testing {

using Failure = platform::openapi::Error;

class ApiTest : public ::testing::Test {
 protected:
  FakeService fake;
  std::shared_ptr<::client::VantorIaasAPI> api =
      quorva::client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua");
  platform::openapi::AuthInfoWriter bearer = platform::openapi::BearerToken("tok-123");
};

// The text of a call's one success result, or the call's failure.
template <class R>
std::expected<std::string, Failure> TextOf(const std::expected<std::shared_ptr<R>, Failure>& res) {
  if (!res) return std::unexpected(res.error());
  return (*res)->Error();
}

// The same for a method with several success slots (OK, Created, Accepted, as far as it has
// them): exactly one of them must be set.
template <class S>
  requires requires(S s) { s.OK; } || requires(S s) { s.Accepted; }
std::expected<std::string, Failure> TextOf(const std::expected<S, Failure>& res) {
  if (!res) return std::unexpected(res.error());
  std::vector<std::string> set;
  auto note = [&](const auto& slot) {
    if (slot) set.push_back(slot->Error());
  };
  if constexpr (requires { res->OK; }) note(res->OK);
  if constexpr (requires { res->Created; }) note(res->Created);
  if constexpr (requires { res->Accepted; }) note(res->Accepted);
  EXPECT_EQ(set.size(), 1u) << "exactly one success slot is set";
  return set.empty() ? std::string() : set.front();
}

// Whether the value behind a failure is a T.
template <class T>
bool IsA(const Failure& f) {
  return f.As<T>() != nullptr;
}

// The text of the generic API error for an undocumented status, its raw response written as {}.
inline std::string GenericError(const std::string& method, const std::string& path, const std::string& id,
                                int code) {
  return "[" + method + " " + path + "] " + id + " (status " + std::to_string(code) + "): {}";
}

}  // namespace quorva::testing
