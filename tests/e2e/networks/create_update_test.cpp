// `compute networks create` and `update` through the binary: the bodies sent, the outcome texts,
// and the input refused before any request.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/networks/networks_fixture.h"

namespace networks_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using NetworksCreate = Networks;
using NetworksUpdate = Networks;

TEST_F(NetworksCreate, SendsTheNetworkAndPrintsItsID) {
  fake.On("POST", kNets, {201, FullNetwork("n-9", "net1", 12).dump()});
  RunResult r = sb.Run({"compute", "networks", "create", "net1", "--cidr", "10.0.0.0/24", "--range",
                        "10.0.0.10-10.0.0.20,10.0.0.30-10.0.0.40"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\"net1\" Network created with ID: n-9\n");
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(fake.Requests().size(), 1u);
  EXPECT_EQ(fake.LastRequest().method, "POST");
  EXPECT_EQ(nlohmann::json::parse(fake.LastRequest().body),
            nlohmann::json::parse(R"({"cidr":"10.0.0.0/24","dnsServers":[],"ipAddressRanges":[)"
                                  R"({"endingIPAddress":"10.0.0.20","startingIPAddress":"10.0.0.10"},)"
                                  R"({"endingIPAddress":"10.0.0.40","startingIPAddress":"10.0.0.30"}],)"
                                  R"("name":"net1","type":"vlan"})"));

  // The new network's YAML goes to the debug log only.
  RunResult verbose = sb.Run({"compute", "networks", "create", "net1", "-c", "10.0.0.0/24", "-r", "a-b", "-g",
                              "g", "-d", "1.1.1.1", "-d", "8.8.8.8", "--verbosity", "debug"});
  EXPECT_EQ(verbose.status, 0) << verbose.err;
  EXPECT_EQ(verbose.out, "\"net1\" Network created with ID: n-9\n");
  // The YAML of the answered network (n-9, VLAN 12) appears on standard error at debug verbosity,
  // while standard output keeps only the one-line confirmation.
  EXPECT_THAT(verbose.err, HasSubstr("networkID: n-9\nname: net1\ncloudID: ci-1\nvlanID: 12\n"));
  // Repeated -d flags collect into dnsServers in the order given, and a range such as a-b is sent
  // as start a and end b without any check that these are addresses.
  EXPECT_EQ(nlohmann::json::parse(fake.LastRequest().body),
            nlohmann::json::parse(R"({"cidr":"10.0.0.0/24","dnsServers":["1.1.1.1","8.8.8.8"],"gateway":"g",)"
                                  R"("ipAddressRanges":[{"endingIPAddress":"b","startingIPAddress":"a"}],)"
                                  R"("name":"net1","type":"vlan"})"));
}

TEST_F(NetworksCreate, RefusesBadInputBeforeAnyRequest) {
  const std::string rangeError =
      "[error] Error while doing 'create' on \"net1\" Network:\n provide a range of IP addresses "
      "\"startIP-endIP\"\n";
  struct Case {
    std::string cidr, range, err;
  };
  // A CIDR needs a prefix length in range, so /33 and a bare address get the CIDR error; the range
  // faults all share rangeError: a trailing comma leaves an empty range, a single address has no
  // dash, and a-b-c has two.
  std::vector<Case> cases = {
      {"10.0.0.0/33", "a-b", "[error] invalid CIDR notation: 10.0.0.0/33\n"},
      {"10.0.0.1", "a-b", "[error] invalid CIDR notation: 10.0.0.1\n"},
      {"10.0.0.0/24", "a-b,", rangeError},
      {"10.0.0.0/24", "10.0.0.10", rangeError},
      {"10.0.0.0/24", "a-b-c", rangeError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cidr + " " + c.range);
    RunResult r = sb.Run({"compute", "networks", "create", "net1", "--cidr", c.cidr, "--range", c.range});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  // Without --cidr the run still fails with status 1; the message naming the flag may land on
  // either stream, so both are searched.
  RunResult missing = sb.Run({"compute", "networks", "create", "net1", "--range", "a-b"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err + missing.out, HasSubstr("\"cidr\""));
  // Checked once after all cases, so it covers every run above, none of which may reach the
  // service.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(NetworksCreate, AServiceFailureEndsWithItsText) {
  fake.On("POST", kNets, {409, R"({"description":"name already used"})"});
  RunResult r = sb.Run({"compute", "networks", "create", "net1", "-c", "10.0.0.0/24", "-r", "a-b"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // The error text is the description field of the 409 answer, and the message ends with an empty
  // line.
  EXPECT_EQ(r.err, "[error] Error while doing 'create' on \"net1\" Network:\n name already used\n\n");
}

TEST_F(NetworksUpdate, SendsOnlyWhatIsGiven) {
  // One answer serves every case, since only LastRequest is examined after each run.
  fake.On("PUT", kNets + "/net1", {200, FullNetwork("n-1", "net2", 5).dump()});
  struct Case {
    std::vector<std::string> flags;
    std::string body;
  };
  // --name sends name, and dnsServers and ipAddressRanges go out as null when not given, while
  // gateway is left out; a lone comma yields no ranges, and a trailing comma after a-b is accepted
  // here although create refuses it.
  std::vector<Case> cases = {
      {{"--name", "net2"}, R"({"dnsServers":null,"ipAddressRanges":null,"name":"net2"})"},
      {{"--range", ","}, R"({"dnsServers":null,"ipAddressRanges":null})"},
      {{"-r", "a-b,", "-g", "gw", "-d", "1.1.1.1"},
       R"({"dnsServers":["1.1.1.1"],"gateway":"gw","ipAddressRanges":[{"endingIPAddress":"b","startingIPAddress":"a"}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    std::vector<std::string> args = {"compute", "networks", "update", "net1"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "\"net1\" Network updated\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(fake.LastRequest().target, kNets + "/net1");
    // Compared as exact text, so the key order and the trailing newline of the sent body matter.
    EXPECT_EQ(fake.LastRequest().body, c.body + "\n");
  }
}

TEST_F(NetworksUpdate, RefusesNoChangeAndBadRanges) {
  RunResult none = sb.Run({"compute", "networks", "update", "net1"});
  EXPECT_EQ(none.status, 1);
  // With no change flag, the error names the four flags that count as a change, and the command's
  // usage goes to standard output.
  EXPECT_EQ(none.err,
            "[error] Error: at least one change required of the following: \"dns\", \"gateway\", \"range\", "
            "\"name\"\n");
  EXPECT_THAT(none.out, HasSubstr("Update a Network for a Cloud."));
  EXPECT_THAT(none.out, HasSubstr("quorva compute networks update <NetworkName> [flags]"));

  // In a-b,c the second piece c has no dash, so the range is refused before any PUT, as the empty
  // request list confirms.
  RunResult bad = sb.Run({"compute", "networks", "update", "net1", "-r", "a-b,c"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err,
            "[error] Error while doing 'update' on \"net1\" Network:\n provide a range of IP addresses "
            "\"startIP-endIP\"\n");
  EXPECT_TRUE(fake.Requests().empty());

  // A 422 answer that carries message rather than description still puts its text into the error.
  fake.On("PUT", kNets + "/net1", {422, R"({"message":"bad gateway"})"});
  RunResult failed = sb.Run({"compute", "networks", "update", "net1", "-g", "x"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.err, HasSubstr("bad gateway"));
}

}  // namespace
}  // namespace networks_e2e
