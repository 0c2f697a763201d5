// `compute networks delete` and `describe` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/networks/networks_fixture.h"

namespace networks_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using NetworksDelete = Networks;
using NetworksDescribe = Networks;

// Runs `compute networks delete` and `describe` through the binary against the fake service, with
// Known registering each network both in the list answer and under its own ID. Delete reads each
// named network with GET before its DELETE, asks for confirmation on standard input unless -q is
// given, carries on past networks that fail, and ends with a count when more than one name was
// given. Describe renders one network as YAML, JSON or a table and adds advice when it is missing.
// Request order is checked against Targets as "METHOD path" strings.
TEST_F(NetworksDelete, DeletesEachNetworkAndSumsUp) {
  Known({FullNetwork("n-1", "a", 1), FullNetwork("n-2", "b", 2)});
  fake.On("DELETE", kNets + "/n-1", {200, "{}"});
  // An empty DELETE answer body is accepted just as {} is.
  fake.On("DELETE", kNets + "/n-2", {200, ""});
  RunResult two = sb.Run({"compute", "networks", "delete", "n-1", "n-2", "-q"});
  EXPECT_EQ(two.status, 0) << two.err;
  EXPECT_EQ(two.out,
            "\"n-1\" Network deleted\n\"n-2\" Network deleted\n2 Network(s) out of 2 have been deleted\n");
  EXPECT_EQ(two.err, "");
  // Each network is read and then deleted in turn, not all reads first.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kNets + "/n-1", "DELETE " + kNets + "/n-1",
                                                 "GET " + kNets + "/n-2", "DELETE " + kNets + "/n-2"}));

  RunResult one = sb.Run({"compute", "networks", "delete", "--quiet", "n-1"});
  EXPECT_EQ(one.status, 0) << one.err;
  // With a single name no summary line follows.
  EXPECT_EQ(one.out, "\"n-1\" Network deleted\n");
}

TEST_F(NetworksDelete, AsksFirstAndARefusalIsNoFailure) {
  Known({FullNetwork("n-1", "a", 1), FullNetwork("n-2", "b", 2)});
  fake.On("DELETE", kNets + "/n-2", {200, "{}"});
  // --quiet=false asks as well; the end of input answers no.
  RunResult r = sb.Run({"compute", "networks", "delete", "n-1", "n-2", "--quiet=false"}, "0\ny\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\"n-2\" Network deleted\n1 Network(s) out of 2 have been deleted\n");
  // Input 0 refuses n-1 and y accepts n-2; both questions are printed before the cancellation
  // warning, and the message ends with an empty line.
  EXPECT_EQ(r.err,
            "[warning] WARNING: deletion of network \"n-1\", are you sure ? (1=yes/[0=no])\n"
            "[warning] WARNING: deletion of network \"n-2\", are you sure ? (1=yes/[0=no])\n"
            "[warning] Deletion of \"n-1\" Network canceled\n\n");
  // The refused n-1 is never read, yet it still counts toward the total of 2 in the summary.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kNets + "/n-2", "DELETE " + kNets + "/n-2"}));

  fake.Clear();
  // Empty input answers no, so nothing is sent and the status stays 0.
  RunResult eof = sb.Run({"compute", "networks", "delete", "n-1"}, "");
  EXPECT_EQ(eof.status, 0);
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(NetworksDelete, MissingNetworksDoNotStopTheOthers) {
  // The shared start of each failed-read line: the path template, the status and the error name,
  // then the service body up to the network name.
  const std::string kNotFound =
      "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}][404] "
      "quorvaNetworksGetNotFound "
      "{\"description\":\"network ";
  Known({FullNetwork("n-2", "b", 2)});
  fake.On("DELETE", kNets + "/n-2", {200, "{}"});
  fake.On("GET", kNets + "/n-1", {404, R"({"description":"network n-1 not found"})"});
  fake.On("GET", kNets + "/n-3", {404, R"({"description":"network n-3 not found"})"});
  RunResult r = sb.Run({"compute", "networks", "delete", "n-1", "n-2", "n-3", "-q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "\"n-2\" Network deleted\n");
  // The failed names are joined by a space in one error with each raw client line, and the summary
  // moves to standard error once any deletion failed, giving status 1.
  EXPECT_EQ(r.err, "[error] Error while doing 'delete' on \"n-1 n-3\" Network(s):\n " + kNotFound +
                       "n-1 not found\"}\n" + kNotFound +
                       "n-3 not found\"}\n\n 1 Network(s) out of 3 have been deleted\n");
}

TEST_F(NetworksDelete, NamesThatAreNoPathSegmentAreRefused) {
  for (const std::string name : {"a/b", ".."}) {
    SCOPED_TRACE(name);
    RunResult r = sb.Run({"compute", "networks", "delete", name, "-q"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("[error] Error while doing 'delete' on \"" + name + "\" Network(s):\n"));
  }
  // A slash is sent inside the one segment, encoded; ".." is never sent.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kNets + "/a%2Fb"}));
}

TEST_F(NetworksDescribe, ShowsTheNetworkInEachFormat) {
  Known({FullNetwork("n-1", "a", 12)});
  RunResult yaml = sb.Run({"compute", "networks", "describe", "n-1"});
  EXPECT_EQ(yaml.status, 0) << yaml.err;
  // YAML follows the service's field order and turns each endingIPAddress/startingIPAddress pair
  // into start then end; the metrics show the fixture's 11 total, 2 used, 9 available and 18.2
  // utilization.
  EXPECT_EQ(
      yaml.out,
      "networkID: n-1\nname: a\ncloudID: ci-1\nvlanID: 12\ncidr: 10.0.0.0/24\nipAddressRanges:\n"
      "- start: 10.0.0.10\n  end: 10.0.0.20\ngateway: 10.0.0.1\ndnsServers:\n- 9.9.9.9\nipAddressMetrics:\n"
      "  total: 11\n  used: 2\n  available: 9\n  utilization: 18.2\n");
  RunResult json = sb.Run({"compute", "networks", "describe", "n-1", "--format", "json"});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out),
            nlohmann::json::parse(
                R"({"networkID":"n-1","name":"a","cloudID":"ci-1","vlanID":12,"cidr":"10.0.0.0/24",)"
                R"("ipAddressRanges":[{"start":"10.0.0.10","end":"10.0.0.20"}],"gateway":"10.0.0.1",)"
                R"("dnsServers":["9.9.9.9"],"ipAddressMetrics":{"total":11,"used":2,"available":9,)"
                R"("utilization":18.2}})"));
  RunResult table = sb.Run({"compute", "networks", "describe", "n-1", "--format", "table"});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_THAT(table.out, ::testing::StartsWith("NetworkID  Name  VLANID  CIDR         IPAddressRanges"));
  // The table leaves out cloudID, so ci-1 never appears.
  EXPECT_THAT(table.out, ::testing::Not(HasSubstr("ci-1")));
}

TEST_F(NetworksDescribe, AMissingNetworkGivesAdvice) {
  fake.On("GET", kNets + "/nope", {404, R"({"description":"no such network"})"});
  RunResult r = sb.Run({"compute", "networks", "describe", "nope"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // The service description follows the error header, then a hint naming the list command.
  EXPECT_EQ(r.err,
            "[error] Error while doing 'describe' on \"nope\" Network:\n no such network\n Verify the "
            "'Network' with "
            "the following command: \"quorva compute networks list\"\n");
}

TEST_F(NetworksDescribe, NeedsACloudInstanceAndAToken) {
  WriteConfig({{"tenantID", "t-1"}});
  RunResult noCloud = sb.Run({"compute", "networks", "describe", "n-1"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err, HasSubstr("[error] "));
  // Without cloudID the error points to `quorva config set cloud`.
  EXPECT_THAT(noCloud.err, HasSubstr("quorva config set cloud"));

  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  SignOut();
  RunResult noToken = sb.Run({"compute", "networks", "describe", "n-1"});
  EXPECT_EQ(noToken.status, 1);
  EXPECT_THAT(noToken.err, HasSubstr("Error while retrieving valid bearer token"));
  // Neither the missing cloud instance nor the missing token lets a request through.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(NetworksDescribe, TheGroupAloneShowsItsHelp) {
  RunResult r = sb.Run({"compute", "networks"});
  EXPECT_EQ(r.status, 1);
  // The group name alone prints help naming its actions and the ports subgroup, and exits with 1.
  EXPECT_THAT(r.out, HasSubstr("Possibility to create, describe, list, update, delete Network(s)."));
  EXPECT_THAT(r.out, HasSubstr("ports"));
}

}  // namespace
}  // namespace networks_e2e
