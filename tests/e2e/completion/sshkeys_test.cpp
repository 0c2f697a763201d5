// Dynamic completion of SSH-key names against the fake service, through the completion request.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "signed_in.h"

namespace {

using quorva::testing::RunResult;

// Account t-1 is stored, and the fake lists three keys. One of them has no name, and the expected
// answers never include it.
class SSHKeyCompletion : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}});
    fake.On("GET", "/quorva/v1/tenants/t-1/sshkeys",
            {200,
             R"({"sshKeys":[{"name":"k1","sshKey":"ssh-rsa AAA"},{"sshKey":"no name"},{"name":"my key"}]})"});
  }
};

// For each verb exactly one listing request must be made. fake.Clear() between verbs empties the
// recorded requests, so that count of one holds per verb.
TEST_F(SSHKeyCompletion, DescribeDeleteAndUpdateOfferTheAccountsKeyNames) {
  for (const char* verb : {"describe", "delete", "update"}) {
    fake.Clear();
    RunResult r = sb.Run({"__complete", "compute", "sshkeys", verb, ""});
    EXPECT_EQ(r.status, 0) << verb;
    EXPECT_EQ(r.out, "k1\nmy key\n:4\n") << verb;
    EXPECT_EQ(r.err, "") << verb;
    ASSERT_EQ(fake.Requests().size(), 1u) << verb;
    EXPECT_EQ(fake.LastRequest().target, "/quorva/v1/tenants/t-1/sshkeys");
  }
}

// A 500 from the service and a missing sign-in both end with status 0 and only ":4", so the shell
// shows no keys and no file names.
TEST_F(SSHKeyCompletion, FailuresOfferNothingAndNoFileNames) {
  fake.On("GET", "/quorva/v1/tenants/t-1/sshkeys", {500, R"({"description":"key store down"})"});
  EXPECT_EQ(sb.Run({"__complete", "compute", "sshkeys", "describe", ""}).out, ":4\n");
  SignOut();
  RunResult r = sb.Run({"__complete", "compute", "sshkeys", "delete", "k"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, ":4\n");
}

}  // namespace
