// Dynamic completion of cloud-instance IDs against the fake service: through the completion
// request and in the real shells.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/completion/shells.h"
#include "signed_in.h"

namespace {

namespace fs = std::filesystem;
using quorva::testing::RunResult;
using quorva::testing::shells::Lines;
using quorva::testing::shells::Offered;

class CloudCompletion : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}});
    fake.On("GET", "/quorva/v1/tenants/t-1",
            {200, R"({"cloudInstances":[{"cloudInstanceID":"c-1","name":"one"},{"cloudInstanceID":"c-2"},)"
                  R"({"name":"no id"},{"cloudInstanceID":"c-3","name":"three"}]})"});
  }
};

TEST_F(CloudCompletion, DescribeAndDeleteOfferTheAccountsCloudInstances) {
  for (const char* verb : {"describe", "delete"}) {
    fake.Clear();
    RunResult r = sb.Run({"__complete", "compute", "clouds", verb, ""});
    EXPECT_EQ(r.status, 0) << verb;
    EXPECT_EQ(r.out, "c-1\tone\nc-2\nc-3\tthree\n:4\n") << verb;
    EXPECT_EQ(r.err, "") << verb;
    ASSERT_EQ(fake.Requests().size(), 1u) << verb;
    EXPECT_EQ(fake.LastRequest().target, "/quorva/v1/tenants/t-1");
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }
}

// The shell gets no control character from the service: an ID that holds one is left out (a tab
// or line break would split the line, an escaped one would insert another text than the ID), and a
// description has its control characters escaped, tabs included.
TEST_F(CloudCompletion, ControlCharactersFromTheServiceAreNeverOffered) {
  fake.On("GET", "/quorva/v1/tenants/t-1",
          {200, R"({"cloudInstances":[{"cloudInstanceID":"c-1","name":"o\tne\u001b[2J\r\nx"},)"
                R"({"cloudInstanceID":"c\t2","name":"two"},{"cloudInstanceID":"c-3\n:0"},)"
                R"({"cloudInstanceID":"c-\u009b4"},{"cloudInstanceID":"c-5"}]})"});
  RunResult r = sb.Run({"__complete", "compute", "clouds", "describe", ""});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "c-1\to\\tne\\x1b[2J\\r\\nx\nc-5\n:4\n");
}

TEST_F(CloudCompletion, FailuresOfferNothingAndNoFileNames) {
  fake.On("GET", "/quorva/v1/tenants/t-1", {500, R"({"description":"tenant store down"})"});
  EXPECT_EQ(sb.Run({"__complete", "compute", "clouds", "describe", ""}).out, ":4\n");
  SignOut();
  RunResult r = sb.Run({"__complete", "compute", "clouds", "delete", "c"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, ":4\n");
}

TEST_F(CloudCompletion, InTheShells) {
  const fs::path bin = sb.root() / "bin";
  fs::create_directories(bin);
  fs::create_symlink(QUORVA_BINARY, bin / "quorva");
  sb.workDir = sb.root() / "work";
  fs::create_directories(sb.workDir);
  sb.WriteFile("work/c-file", "");  // never offered in place of cloud instances
  quorva::testing::shells::PrepareShellEnvironment(sb, bin);

  const Offered all = {"c-1", "c-2", "c-3"};
  EXPECT_EQ(Lines(quorva::testing::shells::Bash(sb, "quorva compute clouds describe ")), all);
  EXPECT_EQ(Lines(quorva::testing::shells::Bash(sb, "quorva compute clouds delete c-", false)), all);
  EXPECT_EQ(Lines(quorva::testing::shells::Zsh(sb, "quorva compute clouds describe c")), all);
  RunResult fish = quorva::testing::shells::Fish(sb, "quorva compute clouds delete ");
  EXPECT_EQ(fish.out, "c-1\tone\nc-2\nc-3\tthree\n") << fish.err;
}

}  // namespace
