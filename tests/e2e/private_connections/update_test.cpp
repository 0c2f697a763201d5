// `private-connections update` through the binary: the flag problems, reported together before
// anything is looked up or sent, and the body that goes out for each flag combination.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/private_connections/connections.h"

namespace {

using quorva::testing::kConnectionsPath;
using quorva::testing::kEnabled;
using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The allowed values are matched by case, so bps_1g is rejected; the list is compared as the
// program prints it.
const std::string kBandwidths = "[BPS_100M BPS_200M BPS_300M BPS_400M BPS_500M BPS_1G]";
// The default-format output of the kEnabled answer that every successful PUT returns.
const std::string kShown =
    "id: pc-1\nname: east link\ntenant_id: t-1\nregion: us-east1\nenabled: true\nbandwidth: BPS_1G\n"
    "primary_state: ACTIVE\nsecondary_state: PENDING_PARTNER\n";

class Update : public quorva::testing::Connections {};

// Errors are listed in a fixed order (bandwidth, then enable with disable, then disable with
// bandwidth), under a singular or plural heading and followed by a blank line. -ed combines both
// short flags.
TEST_F(Update, FlagProblemsAreReportedTogetherAndNothingIsSent) {
  struct Case {
    std::vector<std::string> flags;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"--bandwidth", "bps_1g"},
       "[error] Validation error found:\n- expected bandwidth to be one of " + kBandwidths +
           ", but got bps_1g\n\n"},
      {{"--enable", "--disable", "--bandwidth", "BPS_9G"},
       "[error] Multiple validation errors found:\n- expected bandwidth to be one of " + kBandwidths +
           ", but got BPS_9G\n- you cannot specify both --enable and --disable\n- you cannot specify "
           "--disable "
           "and a --bandwidth value\n\n"},
      {{"--disable", "-b", "BPS_1G"},
       "[error] Validation error found:\n- you cannot specify --disable and a "
       "--bandwidth value\n\n"},
      {{"-ed", "-n", "x"},
       "[error] Validation error found:\n- you cannot specify both --enable and --disable\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags.back());
    std::vector<std::string> args = {"private-connections", "update", "pc-1"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  // Checked before the cloud instance and the token are looked up.
  WriteConfig({});
  SignOut();
  // Validation comes first, so the status is 1 rather than the 2 that missing credentials give,
  // and nothing is sent.
  RunResult r = sb.Run({"private-connections", "update", "pc-1", "-b", "bps_1g"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, StartsWith("[error] Validation error found:\n- expected bandwidth"));
  EXPECT_TRUE(fake.Requests().empty());
}

// The body's keys come in alphabetical order. An empty name or bandwidth is left out, -e=false
// sends no enable key, and the printed result is the PUT answer.
TEST_F(Update, SendsWhatTheFlagsGive) {
  struct Case {
    std::vector<std::string> flags;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--enable", "--bandwidth", "BPS_500M"}, R"({"bandwidth":"BPS_500M","enable":true})"},
      {{}, "{}"},
      {{"--name", ""}, "{}"},
      {{"-b", "", "--disable"}, R"({"disable":true})"},
      {{"-n", "new <name>", "-e=false"}, R"({"name":"new <name>"})"},
      {{"--name=a", "-b", "BPS_100M", "-e"}, R"({"bandwidth":"BPS_100M","enable":true,"name":"a"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    fake.Clear();
    fake.On("PUT", kConnectionsPath + "/pc-1", {200, kEnabled});
    std::vector<std::string> args = {"private-connections", "update", "pc-1"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kShown);
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().method, "PUT");
    EXPECT_EQ(fake.LastRequest().target, kConnectionsPath + "/pc-1");
    // The sent body ends with a newline after the JSON.
    EXPECT_EQ(fake.LastRequest().body, c.body + "\n");
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }
}

TEST_F(Update, FailuresAndArguments) {
  fake.On("PUT", kConnectionsPath + "/my%20link%2F2",
          {409, R"({"description":"update already in progress"})"});
  // The name is percent-encoded as in describe, and a 409 shows its description.
  RunResult busy = sb.Run({"private-connections", "update", "my link/2", "-e"});
  EXPECT_EQ(busy.status, 1);
  EXPECT_EQ(busy.out, "");
  EXPECT_EQ(busy.err, "[error] update already in progress\n");

  fake.On("PUT", kConnectionsPath + "/pc-1", {200, kEnabled});
  RunResult json = sb.Run({"private-connections", "update", "pc-1", "-F", "json"});
  EXPECT_EQ(json.status, 0);
  EXPECT_THAT(json.out, StartsWith("{\n  \"id\": \"pc-1\",\n"));

  fake.Clear();
  RunResult dots = sb.Run({"private-connections", "update", "..", "-e"});
  EXPECT_EQ(dots.status, 1);
  EXPECT_EQ(dots.err,
            "[error] path parameter private_connection_name_or_id cannot be \"..\": it must name one "
            "resource\n");
  RunResult none = sb.Run({"private-connections", "update", "-e"});
  EXPECT_EQ(none.status, 1);
  // This message names the argument name_or_id, unlike describe's private_connection_name_or_id.
  EXPECT_THAT(none.err, StartsWith("Error: required argument not set:\n- name_or_id\n"));
  RunResult unknown = sb.Run({"private-connections", "update", "pc-1", "--bogus"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_THAT(unknown.err, HasSubstr("unknown flag: --bogus"));
  // None of the runs since the clear sent a request: argument and flag errors stop before the
  // service is contacted.
  EXPECT_TRUE(fake.Requests().empty());

  SignOut();
  // Missing credentials end with status 2, and no request is sent.
  RunResult noToken = sb.Run({"private-connections", "update", "pc-1", "-e"});
  EXPECT_EQ(noToken.status, 2);
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
