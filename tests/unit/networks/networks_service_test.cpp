// The network service against the fake service: one table of its methods, their failures, the
// token failures of network and port methods, and GetNetworks over several references.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "debug_log.h"
#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/errors/sanitize.h"
#include "quorva/networks/vantor_iaas_networks.h"
#include "service_outcome.h"

namespace quorva::networks {
namespace {

using quorva::testing::FakeService;
using quorva::testing::OneTokenVault;
using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

// Every route in these tests sits under this path, with cloud instance ci-1.
const std::string kNets = "/quorva/v1/cloud-instances/ci-1/networks";

models::NetworkReference Ref(const std::string& id) {
  models::NetworkReference ref;
  ref.NetworkID = id;
  ref.Name = "name-of-" + id;
  return ref;
}

// Members are initialised in declaration order. fake comes before service because service is built
// from fake.HostPort(), and signIn comes before vault_, which refers to its vault.
class NetworksService : public ::testing::Test {
 protected:
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    // Every request in these tests must carry this token as its bearer.
    vault_->token = "at-1";
  }

  FakeService fake;
  VantorIaasNetworks service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  const std::shared_ptr<OneTokenVault>& vault_ = signIn.vault;
  quorva::testing::DebugLogToStderr debugLog;
};

using quorva::testing::Outcome;
std::string NameOf(const models::Network& n) {
  return n.Name.value_or("?");
}
std::string PortOf(const models::NetworkPort& p) {
  return p.PortID.value_or("?");
}

// One row per service method: the route and answer the fake gives, and a run that reduces the
// result to "ok:..." or "error:..." text through Outcome.
struct Call {
  std::string name;
  std::string method, path;
  int status;
  std::string answer;
  std::function<std::string(VantorIaasNetworks&)> run;
  std::string want;         // with the success answer
  std::string wantFailure;  // with a 500 answer {"description":"down"}
};

// The Create, Delete, Describe and Port rows use the name net1 in their routes, while Update and
// Valid use the ID n-1.
std::vector<Call> Calls() {
  models::NetworkCreate create;
  create.Name = "net1";
  models::NetworkPortUpdate portUpdate;
  portUpdate.Description = "d";
  const std::string net = R"({"networkID":"n-1","name":"net1"})";
  const std::string port = R"({"portID":"p-1"})";
  const std::string ports = "/ports";
  // Create is tried with both a 201 and a 200 answer, and the result must be read in each case.
  return {
      {"Create 201", "POST", kNets, 201, net,
       [create](auto& s) { return Outcome<models::Network>(s.Create("ci-1", create), NameOf); }, "ok:net1",
       "error:Error while doing 'create' on \"net1\" Network:\n down"},
      {"Create 200", "POST", kNets, 200, R"({"name":"from-200"})",
       [create](auto& s) { return Outcome<models::Network>(s.Create("ci-1", create), NameOf); },
       "ok:from-200", "error:Error while doing 'create' on \"net1\" Network:\n down"},
      {"Delete", "DELETE", kNets + "/net1", 200, "",
       [](auto& s) { return Outcome(s.Delete("ci-1", "net1")); }, "ok:", "error:down"},
      {"Describe by name", "GET", kNets + "/net1", 200, net,
       [](auto& s) { return Outcome<models::Network>(s.Describe("ci-1", "net1"), NameOf); }, "ok:net1",
       "error:down"},
      {"List", "GET", kNets, 200, R"({"networks":[{"networkID":"n-1"},null,{"networkID":"n-2"}]})",
       [](auto& s) {
         // The answer lists three entries with a null among them, and the null is dropped, so two
         // IDs remain.
         return Outcome<std::vector<models::NetworkReference>>(s.List("ci-1"), [](const auto& refs) {
           std::string ids;
           for (const auto& r : refs) ids += r.NetworkID.value_or("?") + ",";
           return ids;
         });
       },
       "ok:n-1,n-2,", "error:Unable to get Networks from \"ci-1\" Cloud:\n down"},
      {"PortCreate", "POST", kNets + "/net1" + ports, 201, port,
       [](auto& s) { return Outcome<models::NetworkPort>(s.PortCreate("ci-1", "net1", {}), PortOf); },
       "ok:p-1", "error:down"},
      {"PortDelete", "DELETE", kNets + "/net1/ports/p-1", 200, "null",
       [](auto& s) { return Outcome(s.PortDelete("ci-1", "net1", "p-1")); }, "ok:", "error:down"},
      {"PortDescribe", "GET", kNets + "/net1/ports/p-1", 200, port,
       [](auto& s) { return Outcome<models::NetworkPort>(s.PortDescribe("ci-1", "net1", "p-1"), PortOf); },
       "ok:p-1", "error:down"},
      {"PortList", "GET", kNets + "/net1" + ports, 200, R"({"ports":[{"portID":"p-1"},null]})",
       [](auto& s) {
         // The null port is dropped, so the count is 1.
         return Outcome<std::vector<models::NetworkPort>>(
             s.PortList("ci-1", "net1"), [](const auto& v) { return std::to_string(v.size()); });
       },
       "ok:1", "error:Unable to get NetworkPorts from \"ci-1\" Cloud:\n down"},
      {"PortUpdate", "PUT", kNets + "/net1/ports/p-1", 200, port,
       [portUpdate](auto& s) {
         return Outcome<models::NetworkPort>(s.PortUpdate("ci-1", "net1", "p-1", portUpdate), PortOf);
       },
       "ok:p-1", "error:down"},
      {"Update", "PUT", kNets + "/n-1", 200, net,
       [](auto& s) { return Outcome<models::Network>(s.Update("ci-1", "n-1", {}), NameOf); }, "ok:net1",
       "error:down"},
      {"Valid by ID", "GET", kNets + "/n-1", 200, net,
       [](auto& s) { return Outcome(s.Valid("ci-1", "n-1")); }, "ok:", "error:down"},
  };
}

TEST_F(NetworksService, EachMethodSendsItsRequestAndReadsItsAnswer) {
  // The fake is cleared for each row, so Requests holds only this row's single request.
  for (const Call& call : Calls()) {
    SCOPED_TRACE(call.name);
    fake.Clear();
    fake.On(call.method, call.path, {call.status, call.answer});
    // Output the methods print is captured and thrown away, so only their results are checked.
    CaptureStderr();
    CaptureStdout();
    EXPECT_EQ(call.run(service), call.want);
    GetCapturedStdout();
    GetCapturedStderr();
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().method, call.method);
    EXPECT_EQ(fake.LastRequest().target, call.path);
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");

    // The 500 answer must replace the earlier one for the same route, or the failure run would
    // read the success answer.
    fake.On(call.method, call.path, {500, R"({"description":"down"})"});
    CaptureStderr();
    CaptureStdout();
    // Create and List wrap the description "down" in their own text, while the other methods give
    // it bare.
    EXPECT_EQ(call.run(service), call.wantFailure);
    GetCapturedStdout();
    GetCapturedStderr();
  }
}

TEST_F(NetworksService, PortFailuresCarryTheGeneratedText) {
  fake.On("GET", kNets + "/net1/ports/p-1", {404, R"({"message":"no port"})"});
  CaptureStderr();
  auto port = service.PortDescribe("ci-1", "net1", "p-1");
  const std::string log = GetCapturedStderr();
  ASSERT_FALSE(port);
  const std::string text =
      "failed to get network port description: [GET /quorva/v1/cloud-instances/{cloud_instance_id}/networks/"
      "{network_id}/ports/{port_id}][404] quorvaNetworksPortsGetNotFound {\"message\":\"no port\"}";
  // The text gives the route with its placeholders, the status and the generated response name,
  // followed by the body. The same text is also logged at debug level.
  EXPECT_EQ(port.error().Text(), text);
  EXPECT_THAT(log, HasSubstr("[debug] " + text + "\n"));
}

TEST_F(NetworksService, PortUpdateShowsItsBodyBeforeTheRequest) {
  fake.On("PUT", kNets + "/net1/ports/p-1", {200, "{}"});
  models::NetworkPortUpdate body;
  body.VvmInstanceID = "vm-1";
  CaptureStderr();
  CaptureStdout();
  ASSERT_TRUE(service.PortUpdate("ci-1", "net1", "p-1", body));
  // Only a newline goes to standard output, while the request body appears as JSON at the start of
  // standard error.
  EXPECT_EQ(GetCapturedStdout(), "\n");
  EXPECT_THAT(GetCapturedStderr(), ::testing::StartsWith(R"({"vvmInstanceID":"vm-1"})"));
}

TEST_F(NetworksService, NetworkMethodsReturnTheTokenFailure) {
  // With an empty token, List fails with the token error. GetNetworks reports that error once,
  // with no networks, and no request is sent at all.
  vault_->token.clear();
  CaptureStderr();
  auto listed = service.List("ci-1");
  auto read = service.GetNetworks("ci-1", {Ref("n-1")});
  auto valid = service.Valid("ci-1", "n-1");
  GetCapturedStderr();
  ASSERT_FALSE(listed);
  EXPECT_THAT(listed.error().Text(), ::testing::StartsWith("Error while retrieving valid bearer token:\n"));
  EXPECT_TRUE(read.networks.empty());
  ASSERT_EQ(read.errors.size(), 1u);
  EXPECT_EQ(read.errors[0].Text(), listed.error().Text());
  EXPECT_FALSE(valid);
  EXPECT_TRUE(fake.Requests().empty());
}

TEST(NetworksServiceDeathTest, PortMethodsEndWithStatus2WithoutAToken) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Port methods end the process with status 2 instead of returning the token failure.
  EXPECT_EXIT(
      {
        quorva::testing::OneTokenVaultInPlace signedOut;
        VantorIaasNetworks s{client::NewAPIClient("127.0.0.1:1", "/", "quorva/test-ua")};
        (void)s.PortList("ci-1", "net1");
      },
      ::testing::ExitedWithCode(2), "");
}

TEST_F(NetworksService, GetNetworksReadsEveryReferenceByItsID) {
  // The 404 for n-2 becomes one error, while n-1 and n-3 are still read in their order, and all
  // three references are requested.
  fake.On("GET", kNets + "/n-1", {200, R"({"name":"a"})"});
  fake.On("GET", kNets + "/n-2", {404, R"({"description":"gone"})"});
  fake.On("GET", kNets + "/n-3", {200, R"({"name":"c"})"});
  CaptureStderr();
  NetworksRead read = service.GetNetworks("ci-1", {Ref("n-1"), Ref("n-2"), Ref("n-3")});
  GetCapturedStderr();
  ASSERT_EQ(read.networks.size(), 2u);
  EXPECT_EQ(read.networks[0].Name, "a");
  EXPECT_EQ(read.networks[1].Name, "c");
  ASSERT_EQ(read.errors.size(), 1u);
  // SanitizeError reduces the failure to the description the service gave.
  EXPECT_EQ(SanitizeError(read.errors[0]).Text(), "gone");
  EXPECT_EQ(fake.Requests().size(), 3u);
}

}  // namespace
}  // namespace quorva::networks
