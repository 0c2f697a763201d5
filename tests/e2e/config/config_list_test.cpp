// `config list` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "signed_in.h"

namespace {

using quorva::testing::CannedAnswer;
using quorva::testing::RunResult;
using ::testing::HasSubstr;

// Sign-in, the fake service, WriteConfig and Config all come from SignedIn.
class ConfigList : public quorva::testing::SignedIn {};

// The cloud name holds a comma, quotes and a colon, and the region holds a colon. This exposes
// each format's quoting: single quotes in the default output, escapes in JSON, doubled quotes in
// CSV, and padded columns in the table.
TEST_F(ConfigList, EveryFormatWithNamesThatNeedQuoting) {
  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "c-1"}});
  fake.On("GET", "/quorva/v1/cloud-instances/c-1",
          {200, R"({"cloudInstanceID":"c-1","name":"dev, \"blue\": one","region":"us:east"})"});
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"config", "list"},
       "accountID: t-1\ncloudID: c-1\ncloudName: 'dev, \"blue\": one'\nregion: us:east\n"},
      {{"config", "list", "--format", "json"},
       "{\n  \"accountID\": \"t-1\",\n  \"cloudID\": \"c-1\",\n  \"cloudName\": \"dev, \\\"blue\\\": one\",\n"
       "  \"region\": \"us:east\"\n}\n"},
      {{"config", "list", "-F", "csv"},
       "account_id,cloud_id,cloud_name,region\nt-1,c-1,\"dev, \"\"blue\"\": one\",us:east\n"},
      {{"config", "list", "-F", "table"},
       "AccountID  CloudID  CloudName         Region   \n"
       "t-1        c-1      dev, \"blue\": one  us:east  \n"},
  };
  // Each format must make exactly one describe request carrying the signed-in bearer token. After
  // Clear the route is registered again before the next format runs.
  for (const Case& c : cases) {
    RunResult r = sb.Run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.args.back();
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().target, "/quorva/v1/cloud-instances/c-1");
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
    fake.Clear();
    fake.On("GET", "/quorva/v1/cloud-instances/c-1",
            {200, R"({"cloudInstanceID":"c-1","name":"dev, \"blue\": one","region":"us:east"})"});
  }
}

// For 404 and 500 alike the command still succeeds with empty name and region. The service's
// description appears only as a debug line, never as an error.
TEST_F(ConfigList, ACloudThatCannotBeDescribedLeavesNameAndRegionEmpty) {
  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "c-1"}});
  const std::string empty = "accountID: t-1\ncloudID: c-1\ncloudName: \"\"\nregion: \"\"\n";
  for (int status : {404, 500}) {
    fake.On("GET", "/quorva/v1/cloud-instances/c-1", {status, R"({"description":"cloud is gone"})"});
    RunResult r = sb.Run({"config", "list", "-V", "debug"});
    EXPECT_EQ(r.status, 0) << status;
    EXPECT_EQ(r.out, empty);
    EXPECT_THAT(r.err, HasSubstr("[debug] Error while retrieving valid cloud name:\n cloud is gone\n"));
    EXPECT_THAT(r.err, Not(HasSubstr("[error]")));
  }
  // Without a sign-in nothing is asked of the service.
  fake.Clear();
  SignOut();
  // Without a sign-in the output comes from the stored config alone.
  RunResult r = sb.Run({"config", "list"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, empty);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(fake.Requests().empty());
}

// No cloud ID is stored, so the CSV row ends with three empty fields.
TEST_F(ConfigList, OnlyTheAccountSet) {
  WriteConfig({{"tenantID", "t-1"}});
  RunResult r = sb.Run({"config", "list", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "account_id,cloud_id,cloud_name,region\nt-1,,,\n");
  EXPECT_TRUE(fake.Requests().empty());  // an empty ID is never sent
}

// Covers three failures: a missing config stops the command before any request, an unknown -F
// value fails with nothing on stdout, and an extra argument is refused by the argument check.
TEST_F(ConfigList, Failures) {
  RunResult r = sb.Run({"config", "list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(
      r.err,
      "[error] Error while retrieving valid Config:\n Config information are missing: try to set Config "
      "information by performing authentication steps.\n");

  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "c-1"}});
  fake.On("GET", "/quorva/v1/cloud-instances/c-1", {200, R"({"name":"one"})"});
  r = sb.Run({"config", "list", "-F", "xml"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] Unable to list config: unsupported format=xml\n");

  r = sb.Run({"config", "list", "extra"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err,
              ::testing::StartsWith("Error: provided too many arguments.  You must provide exactly 0\n"));
}

}  // namespace
