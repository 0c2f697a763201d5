// `compute instances update` and `clone` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/instances/known_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using InstanceUpdate = KnownInstances;
using InstanceClone = KnownInstances;

// This is the validation text naming the five options, at least one of which update needs. With
// the virtual-cores feature on, `, "virtualCores"` is expected after it.
const std::string kFiveWords =
    "Error: at least one change required of the following: \"name\", \"cores\", \"proctype\", \"memory\", "
    "\"pinpolicy\"";

// The PUT body holds only the options that were given, under the service's key names: `--name`
// becomes serverName and `-P` becomes pinPolicy. Case 2: `--cores=-1` is sent as processors -1 and
// the procType value is sent as given, but memory 0 is left out. Case 3: `-l` names match without
// regard to case, the unknown "nope" is dropped, a repeated `-l` adds to the list, and `-d 3`
// becomes tarsiDWSUsers.
TEST_F(InstanceUpdate, SendsOnlyTheChanges) {
  Known({FullInstance("vm-1", "a")});
  fake.On("PUT", kVMs + "/a", {202, R"({"serverName":"b"})"});
  const std::vector<std::pair<std::vector<std::string>, nlohmann::json>> cases = {
      {{"--name", "b", "-P", "hard"}, {{"serverName", "b"}, {"pinPolicy", "hard"}}},
      {{"--cores=-1", "-t", "anything", "-m", "0"}, {{"processors", -1}, {"procType", "anything"}}},
      {{"-m", "16", "-l", "tarsikva,nope", "--license", "TarsiDWS", "-d", "3"},
       {{"memory", 16},
        {"softwareLicenses", {{"tarsiKVA", true}, {"tarsiDWS", true}, {"tarsiDWSUsers", 3}}}}},
  };
  for (const auto& [flags, body] : cases) {
    SCOPED_TRACE(flags[0]);
    // The fake is cleared for each case, so Targets and Bodies hold only that case's requests; its
    // answers are then registered again.
    fake.Clear();
    Known({FullInstance("vm-1", "a")});
    fake.On("GET", kVMs + "/a", {200, FullInstance("vm-1", "a").dump()});
    fake.On("PUT", kVMs + "/a", {202, R"({"serverName":"b"})"});
    std::vector<std::string> args = {"compute", "instances", "update", "a"};
    args.insert(args.end(), flags.begin(), flags.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Launching update on \"a\" VM Instance (complete VM Instance update is not immediate)\n");
    // Update reads the record under the given name before the PUT to that name. It makes no
    // listing read.
    EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVMs + "/a", "PUT " + kVMs + "/a"}));
    EXPECT_EQ(Bodies("PUT"), (std::vector<nlohmann::json>{body}));
  }
}

TEST_F(InstanceUpdate, OptionProblemsComeTogetherBeforeAnyRequest) {
  RunResult none = sb.Run({"compute", "instances", "update", "a"});
  EXPECT_EQ(none.status, 1);
  EXPECT_THAT(none.err, StartsWith("[error] Validation error found:\n- " + kFiveWords + "\n"));
  EXPECT_THAT(none.out + none.err, HasSubstr("Usage:"));

  // A licence on its own does not count as a change, so the same five-option error is shown.
  RunResult licence = sb.Run({"compute", "instances", "update", "a", "-l", "TarsiKVA"});
  EXPECT_EQ(licence.status, 1);
  EXPECT_THAT(licence.err, StartsWith("[error] Validation error found:\n- " + kFiveWords + "\n"));

  // Asking for tarsidws without `-d` gives an error that names dwsUsers.
  RunResult dws = sb.Run({"compute", "instances", "update", "a", "-n", "b", "-l", "tarsidws"});
  EXPECT_EQ(dws.status, 1);
  EXPECT_THAT(dws.err, HasSubstr("dwsUsers"));

  // The config holds a tenant but no cloud. That error and the bad pin-policy value are reported
  // together under "Multiple validation errors". The pin-policy check is case-sensitive: "Hard" is
  // refused, while the first test accepts "hard".
  WriteConfig({{"tenantID", "t-1"}});
  RunResult three = sb.Run({"compute", "instances", "update", "a", "--pinPolicy", "Hard"});
  EXPECT_EQ(three.status, 1);
  EXPECT_THAT(
      three.err,
      StartsWith("[error] Multiple validation errors found:\n- Error: \"CloudID\" is not set in "
                 "configuration.\nList possible values with \"quorva compute clouds list\"\nSet \"CloudID\" "
                 "in configuration with \"quorva config set cloud <CloudID>\"\n- Error: option "
                 "\"--pinPolicy\" set with invalid \"Hard\" value\n-   - Option \"--pinPolicy\" : value must "
                 "be one of {\"none\",\"soft\",\"hard\"} options\n"));
  // No case in this test sent a request, not even the record read.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(InstanceUpdate, VirtualCoresWithTheFeature) {
  // The environment variable turns on the virtualCores option, which then joins the list of
  // accepted changes.
  sb.env["SPP_ENABLED"] = "true";
  fake.On("GET", kVMs + "/a", {200, FullInstance("vm-1", "a").dump()});
  fake.On("PUT", kVMs + "/a", {202, "{}"});
  RunResult none = sb.Run({"compute", "instances", "update", "a"});
  EXPECT_EQ(none.status, 1);
  EXPECT_THAT(none.err, HasSubstr(kFiveWords + ", \"virtualCores\"\n"));

  // virtualCores below `--cores` (2 < 3) is refused before any request is sent.
  RunResult below = sb.Run({"compute", "instances", "update", "a", "-c", "3", "--virtualCores", "2"});
  EXPECT_EQ(below.status, 1);
  EXPECT_THAT(below.err,
              HasSubstr("Option \"--virtualCores\" must be greater or equal to than \"--cores 3\""));
  EXPECT_TRUE(fake.Requests().empty());

  // `--virtualCores 0` on its own counts as a change and is sent as assigned 0, unlike `-m 0`,
  // which SendsOnlyTheChanges shows being dropped.
  RunResult only = sb.Run({"compute", "instances", "update", "a", "--virtualCores", "0"});
  EXPECT_EQ(only.status, 0) << only.err;
  EXPECT_EQ(Bodies("PUT"), (std::vector<nlohmann::json>{{{"virtualCores", {{"assigned", 0}}}}}));
}

TEST_F(InstanceUpdate, ServiceFailures) {
  fake.On("GET", kVMs + "/a", {404, R"({"description":"no a"})"});
  RunResult missing = sb.Run({"compute", "instances", "update", "a", "-n", "b"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, StartsWith("[error] Error while doing 'update' on \"a\" VM Instance:\n "));
  // A 404 on the record read stops the update before any PUT.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVMs + "/a"}));

  // Registering the GET again replaces the 404 answer. The expected "bad cores" text shows that
  // the PUT was reached this time.
  fake.On("GET", kVMs + "/a", {200, FullInstance("vm-1", "a").dump()});
  fake.On("PUT", kVMs + "/a", {400, R"({"description":"bad cores"})"});
  RunResult refused = sb.Run({"compute", "instances", "update", "a", "-c", "9"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, HasSubstr("bad cores"));
}

TEST_F(InstanceClone, SendsTheDefaultsAndShowsTheNewInstance) {
  fake.On("GET", kCloud + "/networks/n-1", {200, R"({"networkID":"n-1","name":"net"})"});
  fake.On("GET", kCloud + "/networks/n-2", {200, R"({"networkID":"n-2","name":"net2"})"});
  fake.On("POST", kVMs + "/src/clone", {202, FullInstance("vm-9", "copy").dump()});
  RunResult r =
      sb.Run({"compute", "instances", "clone", "src", "copy", "-n", "n-1:10.0.0.9", "--network", "n-2"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The service's answer, without volumes.
  EXPECT_EQ(
      r.out,
      "instanceID: vm-9\nname: copy\ncloudID: ci-1\nsystemType: s922\ncores: 1\nvcpus: 0\nprocType: shared\n"
      "memory: 8\npinPolicy: none\nstatus: ACTIVE\nhealth:\n  status: OK\n  lastUpdate: '-'\n  reason: '-'\n"
      "fault:\n  code: 0\n  created: '-'\n  details: '-'\n  message: '-'\nimageID: img-1\nnetworks:\n"
      "- ipAddress: 10.0.0.5\n  macAddress: \"\"\n  networkName: net-a\n  networkID: n-1\nvolumes: []\n"
      "creationDate: \"0001-01-01T00:00:00.000Z\"\nupdateDate: \"0001-01-01T00:00:00.000Z\"\nprogress: 0\n"
      "operatingSystem: \"\"\nosType: orvix\nsrcs: []\ntaskState: \"\"\n");
  EXPECT_EQ(Bodies("POST"),
            (std::vector<nlohmann::json>{
                {{"name", "copy"},
                 {"processors", 2},
                 {"procType", "dedicated"},
                 {"memory", 4},
                 {"networks", {{{"networkID", "n-1"}, {"ipAddress", "10.0.0.9"}}, {{"networkID", "n-2"}}}},
                 {"volumeIDs", nlohmann::json::array()}}}));
}

// With two bad networks, only the first (x1) is reported. Every bad volume is reported (y1 and
// y2), and the valid v-1 is not mentioned. No POST is sent.
TEST_F(InstanceClone, ChecksComeTogetherBeforeTheRequest) {
  fake.On("GET", kCloud + "/networks/n-1", {200, R"({"networkID":"n-1","name":"net"})"});
  fake.On("GET", kCloud + "/volumes/v-1", {200, R"({"volumeID":"v-1","name":"v"})"});
  RunResult bad = sb.Run({"compute", "instances", "clone", "src", "copy", "-n", "x1", "-n", "x2", "-v", "y1",
                          "-v", "v-1", "-v", "y2"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_THAT(bad.err, StartsWith("[error] Error while cloning \"copy\" VM Clone:\n "));
  EXPECT_THAT(bad.err, HasSubstr("\n  - Option \"--network\" set to incorrect \"x1\" value:\n "));
  EXPECT_THAT(bad.err, ::testing::Not(HasSubstr("x2")));
  EXPECT_THAT(bad.err, HasSubstr("\n - Option \"--volume\" set to incorrect \"y1\" value:\n "));
  EXPECT_THAT(bad.err, HasSubstr("\n - Option \"--volume\" set to incorrect \"y2\" value:\n "));
  EXPECT_THAT(bad.err, Not(HasSubstr("v-1")));
  EXPECT_EQ(Bodies("POST").size(), 0u);

  // One argument and three arguments are both refused; the message reports the count received.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"src"}, std::vector<std::string>{"src", "copy", "more"}}) {
    std::vector<std::string> full = {"compute", "instances", "clone", "-n", "n-1"};
    full.insert(full.end(), args.begin(), args.end());
    RunResult r = sb.Run(full);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("accepts 2 arg(s), received " + std::to_string(args.size())));
  }
  // At least one network is required; the error names the "network" option.
  RunResult noNetwork = sb.Run({"compute", "instances", "clone", "src", "copy"});
  EXPECT_EQ(noNetwork.status, 1);
  EXPECT_THAT(noNetwork.err, HasSubstr("\"network\""));

  // The POST answers 404. The body it carried shows that `-l TarsiDWS -d 2` become tarsiDWS true
  // with a user count of 2, and that no key is added for licences that were not asked for.
  fake.On("POST", kVMs + "/src/clone", {404, R"({"description":"no src"})"});
  RunResult refused =
      sb.Run({"compute", "instances", "clone", "src", "copy", "-n", "n-1", "-l", "TarsiDWS", "-d", "2"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, StartsWith("[error] error cloning instance: "));
  EXPECT_EQ(Bodies("POST").back()["softwareLicenses"],
            (nlohmann::json{{"tarsiDWS", true}, {"tarsiDWSUsers", 2}}));
}

}  // namespace
}  // namespace instances_e2e
