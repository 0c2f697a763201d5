// The ten operations of the network tag against the fake service: one table of successful calls
// (what goes out, the success text that comes back), then the statuses each operation documents
// or does not, empty bodies, bodies left unset and the list's filter query.

#include <functional>
#include <vector>

#include "api_fixture.h"
#include "api_operations.h"
#include "client/quorva_networks/quorva_networks_client.h"

namespace networks_api_test {
namespace {

using namespace quorva::testing;
namespace qn = client::quorva_networks;

using Call = std::function<std::expected<std::string, Failure>(client::VantorIaasAPI&,
                                                               const platform::openapi::AuthInfoWriter&)>;

const std::string kNets = "/quorva/v1/cloud-instances/{cloud_instance_id}/networks";
const std::string kNet = kNets + "/{network_id}";
const std::string kPorts = kNet + "/ports";
const std::string kPort = kPorts + "/{port_id}";

const std::string kNullNetwork =
    R"({"cidr":null,"dnsServers":null,"ipAddressMetrics":null,"ipAddressRanges":null,"jumbo":null,"name":null,)"
    R"("networkID":null,"type":null,"vlanID":null})";
const std::string kNullPort =
    R"({"description":null,"ipAddress":null,"macAddress":null,"portID":null,"status":null})";

auto Get(std::string net = "n1") {
  return qn::NewQuorvaNetworksGetParams().WithCloudInstanceID("ci-1").WithNetworkID(net);
}

std::vector<OpCase> Cases() {
  models::NetworkCreate create;
  create.Name = "net1";
  create.Cidr = "10.0.0.0/24";
  create.Type = "vlan";
  create.DNSServers = std::vector<std::string>{};
  models::IPAddressRange range;
  range.StartingIPAddress = "10.0.0.2";
  range.EndingIPAddress = "10.0.0.9";
  create.IPAddressRanges = std::vector<std::optional<models::IPAddressRange>>{range};
  models::NetworkUpdate update;
  update.Name = "net2";
  models::NetworkPortCreate portCreate;
  portCreate.Description = "d";
  models::NetworkPortUpdate portUpdate;
  portUpdate.VvmInstanceID = "vm-1";

  const std::string netJSON =
      R"({"networkID":"n1","name":"net1","vlanID":12,"ipAddressRanges":[{"startingIPAddress":"a","endingIPAddress":"b"}]})";
  const std::string netText =
      R"({"cidr":null,"dnsServers":null,"ipAddressMetrics":null,"ipAddressRanges":[{"endingIPAddress":"b",)"
      R"("startingIPAddress":"a"}],"jumbo":null,"name":"net1","networkID":"n1","type":null,"vlanID":12})";
  const std::string portJSON = R"({"portID":"p1","status":"DOWN","vvmInstance":{"vvmInstanceID":"vm-1"}})";
  const std::string portText =
      R"({"description":null,"ipAddress":null,"macAddress":null,"portID":"p1","vvmInstance":{"vvmInstanceID":"vm-1"},"status":"DOWN"})";

  return {
      {"quorva.networks.delete",
       "DELETE",
       "/quorva/v1/cloud-instances/ci-1/networks/n1",
       "",
       "",
       {200, "{}"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaNetworks->QuorvaNetworksDelete(
             qn::NewQuorvaNetworksDeleteParams().WithCloudInstanceID("ci-1").WithNetworkID("n1"), auth));
       },
       "[DELETE " + kNet + "][200] quorvaNetworksDeleteOK {}"},
      {"quorva.networks.get",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/networks/n1",
       "",
       "",
       {200, netJSON},
       [](auto& api, auto& auth) { return TextOf(api.QuorvaNetworks->QuorvaNetworksGet(Get(), auth)); },
       "[GET " + kNet + "][200] quorvaNetworksGetOK " + netText},
      {"quorva.networks.getall",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/networks",
       "",
       "",
       {200, R"({"networks":[{"networkID":"n1","name":"net1","vlanID":12,"href":"/n1"},null]})"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaNetworks->QuorvaNetworksGetall(
             qn::NewQuorvaNetworksGetallParams().WithCloudInstanceID("ci-1"), auth));
       },
       "[GET " + kNets +
           R"(][200] quorvaNetworksGetallOK {"networks":[{"href":"/n1","jumbo":null,"name":"net1",)"
           R"("networkID":"n1","type":null,"vlanID":12},null]})"},
      {"quorva.networks.ports.delete",
       "DELETE",
       "/quorva/v1/cloud-instances/ci-1/networks/n1/ports/p1",
       "",
       "",
       {200, ""},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaNetworks->QuorvaNetworksPortsDelete(qn::NewQuorvaNetworksPortsDeleteParams()
                                                                         .WithCloudInstanceID("ci-1")
                                                                         .WithNetworkID("n1")
                                                                         .WithPortID("p1"),
                                                                     auth));
       },
       "[DELETE " + kPort + "][200] quorvaNetworksPortsDeleteOK null"},
      {"quorva.networks.ports.get",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/networks/n1/ports/p1",
       "",
       "",
       {200, portJSON},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaNetworks->QuorvaNetworksPortsGet(
             qn::NewQuorvaNetworksPortsGetParams().WithCloudInstanceID("ci-1").WithNetworkID("n1").WithPortID(
                 "p1"),
             auth));
       },
       "[GET " + kPort + "][200] quorvaNetworksPortsGetOK " + portText},
      {"quorva.networks.ports.getall",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/networks/n1/ports",
       "",
       "",
       {200, ""},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaNetworks->QuorvaNetworksPortsGetall(
             qn::NewQuorvaNetworksPortsGetallParams().WithCloudInstanceID("ci-1").WithNetworkID("n1"), auth));
       },
       "[GET " + kPorts + R"(][200] quorvaNetworksPortsGetallOK {"ports":null})"},
      {"quorva.networks.ports.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1/networks/n1/ports",
       "",
       "{\"description\":\"d\"}\n",
       {201, ""},
       [portCreate](auto& api, auto& auth) {
         return TextOf(api.QuorvaNetworks->QuorvaNetworksPortsPost(
             qn::NewQuorvaNetworksPortsPostParams().WithCloudInstanceID("ci-1").WithNetworkID("n1").WithBody(
                 portCreate),
             auth));
       },
       "[POST " + kPorts + "][201] quorvaNetworksPortsPostCreated " + kNullPort},
      {"quorva.networks.ports.put",
       "PUT",
       "/quorva/v1/cloud-instances/ci-1/networks/n1/ports/p1",
       "",
       "{\"vvmInstanceID\":\"vm-1\"}\n",
       {200, portJSON},
       [portUpdate](auto& api, auto& auth) {
         return TextOf(api.QuorvaNetworks->QuorvaNetworksPortsPut(qn::NewQuorvaNetworksPortsPutParams()
                                                                      .WithCloudInstanceID("ci-1")
                                                                      .WithNetworkID("n1")
                                                                      .WithPortID("p1")
                                                                      .WithBody(portUpdate),
                                                                  auth));
       },
       "[PUT " + kPort + "][200] quorvaNetworksPortsPutOK " + portText},
      {"quorva.networks.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1/networks",
       "",
       R"({"cidr":"10.0.0.0/24","dnsServers":[],"ipAddressRanges":[{"endingIPAddress":"10.0.0.9",)"
       R"("startingIPAddress":"10.0.0.2"}],"name":"net1","type":"vlan"})"
       "\n",
       {201, netJSON},
       [create](auto& api, auto& auth) {
         return TextOf(api.QuorvaNetworks->QuorvaNetworksPost(
             qn::NewQuorvaNetworksPostParams().WithCloudInstanceID("ci-1").WithBody(create), auth));
       },
       "[POST " + kNets + "][201] quorvaNetworksPostCreated " + netText},
      {"quorva.networks.put",
       "PUT",
       "/quorva/v1/cloud-instances/ci-1/networks/n1",
       "",
       "{\"dnsServers\":null,\"ipAddressRanges\":null,\"name\":\"net2\"}\n",
       {200, "{}"},
       [update](auto& api, auto& auth) {
         return TextOf(api.QuorvaNetworks->QuorvaNetworksPut(
             qn::NewQuorvaNetworksPutParams().WithCloudInstanceID("ci-1").WithNetworkID("n1").WithBody(
                 update),
             auth));
       },
       "[PUT " + kNet + "][200] quorvaNetworksPutOK " + kNullNetwork},
  };
}

class NetworkOperations : public ApiTest {};

TEST_F(NetworkOperations, EachOperationEndToEnd) {
  auto cases = Cases();
  ASSERT_EQ(cases.size(), 10u);
  RunOperations(fake, *api, bearer, cases);
}

TEST_F(NetworkOperations, DocumentedAndUndocumentedStatuses) {
  const std::string path = "/quorva/v1/cloud-instances/ci-1/networks/n1";
  const std::string portPath = path + "/ports/p1";
  const std::string err = R"({"message":"m"})";
  struct Case {
    const char* what;
    std::string method, target;
    CannedAnswer answer;
    Call call;
    std::function<bool(const Failure&)> typed;  // null: the generic API error
    std::string want;
  };
  auto get = [](auto& api, auto& auth) { return TextOf(api.QuorvaNetworks->QuorvaNetworksGet(Get(), auth)); };
  auto put = [](auto& api, auto& auth) {
    return TextOf(api.QuorvaNetworks->QuorvaNetworksPut(
        qn::NewQuorvaNetworksPutParams().WithCloudInstanceID("ci-1").WithNetworkID("n1"), auth));
  };
  auto del = [](auto& api, auto& auth) {
    return TextOf(api.QuorvaNetworks->QuorvaNetworksDelete(
        qn::NewQuorvaNetworksDeleteParams().WithCloudInstanceID("ci-1").WithNetworkID("n1"), auth));
  };
  auto portPost = [](auto& api, auto& auth) {
    return TextOf(api.QuorvaNetworks->QuorvaNetworksPortsPost(
        qn::NewQuorvaNetworksPortsPostParams().WithCloudInstanceID("ci-1").WithNetworkID("n1"), auth));
  };
  auto portGet = [](auto& api, auto& auth) {
    return TextOf(api.QuorvaNetworks->QuorvaNetworksPortsGet(
        qn::NewQuorvaNetworksPortsGetParams().WithCloudInstanceID("ci-1").WithNetworkID("n1").WithPortID(
            "p1"),
        auth));
  };
  auto portDelete = [](auto& api, auto& auth) {
    return TextOf(api.QuorvaNetworks->QuorvaNetworksPortsDelete(
        qn::NewQuorvaNetworksPortsDeleteParams().WithCloudInstanceID("ci-1").WithNetworkID("n1").WithPortID(
            "p1"),
        auth));
  };
  std::vector<Case> cases = {
      {"get 200 with an empty body",
       "GET",
       path,
       {200, ""},
       get,
       nullptr,
       "[GET " + kNet + "][200] quorvaNetworksGetOK " + kNullNetwork},
      {"get 404 with an empty body",
       "GET",
       path,
       {404, ""},
       get,
       IsA<qn::QuorvaNetworksGetNotFound>,
       "[GET " + kNet + "][404] quorvaNetworksGetNotFound {}"},
      {"get 400",
       "GET",
       path,
       {400, err},
       get,
       IsA<qn::QuorvaNetworksGetBadRequest>,
       "[GET " + kNet + "][400] quorvaNetworksGetBadRequest " + err},
      {"get with a body that is no JSON", "GET", path, {200, "<html>"}, get, nullptr, ""},
      {"put 201 is not documented",
       "PUT",
       path,
       {201, "{}"},
       put,
       nullptr,
       GenericError("PUT", kNet, "quorva.networks.put", 201)},
      {"put 422",
       "PUT",
       path,
       {422, err},
       put,
       IsA<qn::QuorvaNetworksPutUnprocessableEntity>,
       "[PUT " + kNet + "][422] quorvaNetworksPutUnprocessableEntity " + err},
      {"delete 404 is not documented",
       "DELETE",
       path,
       {404, err},
       del,
       nullptr,
       GenericError("DELETE", kNet, "quorva.networks.delete", 404)},
      {"delete 410",
       "DELETE",
       path,
       {410, ""},
       del,
       IsA<qn::QuorvaNetworksDeleteGone>,
       "[DELETE " + kNet + "][410] quorvaNetworksDeleteGone {}"},
      {"port create 200 is not documented",
       "POST",
       path + "/ports",
       {200, "{}"},
       portPost,
       nullptr,
       GenericError("POST", kPorts, "quorva.networks.ports.post", 200)},
      {"port create 409",
       "POST",
       path + "/ports",
       {409, err},
       portPost,
       IsA<qn::QuorvaNetworksPortsPostConflict>,
       "[POST " + kPorts + "][409] quorvaNetworksPortsPostConflict " + err},
      {"port get 400 is not documented",
       "GET",
       portPath,
       {400, err},
       portGet,
       nullptr,
       GenericError("GET", kPort, "quorva.networks.ports.get", 400)},
      {"port get 404",
       "GET",
       portPath,
       {404, err},
       portGet,
       IsA<qn::QuorvaNetworksPortsGetNotFound>,
       "[GET " + kPort + "][404] quorvaNetworksPortsGetNotFound " + err},
      {"port delete 404 is not documented",
       "DELETE",
       portPath,
       {404, err},
       portDelete,
       nullptr,
       GenericError("DELETE", kPort, "quorva.networks.ports.delete", 404)},
      {"port delete 500",
       "DELETE",
       portPath,
       {500, err},
       portDelete,
       IsA<qn::QuorvaNetworksPortsDeleteInternalServerError>,
       "[DELETE " + kPort + "][500] quorvaNetworksPortsDeleteInternalServerError " + err},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Clear();
    fake.On(c.method, c.target, c.answer);
    auto text = c.call(*api, bearer);
    if (c.want.empty()) {  // a decoding failure: neither a result nor a typed error
      ASSERT_FALSE(text);
      EXPECT_EQ(text.error().As<qn::QuorvaNetworksGetOK>(), nullptr);
      continue;
    }
    if (!c.typed && text) {
      EXPECT_EQ(*text, c.want);
      continue;
    }
    ASSERT_FALSE(text) << *text;
    if (c.typed) {
      EXPECT_TRUE(c.typed(text.error()));
    }
    EXPECT_EQ(text.error().Text(), c.want);
  }
}

TEST_F(NetworkOperations, PostTellsItsTwoSuccessesApart) {
  const std::string path = "/quorva/v1/cloud-instances/ci-1/networks";
  auto post = [&] {
    return api->QuorvaNetworks->QuorvaNetworksPost(
        qn::NewQuorvaNetworksPostParams().WithCloudInstanceID("ci-1"), bearer);
  };
  fake.On("POST", path, {200, R"({"name":"a"})"});
  auto ok = post();
  ASSERT_TRUE(ok);
  ASSERT_TRUE(ok->OK);
  EXPECT_FALSE(ok->Created);
  EXPECT_EQ(ok->OK->Payload->Name.value_or(""), "a");
  EXPECT_EQ(fake.LastRequest().body, "");  // no body set, none sent

  fake.On("POST", path, {201, R"({"name":"b"})"});
  auto created = post();
  ASSERT_TRUE(created);
  EXPECT_FALSE(created->OK);
  ASSERT_TRUE(created->Created);
  EXPECT_EQ(created->Created->Payload->Name.value_or(""), "b");
}

TEST_F(NetworkOperations, TheListSendsItsFilterOnlyWhenNotEmpty) {
  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/networks", {200, R"({"networks":[]})"});
  for (auto filter : {std::optional<std::string>(), std::optional<std::string>("")}) {
    ASSERT_TRUE(api->QuorvaNetworks->QuorvaNetworksGetall(
        qn::NewQuorvaNetworksGetallParams().WithCloudInstanceID("ci-1").WithFilter(filter), bearer));
    EXPECT_EQ(fake.LastRequest().query, "");
  }
  ASSERT_TRUE(api->QuorvaNetworks->QuorvaNetworksGetall(
      qn::NewQuorvaNetworksGetallParams().WithCloudInstanceID("ci-1").WithFilter("a b"), bearer));
  EXPECT_EQ(fake.LastRequest().query, "filter=a+b");
}

}  // namespace
}  // namespace networks_api_test
