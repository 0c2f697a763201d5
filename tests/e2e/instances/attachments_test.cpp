// `compute instances attach-network|detach-network|attach-volume|detach-volume`: the requests and
// bodies sent, the confirmation of a whole-network detach, and the reports.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/instances/acting_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// attach-volume posts all volumes to this single path, while detach-volume sends one DELETE per
// volume under kVM.
const std::string kAttachVolumes = "/quorva/v2/cloud-instances/ci-1/vvm-instances/vm/volumes";

using Attachments = Acting;

// The value is split at every colon. The first piece is the network ID and the second, when
// present, is the IP. "net1:" prints an empty IP but sends no ipAddress. "a:b:c" uses a and b and
// drops c.
TEST_F(Attachments, AttachNetworkSplitsTheValueAtEveryColon) {
  fake.On("POST", kVM + "/networks", {201, "{}"});
  struct Case {
    std::string value, body, out;
  };
  const std::vector<Case> cases = {
      {"net1", R"({"networkID":"net1"})", "\"net1\" Network attached to \"vm\" VM Instance\n"},
      {"net1:10.0.0.5", R"({"ipAddress":"10.0.0.5","networkID":"net1"})",
       "\"net1\" Network (\"10.0.0.5\" IP) attached to \"vm\" VM Instance\n"},
      {"net1:", R"({"networkID":"net1"})", "\"net1\" Network (\"\" IP) attached to \"vm\" VM Instance\n"},
      {"a:b:c", R"({"ipAddress":"b","networkID":"a"})",
       "\"a\" Network (\"b\" IP) attached to \"vm\" VM Instance\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Only the request log is emptied. The GET of vm from the fixture and the POST route stay
    // registered, as each case expects success.
    fake.Clear();
    RunResult r = Instance({"attach-network", "vm", "-n", c.value});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(Changes(), std::vector<std::string>{"POST " + kVM + "/networks"});
    EXPECT_EQ(nlohmann::json::parse(ChangeBody()), nlohmann::json::parse(c.body));
  }

  // Registering the same method and target again replaces the earlier answer, so this run meets
  // the 409.
  fake.On("POST", kVM + "/networks", {409, R"({"description":"address in use"})"});
  RunResult refused = Instance({"attach-network", "vm", "-n", "net1"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_THAT(refused.err, StartsWith("[error] Error while doing 'attach-network' on \"vm\" VM Instance:\n"));
  EXPECT_THAT(refused.err, HasSubstr("address in use"));
}

// Without -m the whole network is detached, and the command asks first. --quiet=false with no
// input means end of input, which cancels. A cancelled detach still exits 0. -q skips the
// question. -m with a MAC detaches one attachment without asking.
TEST_F(Attachments, DetachNetworkAsksBeforeDetachingEveryAttachment) {
  fake.On("DELETE", kVM + "/networks/net1", {200, "{}"});
  const std::string question =
      "[warning] WARNING: detach of all MacAddress of Network \"net1\" of VM Instance \"vm\", are you sure ? "
      "(1=yes/[0=no])\n";
  const std::string canceled =
      "[warning] Detach of all MacAddress of Network \"net1\" of VM Instance \"vm\" canceled\n";
  const std::string detached = "\"net1\" Network detached from \"vm\" VM Instance\n";
  struct Case {
    std::vector<std::string> extra;
    std::string input, out, err;
    bool sent;
  };
  const std::vector<Case> cases = {
      {{}, "1\n", detached, question, true},
      {{}, "0\n", "", question + canceled, false},
      {{"--quiet=false"}, "", "", question + canceled, false},
      {{"-q"}, "", detached, "", true},
      {{"-m", "fa:16:3e:00:00:01"},
       "",
       "\"fa:16:3e:00:00:01\" MacAddress of \"net1\" Network detached from \"vm\" VM Instance\n",
       "",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input + ::testing::PrintToString(c.extra));
    fake.Clear();
    std::vector<std::string> words = {"detach-network", "vm", "-n", "net1"};
    words.insert(words.end(), c.extra.begin(), c.extra.end());
    RunResult r = Instance(words, c.input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Changes(), c.sent ? std::vector<std::string>{"DELETE " + kVM + "/networks/net1"}
                                : std::vector<std::string>{});
  }
  // The body goes out only with a MAC address.
  EXPECT_EQ(nlohmann::json::parse(ChangeBody()),
            nlohmann::json::parse(R"({"macAddress":"fa:16:3e:00:00:01"})"));
  fake.Clear();
  Instance({"detach-network", "vm", "-n", "net1", "-q"});
  // Without -m the DELETE goes out with an empty body, not with an empty JSON object.
  EXPECT_EQ(ChangeBody(), "");

  // A missing instance is reported before any question.
  RunResult missing = Instance({"detach-network", "gone", "-n", "net1"}, "1\n");
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err,
              StartsWith("[error] Error while doing 'detach-network' on \"gone\" VM Instance:\n"));
  EXPECT_THAT(missing.err, ::testing::Not(HasSubstr("are you sure")));
}

TEST_F(Attachments, AttachVolumeSendsOneRequestForAllVolumes) {
  fake.On("POST", kAttachVolumes, {202, R"({"summary":"ok"})"});
  const std::string lines =
      "\"a\" Volume being attached to \"vm\" VM Instance (complete attach is not immediate)\n"
      "\"b\" Volume being attached to \"vm\" VM Instance (complete attach is not immediate)\n";
  // Repeated -v flags and one comma-separated value give the same single POST with volumeIDs in
  // order, and one stdout line per volume.
  for (const std::vector<std::string>& flags :
       {std::vector<std::string>{"-v", "a", "--volume", "b"}, std::vector<std::string>{"-v", "a,b"}}) {
    fake.Clear();
    std::vector<std::string> words = {"attach-volume", "vm"};
    words.insert(words.end(), flags.begin(), flags.end());
    RunResult r = Instance(words);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, lines);
    EXPECT_EQ(Changes(), std::vector<std::string>{"POST " + kAttachVolumes});
    EXPECT_EQ(nlohmann::json::parse(ChangeBody()), nlohmann::json::parse(R"({"volumeIDs":["a","b"]})"));
  }
  // When the one request is refused, no per-volume line is printed.
  fake.On("POST", kAttachVolumes, {400, R"({"description":"b is busy"})"});
  RunResult refused = Instance({"attach-volume", "vm", "-v", "a,b"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_THAT(refused.err, StartsWith("[error] Error while doing 'attach-volume' on \"vm\" VM Instance:\n"));
  EXPECT_THAT(refused.err, HasSubstr("b is busy"));
}

TEST_F(Attachments, DetachVolumeGoesOnPastFailures) {
  // Only a and c are registered as readable volumes with accepted DELETEs; b, x and y are not, and
  // the test expects reading them to fail.
  for (const std::string v : {"a", "c"}) {
    Volume(v, "tier1");
    fake.On("DELETE", kVM + "/volumes/" + v, {202, "{}"});
  }
  auto detachedLine = [](const std::string& v) {
    return "\"" + v + "\" Volume detached from \"vm\" VM Instance\n";
  };
  RunResult one = Instance({"detach-volume", "vm", "-v", "a"});
  EXPECT_EQ(one.status, 0) << one.err;
  // A single volume gives just its line, with no summary. Two or more add the "N out of M" summary
  // shown next.
  EXPECT_EQ(one.out, detachedLine("a"));

  RunResult two = Instance({"detach-volume", "vm", "-v", "a", "-v", "c"});
  EXPECT_EQ(two.status, 0) << two.err;
  EXPECT_EQ(two.out, detachedLine("a") + detachedLine("c") +
                         "Detach volumes of 2 Volumes(s) out of 2 have been done : [a c]\n");

  fake.Clear();
  // For a,b,c, b cannot be read and gets no DELETE, while a and c are still detached. stderr names
  // b, then ends with "2 Volumes(s) out of 3 have been done : [a c]", and the status is 1.
  RunResult partly = Instance({"detach-volume", "vm", "-v", "a,b,c"});
  EXPECT_EQ(partly.status, 1);
  EXPECT_EQ(partly.out, detachedLine("a") + detachedLine("c"));
  EXPECT_THAT(partly.err,
              StartsWith("[error] \nError while doing 'detach-volume' on \"vm\" VM Instance for \"b\" "
                         "Volume(s):\n- Error while doing 'detach-volume' for \"b\" Volume:\n "));
  EXPECT_THAT(partly.err,
              ::testing::EndsWith("\n Detach volumes of 2 Volumes(s) out of 3 have been done : [a c]\n"));
  EXPECT_EQ(Changes(),
            (std::vector<std::string>{"DELETE " + kVM + "/volumes/a", "DELETE " + kVM + "/volumes/c"}));

  RunResult none = Instance({"detach-volume", "vm", "-v", "x,y"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  // When every volume fails, the failed names are quoted joined by commas as "x,y", and the
  // summary becomes "No Detach volume has been launched" instead of a count.
  EXPECT_THAT(none.err,
              HasSubstr("for \"x,y\" Volume(s):\n- Error while doing 'detach-volume' for \"x\" Volume:"));
  EXPECT_THAT(none.err, ::testing::EndsWith("\n No Detach volume has been launched\n"));

  // A refused detach counts like a volume that cannot be read; a missing instance stops everything.
  fake.On("DELETE", kVM + "/volumes/c", {409, R"({"description":"c is the boot volume"})"});
  RunResult refused = Instance({"detach-volume", "vm", "-v", "c"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, HasSubstr("c is the boot volume"));
  fake.Clear();
  RunResult missing = Instance({"detach-volume", "gone", "-v", "a"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err,
              StartsWith("[error] Error while doing 'detach-volume' on \"gone\" VM Instance:\n"));
  // Only the GET of "gone" is sent; no volume is read or detached once the instance lookup fails.
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
}  // namespace instances_e2e
