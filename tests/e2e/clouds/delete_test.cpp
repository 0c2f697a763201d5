// `compute clouds delete`: only the configured cloud instance, after confirmation, then the choice
// of the next one.

#include "clouds_fixture.h"
#include "data.h"

namespace clouds_e2e {
namespace {

using ::testing::HasSubstr;

// The prompt goes to stderr as a warning, names the configured ID, and shows 0 (no) as the
// default.
const std::string kPrompt =
    "[warning] WARNING: deletion of cloud instance \"ci-1\", are you sure ? (1=yes/[0=no])\n";

// Deletion succeeds, and the tenant read that follows returns only ci-2, so a confirmed delete has
// exactly one cloud instance to move the configuration to.
class Delete : public CloudsCmd {
 protected:
  void SetUp() override {
    CloudsCmd::SetUp();
    // A 200 with an empty body is enough for the delete to count as done.
    fake.On("DELETE", kCloudPath, {200, ""});
    // After the deletion the account holds ci-2 alone.
    fake.On("GET", kTenantPath, {200, R"({"cloudInstances":[{"cloudInstanceID":"ci-2","name":"two"}]})"});
  }
  // Returns the cloudid value from the config's core section, or an empty string when it is
  // absent.
  std::string ConfiguredCloud() const { return Config()["core"].value("cloudid", ""); }
};

// With quiet, no prompt is written and the configuration keeps the deleted ID; the output tells
// the user to authenticate again.
TEST_F(Delete, QuietDeletesWithoutAskingAndKeepsTheConfiguration) {
  for (const std::vector<std::string>& flags : {std::vector<std::string>{"--quiet"}, {"-q"}}) {
    std::vector<std::string> args = {"delete", "ci-1"};
    args.insert(args.end(), flags.begin(), flags.end());
    RunResult r = Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "deleted cloud instance ID ci-1\nyou will need to auth with a new cloud instance\n");
  }
  // Two runs produced two requests in total, the last one a DELETE. So a quiet delete sends only
  // the DELETE and never reads the tenant to choose another cloud instance.
  ASSERT_EQ(fake.Requests().size(), 2u);
  EXPECT_EQ(fake.LastRequest().method, "DELETE");
  EXPECT_EQ(fake.LastRequest().path, kCloudPath);
  EXPECT_EQ(ConfiguredCloud(), "ci-1");
}

// After confirmation the tenant is read and its only remaining instance, ci-2, is written into the
// configuration.
TEST_F(Delete, ConfirmedDeletionChoosesTheNextCloud) {
  // --quiet=false means not quiet: the question is asked.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"delete", "ci-1"}, {"delete", "ci-1", "--quiet=false"}}) {
    // The config is restored on each pass because the previous pass switched it to ci-2.
    WriteConfig({{"tenantID", "acc-1"}, {"cloudID", "ci-1"}});
    // "y" confirms here, and "1" confirms in the failure test below.
    RunResult r = Run(args, "y\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kPrompt);
    EXPECT_EQ(r.out, "deleted cloud instance ID ci-1\n");
    EXPECT_EQ(ConfiguredCloud(), "ci-2");
  }
}

TEST_F(Delete, NoConfirmationNoDeletion) {
  // None of these answers confirms: "n", "0", empty input, and also "yes". Each one skips the
  // deletion and still exits 0.
  for (const char* answer : {"n\n", "0\n", "", "yes\n"}) {
    RunResult r = Run({"delete", "ci-1"}, answer);
    EXPECT_EQ(r.status, 0) << answer;
    EXPECT_EQ(r.err, kPrompt) << answer;
    EXPECT_EQ(r.out, "Skipped deleting Cloud Instance ID ci-1; no confirmation provided.\n") << answer;
  }
  // Four refusals, no request: the DELETE is only sent after confirmation.
  EXPECT_TRUE(fake.Requests().empty());
  EXPECT_EQ(ConfiguredCloud(), "ci-1");
}

// The ID argument must equal the configured cloud instance. Each check in this test rejects the
// run before any request.
TEST_F(Delete, OnlyTheConfiguredCloudCanBeDeleted) {
  RunResult r = Run({"delete", "ci-2", "-q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] Authenticated Cloud Instance (ci-1) different from one specified (ci-2)\n");

  WriteConfig({{"tenantID", "acc-1"}});
  r = Run({"delete", "ci-1", "-q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, ::testing::StartsWith("[error] Error: \"CloudID\" is not set in configuration.\n"));

  // With no tenant ID, the error asks the user to log in again.
  WriteConfig({{"cloudID", "ci-1"}});
  r = Run({"delete", "ci-1", "-q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] Unable to determine Tenant ID, plesae run `quorva auth login`\n");
  EXPECT_TRUE(fake.Requests().empty());
}

// A failed DELETE prints only the service's description.
TEST_F(Delete, ServiceAndSelectionFailures) {
  fake.On("DELETE", kCloudPath, {410, R"({"description":"cloud instance has running VMs"})"});
  RunResult r = Run({"delete", "ci-1", "-q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] cloud instance has running VMs\n");

  // Deleted, but the account has no cloud instance left: the selection fails (and says so twice).
  fake.On("DELETE", kCloudPath, {200, "{}"});
  // An empty instance list leaves nothing to select after a successful delete.
  fake.On("GET", kTenantPath, {200, R"({"cloudInstances":[]})"});
  // "1" confirms. stdout still reports the deletion before the selection fails with exit 1.
  r = Run({"delete", "ci-1"}, "1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "deleted cloud instance ID ci-1\n");
  const std::string none = "[error] Your account acc-1 does not have access to any cloud instances.\n";
  EXPECT_EQ(r.err, kPrompt + none + none);
}

}  // namespace
}  // namespace clouds_e2e
