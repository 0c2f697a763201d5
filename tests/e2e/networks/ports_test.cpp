// `compute networks ports` through the binary: the bodies sent, the port shown, and the statuses
// of the failures (2 for the service, 3 for a failed deletion, 1 for the configuration).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/networks/networks_fixture.h"

namespace networks_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

// Exercises the port subcommands of `compute networks` for port p-1 of network net1 against the
// fake service. kAttached and kDetached are the two service answers: one with a vvmInstance and
// ACTIVE, one without one and DOWN. Shown builds the indented JSON the command prints for either,
// with vvmInstance reduced to its ID in instanceID. Each test registers answers with fake.On, runs
// the binary through sb.Run, sometimes with text on standard input, and checks the requests the
// fake recorded. Updates send only the fields a flag set, so a missing flag and an empty one give
// different bodies.
const std::string kPorts = kNets + "/net1/ports";
const std::string kPort = kPorts + "/p-1";
const std::string kAttached =
    R"({"portID":"p-1","description":"web","ipAddress":"10.0.0.5","macAddress":"fa:16","status":"ACTIVE",)"
    R"("vvmInstance":{"vvmInstanceID":"vm-1","href":"/vm-1"}})";
const std::string kDetached =
    R"({"portID":"p-1","description":"web","ipAddress":"10.0.0.5","macAddress":"fa:16","status":"DOWN"})";

// Builds the two-space indented JSON printed for p-1, with keys in this fixed order; instanceID is
// empty for a detached port, e.g. Shown("", "DOWN") matches kDetached. It is compared as text.
std::string Shown(const std::string& instance, const std::string& status) {
  return "{\n  \"portID\": \"p-1\",\n  \"description\": \"web\",\n  \"ipAddress\": \"10.0.0.5\",\n"
         "  \"macAddress\": \"fa:16\",\n  \"instanceID\": \"" +
         instance + "\",\n  \"status\": \"" + status + "\"\n}\n";
}

using NetworkPorts = Networks;

TEST_F(NetworkPorts, UpdatesSendOnlyWhatTheCommandSets) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
    std::string answer, out;
  };
  // detach sends an empty vvmInstanceID instead of leaving it out; update with no flag sends {},
  // and -d "" sends an empty description, unlike leaving -d out.
  std::vector<Case> cases = {
      {{"attach", "net1", "p-1", "--instance", "vm-1"},
       R"({"vvmInstanceID":"vm-1"})",
       kAttached,
       Shown("vm-1", "ACTIVE")},
      {{"detach", "net1", "p-1"}, R"({"vvmInstanceID":""})", kDetached, Shown("", "DOWN")},
      {{"update", "net1", "p-1"}, "{}", kDetached, Shown("", "DOWN")},
      {{"update", "net1", "p-1", "-d", ""}, R"({"description":""})", kDetached, Shown("", "DOWN")},
      {{"update", "net1", "p-1", "-d", "web"},
       R"({"description":"web"})",
       kAttached,
       Shown("vm-1", "ACTIVE")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // Clearing before each case leaves exactly the one request of this run to check.
    fake.Clear();
    fake.On("PUT", kPort, {200, c.answer});
    std::vector<std::string> args = {"compute", "networks", "ports"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    // The body goes to standard error and an empty line to standard output before the request.
    EXPECT_EQ(r.err, c.body);
    EXPECT_EQ(r.out, "\n" + c.out);
    ASSERT_EQ(fake.Requests().size(), 1u);
    // The body on the wire is the same text plus a newline.
    EXPECT_EQ(fake.LastRequest().body, c.body + "\n");
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }
}

TEST_F(NetworkPorts, CreateDescribeAndList) {
  fake.On("POST", kPorts, {201, kDetached});
  RunResult created = sb.Run({"compute", "networks", "ports", "create", "net1"});
  EXPECT_EQ(created.status, 0) << created.err;
  EXPECT_EQ(created.out, Shown("", "DOWN"));
  // A create with no flags still posts an empty object.
  EXPECT_EQ(fake.LastRequest().body, "{}\n");
  ASSERT_EQ(sb.Run({"compute", "networks", "ports", "create", "net1", "-d", "web", "-i", "10.0.0.5"}).status,
            0);
  // -d and -i map to description and ipAddress.
  EXPECT_EQ(fake.LastRequest().body, "{\"description\":\"web\",\"ipAddress\":\"10.0.0.5\"}\n");

  fake.On("GET", kPort, {200, kAttached});
  RunResult described = sb.Run({"compute", "networks", "ports", "describe", "net1", "p-1"});
  EXPECT_EQ(described.status, 0) << described.err;
  EXPECT_EQ(described.out, Shown("vm-1", "ACTIVE"));

  fake.On("GET", kPorts, {200, "{\"ports\":[" + kAttached + "," + kDetached + "]}"});
  RunResult listed = sb.Run({"compute", "networks", "ports", "list", "net1"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  // InstanceID is blank for the port without a vvmInstance; each column is as wide as its header
  // or its widest cell, plus two spaces.
  EXPECT_EQ(listed.out,
            "PortID  Description  IPAddress  MACAddress  InstanceID  Status  \n"
            "p-1     web          10.0.0.5   fa:16       vm-1        ACTIVE  \n"
            "p-1     web          10.0.0.5   fa:16                   DOWN    \n");
  RunResult yaml = sb.Run({"compute", "networks", "ports", "list", "net1", "-F", "yaml"});
  // YAML shows the same instanceID field, reduced to the ID, within each list item.
  EXPECT_THAT(yaml.out, HasSubstr("  instanceID: vm-1\n"));

  fake.On("GET", kPorts, {200, R"({"ports":[]})"});
  RunResult empty = sb.Run({"compute", "networks", "ports", "list", "net1"});
  EXPECT_EQ(empty.status, 0) << empty.err;
  // An empty port list succeeds with nothing on standard error.
  EXPECT_EQ(empty.err, "");
}

TEST_F(NetworkPorts, DeleteAsksUnlessQuiet) {
  fake.On("DELETE", kPort, {200, "{}"});
  RunResult refused = sb.Run({"compute", "networks", "ports", "delete", "net1", "p-1"}, "0\n");
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.out, "");
  // Answer 0 refuses: only the question is printed, and no request is made.
  EXPECT_EQ(refused.err,
            "[warning] WARNING: deletion of network port \"p-1\", are you sure ? (1=yes/[0=no])\n");
  EXPECT_TRUE(fake.Requests().empty());

  RunResult yes = sb.Run({"compute", "networks", "ports", "delete", "net1", "p-1"}, "y\n");
  EXPECT_EQ(yes.status, 0) << yes.err;
  // Although the prompt offers 1 for yes, y is accepted too.
  EXPECT_EQ(yes.out, "Deleting \"p-1\" network port\n");

  RunResult quiet = sb.Run({"compute", "networks", "ports", "delete", "net1", "p-1", "-q"});
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
  // Only the confirmed run and the quiet run reached the service, one DELETE each.
  EXPECT_EQ(fake.Requests().size(), 2u);
}

TEST_F(NetworkPorts, FailuresAndTheirStatuses) {
  fake.On("GET", kPort, {404, R"({"description":"no port"})"});
  fake.On("DELETE", kPort, {500, R"({"description":"stuck"})"});
  fake.On("GET", kPorts, {500, R"({"description":"down"})"});

  RunResult described = sb.Run({"compute", "networks", "ports", "describe", "net1", "p-1"});
  // A failed port read gives status 2, with the raw client error after a fixed prefix.
  EXPECT_EQ(described.status, 2);
  EXPECT_EQ(described.out, "");
  EXPECT_EQ(
      described.err,
      "[error] failed to get network port description: [GET /quorva/v1/cloud-instances/{cloud_instance_id}/"
      "networks/{network_id}/ports/{port_id}][404] quorvaNetworksPortsGetNotFound {\"description\":\"no "
      "port\"}\n");

  RunResult deleted = sb.Run({"compute", "networks", "ports", "delete", "net1", "p-1", "-q"});
  // A failed DELETE gives status 3, with the client error wrapped in two prefixes.
  EXPECT_EQ(deleted.status, 3);
  EXPECT_THAT(deleted.err,
              ::testing::StartsWith("[error] cannot delete network port: failed to delete network port: "
                                    "[DELETE "));

  RunResult listed = sb.Run({"compute", "networks", "ports", "list", "net1"});
  EXPECT_EQ(listed.status, 2);
  // A failed listing names the cloud instance ci-1, as the network listing does.
  EXPECT_EQ(listed.err, "[error] Unable to get NetworkPorts from \"ci-1\" Cloud:\n down\n");

  RunResult noInstance = sb.Run({"compute", "networks", "ports", "attach", "net1", "p-1"});
  EXPECT_EQ(noInstance.status, 1);
  // attach needs -i; without it the status is 1.
  EXPECT_EQ(noInstance.err, "[error] error: -i <vvmInstanceID> must be supplied\n");

  fake.Clear();
  SignOut();
  RunResult noToken = sb.Run({"compute", "networks", "ports", "list", "net1"});
  // After SignOut the token error gives status 2, as service failures do.
  EXPECT_EQ(noToken.status, 2);
  EXPECT_THAT(noToken.err, HasSubstr("Error while retrieving valid bearer token"));

  WriteConfig({{"tenantID", "t-1"}});
  RunResult noCloud = sb.Run({"compute", "networks", "ports", "list", "net1"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err, HasSubstr("quorva config set cloud"));
  // Without cloudID the configuration error gives status 1, and neither of the last two runs sent
  // a request.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(NetworkPorts, ArgumentCountsAndTheGroupAlone) {
  RunResult one = sb.Run({"compute", "networks", "ports", "attach", "net1", "-i", "vm"});
  EXPECT_EQ(one.status, 1);
  RunResult three = sb.Run({"compute", "networks", "ports", "detach", "net1", "p-1", "p-2"});
  EXPECT_EQ(three.status, 1);
  RunResult group = sb.Run({"compute", "networks", "ports"});
  EXPECT_EQ(group.status, 1);
  EXPECT_THAT(group.out, HasSubstr("Network port commands.\nActions include creating"));
  // attach and detach take exactly a network and a port, so one name or three give status 1; the
  // bare group prints its help with status 1, and none of these runs sends a request.
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace networks_e2e
