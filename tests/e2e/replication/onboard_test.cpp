// `compute volumes replication onboard` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "e2e/replication/replication_fixture.h"

namespace replication_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using Onboard = VolumeReplication;

// Onboarding posts to this route for every task.
const std::string kOnboarding = kCloud + "/volumes/onboarding";
// The rejection for a --volume value. From the cases below, "a:b:c" and "x" fail while "ok:fine"
// and "aux-1:" pass, so a value needs exactly one colon and may leave the part after it empty.
const std::string kForm = R"(Error: The option "--volume" must be of the form "aux-vol:local-vol-name")";

// Both --volume values go into one entry tied to the --source cloud, in the order typed. The extra
// positional word "extra" is accepted and does not show in the body.
TEST_F(Onboard, SendsTheAuxVolumesOfTheSourceInOrder) {
  fake.On("POST", kOnboarding, {202, "{}"});
  RunResult r =
      Run({"onboard", "-n", "task-1", "-s", "ci-0", "-v", "aux-2:two", "--volume", "aux-1:", "extra"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "replication onboarding request (task-1) in process\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"POST " + kOnboarding}));
  // A value ending in a colon gives a volume without a local name.
  EXPECT_EQ(LastBody(),
            nlohmann::json::parse(R"({"name":"task-1","volumes":[{"ancillaryVolumes":[)"
                                  R"({"auxVolumeName":"aux-2","name":"two"},{"auxVolumeName":"aux-1"}],)"
                                  R"("sourceCloudID":"ci-0"}]})"));
}

// Without -n, each run picks a name of 16 lowercase hex digits. It is printed in the message and
// sent as the body's name.
TEST_F(Onboard, WithoutANameTheTaskGetsARandomOne) {
  fake.On("POST", kOnboarding, {202, "{}"});
  std::vector<std::string> names;
  for (int i = 0; i < 2; ++i) {
    RunResult r = Run({"onboard", "-s", "ci-0", "-v", "a:b"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::smatch m;
    const std::string out = r.out;
    ASSERT_TRUE(std::regex_match(out, m,
                                 std::regex("replication onboarding request "
                                            "\\(([0-9a-f]{16})\\) in process\n")))
        << out;
    // m[1] is the captured hex name, checked next against the body.
    names.push_back(m[1]);
    EXPECT_EQ(LastBody()["name"], names.back());
  }
  // Two runs in a row must not repeat a name.
  EXPECT_NE(names[0], names[1]);
}

// All option problems are collected and printed together before the help. In the second case, the
// missing source comes first, then one form error per bad value (a:b:c and x) in the order given,
// while ok:fine adds nothing.
TEST_F(Onboard, ReportsEveryOptionProblemWithTheHelp) {
  struct Case {
    std::vector<std::string> flags;
    std::vector<std::string> problems;
  };
  const std::vector<Case> cases = {
      {{}, {R"(Error: The option "--source" is required.)", R"(Error: The option "--volume" is required.)"}},
      {{"-v", "a:b:c", "-v", "ok:fine", "-v", "x"},
       {R"(Error: The option "--source" is required.)", kForm, kForm}},
      {{"-s", "ci-0", "-v", "x"}, {kForm}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.flags));
    std::vector<std::string> words = {"onboard"};
    words.insert(words.end(), c.flags.begin(), c.flags.end());
    RunResult r = Run(words);
    EXPECT_EQ(r.status, 1);
    // A single problem uses the singular heading; two or more use the "Multiple" heading, each
    // problem on its own "- " line.
    std::string report =
        c.problems.size() == 1 ? "Validation error found:\n" : "Multiple validation errors found:\n";
    for (const auto& p : c.problems) report += "- " + p + "\n";
    EXPECT_THAT(r.err, ::testing::StartsWith("[error] " + report));
    // The help may land on stdout or stderr, so both streams are searched.
    EXPECT_THAT(r.out + r.err, HasSubstr("Registers the auxillary volume with your cloud instance"));
    // No task message appears, since validation stops the run before anything is sent.
    EXPECT_THAT(r.out + r.err, ::testing::Not(HasSubstr("onboarding request (")));
  }
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(Onboard, AServiceFailureIsReportedTwice) {
  // A 500 answer with a "message" key rather than "description" still supplies the summary text.
  fake.On("POST", kOnboarding, {500, R"({"message":"onboarding down"})"});
  RunResult r = Run({"onboard", "-n", "t", "-s", "ci-0", "-v", "a:b"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] [POST "
            "/quorva/v1/cloud-instances/{cloud_instance_id}/volumes/onboarding][500] "
            "quorvaV1VolumeOnboardingPostInternalServerError "
            "{\"message\":\"onboarding down\"}\n"
            "[error] Error while doing 'onboard' on \"t\" volume:\n onboarding "
            "down\n");
}

TEST_F(Onboard, NeedsACloudInstanceAndCredentials) {
  // A configuration without cloudID fails with status 1 before any request.
  WriteConfig({{"tenantID", "t-1"}});
  RunResult noCloud = Run({"onboard", "-n", "t", "-s", "ci-0", "-v", "a:b"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err, HasSubstr("[error] Error: \"CloudID\" is not set in configuration."));

  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  // Signed out, each of the four verbs fails with status 2 on the token error, and none of them
  // reaches the service.
  SignOut();
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"onboard", "-n", "t", "-s", "ci-0", "-v", "a:b"},
        {"create-aux-group", "g", "-s", "ci-0"},
        {"enable", "v-1"},
        {"disable", "v-1"}}) {
    SCOPED_TRACE(words[0]);
    RunResult r = Run(words);
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("[error] Error while retrieving valid bearer token"));
  }
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace replication_e2e
