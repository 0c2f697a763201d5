// The network and port payloads from one table: how each is written, how it reads back, and what
// Validate reports (check order, prefixed names of nested records and list entries).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "models/ip_address_range.h"
#include "models/network.h"
#include "models/network_create.h"
#include "models/network_port.h"
#include "models/network_port_create.h"
#include "models/network_port_update.h"
#include "models/network_ports.h"
#include "models/network_reference.h"
#include "models/network_update.h"
#include "models/networks.h"
#include "payload_checks.h"

namespace networks_api_test {
namespace {

using quorva::testing::Failures;
using quorva::testing::Read;
using quorva::testing::Written;

const std::string kList = "validation failure list:\n";

const char* kNetwork =
    R"({"cidr":"10.0.0.0/24","dnsServers":[],"ipAddressMetrics":{"available":1,"total":2,"used":1,"utilization":50},)"
    R"("ipAddressRanges":[{"endingIPAddress":"10.0.0.9","startingIPAddress":"10.0.0.2"}],"jumbo":false,)"
    R"("name":"n","networkID":"id","type":"vlan","vlanID":10})";

models::IPAddressRange Range(std::string start, std::string end) {
  models::IPAddressRange r;
  r.StartingIPAddress = std::move(start);
  r.EndingIPAddress = std::move(end);
  return r;
}

struct Case {
  const char* what;
  std::function<std::string()> got;
  std::string want;
};

TEST(NetworkPayloads, WritingReadingAndValidating) {
  std::vector<Case> cases = {
      // ---- writing request bodies ----
      {"create without lists or type",
       [] {
         models::NetworkCreate c;
         return Written(c);
       },
       R"({"dnsServers":null,"ipAddressRanges":null,"type":null})"},
      {"create with empty lists and every plain field",
       [] {
         models::NetworkCreate c;
         c.Cidr = "10.0.0.0/24";
         c.DNSServers = std::vector<std::string>{};
         c.Gateway = "10.0.0.1";
         c.IPAddressRanges = std::vector<std::optional<models::IPAddressRange>>{};
         c.Jumbo = true;
         c.Name = "net1";
         c.Type = "vlan";
         return Written(c);
       },
       R"({"cidr":"10.0.0.0/24","dnsServers":[],"gateway":"10.0.0.1","ipAddressRanges":[],"jumbo":true,)"
       R"("name":"net1","type":"vlan"})"},
      {"a range writes its ending address first",
       [] {
         models::NetworkCreate c;
         c.IPAddressRanges =
             std::vector<std::optional<models::IPAddressRange>>{Range("a", "b"), std::nullopt};
         return Written(c);
       },
       R"({"dnsServers":null,"ipAddressRanges":[{"endingIPAddress":"b","startingIPAddress":"a"},null],"type":null})"},
      {"update with a name only",
       [] {
         models::NetworkUpdate u;
         u.Name = "net2";
         return Written(u);
       },
       R"({"dnsServers":null,"ipAddressRanges":null,"name":"net2"})"},
      {"update with an empty gateway",
       [] {
         models::NetworkUpdate u;
         u.Gateway = "";
         return Written(u);
       },
       R"({"dnsServers":null,"gateway":"","ipAddressRanges":null})"},
      {"port update with nothing set", [] { return Written(models::NetworkPortUpdate{}); }, "{}"},
      {"port update with both set empty",
       [] {
         models::NetworkPortUpdate u;
         u.Description = "";
         u.VvmInstanceID = "";
         return Written(u);
       },
       R"({"description":"","vvmInstanceID":""})"},
      {"port create with nothing set", [] { return Written(models::NetworkPortCreate{}); }, "{}"},
      {"port create leaves an empty field out",
       [] {
         models::NetworkPortCreate c;
         c.IPAddress = "10.0.0.5";
         return Written(c);
       },
       R"({"ipAddress":"10.0.0.5"})"},

      // ---- reading answers ----
      {"a network keeps its own keys and drops others",
       [] {
         return Written(Read<models::Network>(
             R"({"zz":1,"name":"n","gateway":"g","cloudConnections":[{"href":"/c","cloudConnectionID":"c1"},null],)"
             R"("dhcpManaged":true,"publicIPAddressRanges":[]})"));
       },
       R"({"cidr":null,"cloudConnections":[{"cloudConnectionID":"c1","href":"/c"},null],"dhcpManaged":true,)"
       R"("dnsServers":null,"gateway":"g","ipAddressMetrics":null,"ipAddressRanges":null,"jumbo":null,"name":"n",)"
       R"("networkID":null,"type":null,"vlanID":null})"},
      {"a reference",
       [] { return Written(Read<models::NetworkReference>(R"({"vlanID":7.5,"jumbo":false})")); },
       R"({"href":null,"jumbo":false,"name":null,"networkID":null,"type":null,"vlanID":7.5})"},
      {"a port keeps its instance before its status",
       [] {
         return Written(Read<models::NetworkPort>(
             R"({"status":"ACTIVE","vvmInstance":{"vvmInstanceID":"vm1","href":"/vm1"},"portID":"p1","externalIP":""})"));
       },
       R"({"description":null,"ipAddress":null,"macAddress":null,"portID":"p1","vvmInstance":{"href":"/vm1",)"
       R"("vvmInstanceID":"vm1"},"status":"ACTIVE"})"},
      {"a port without instance", [] { return Written(Read<models::NetworkPort>("{}")); },
       R"({"description":null,"ipAddress":null,"macAddress":null,"portID":null,"status":null})"},
      {"an empty port list", [] { return Written(Read<models::NetworkPorts>(R"({"ports":[]})")); },
       R"({"ports":[]})"},

      // ---- Validate ----
      {"a complete network", [] { return Failures(Read<models::Network>(kNetwork)); }, ""},
      {"create without type", [] { return Failures(models::NetworkCreate{}); },
       kList + "type in body is required"},
      {"create with the type in capitals",
       [] {
         models::NetworkCreate c;
         c.Type = "VLAN";
         return Failures(c);
       },
       kList + "type in body should be one of [vlan pub-vlan]"},
      {"create with pub-vlan",
       [] {
         models::NetworkCreate c;
         c.Type = "pub-vlan";
         return Failures(c);
       },
       ""},
      {"networks with an empty list", [] { return Failures(Read<models::Networks>(R"({"networks":[]})")); },
       ""},
      {"networks without the key", [] { return Failures(Read<models::Networks>("{}")); },
       kList + "networks in body is required"},
      {"a reference in a list",
       [] {
         return Failures(Read<models::Networks>(
             R"({"networks":[null,{"href":"h","jumbo":true,"name":"n","networkID":"i","type":"pub-vlan","vlanID":1},)"
             R"({"href":"h","jumbo":true,"name":"n","networkID":"i","type":"x","vlanID":1}]})"));
       },
       kList + kList + "networks.2.type in body should be one of [vlan pub-vlan]"},
      {"the first incomplete range only, then later fields",
       [] {
         auto n = Read<models::Network>(kNetwork);
         n.IPAddressRanges = std::vector<std::optional<models::IPAddressRange>>{
             models::IPAddressRange{}, Range("a", "b"), models::IPAddressRange{}};
         n.VlanID.reset();
         return Failures(n);
       },
       kList + kList + "ipAddressRanges.0.endingIPAddress in body is required\n" +
           "ipAddressRanges.0.startingIPAddress in body is required\nvlanID in body is required"},
      {"a null range is skipped, the second incomplete one named by its index",
       [] {
         auto n = Read<models::Network>(kNetwork);
         models::IPAddressRange r;
         r.StartingIPAddress = "a";
         n.IPAddressRanges = std::vector<std::optional<models::IPAddressRange>>{std::nullopt, r};
         return Failures(n);
       },
       kList + kList + "ipAddressRanges.1.endingIPAddress in body is required"},
      {"the metrics name their own failures",
       [] {
         auto n = Read<models::Network>(kNetwork);
         n.IPAddressMetrics->Total.reset();
         return Failures(n);
       },
       kList + kList + "ipAddressMetrics.ipAddressMetrics.total in body is required"},
      {"missing metrics are reported once",
       [] {
         auto n = Read<models::Network>(kNetwork);
         n.IPAddressMetrics.reset();
         n.Type = "Vlan";
         return Failures(n);
       },
       kList + "ipAddressMetrics in body is required\ntype in body should be one of [vlan pub-vlan]"},
      {"an empty network fails for every required field in key order",
       [] { return Failures(models::Network{}); },
       kList +
           "cidr in body is required\ndnsServers in body is required\nipAddressMetrics in body is "
           "required\n" +
           "ipAddressRanges in body is required\njumbo in body is required\nname in body is required\n" +
           "networkID in body is required\ntype in body is required\nvlanID in body is required"},
      {"a port without its required fields",
       [] { return Failures(Read<models::NetworkPort>(R"({"portID":"p","vvmInstance":{}})")); },
       kList +
           "description in body is required\nipAddress in body is required\nmacAddress in body is "
           "required\n" +
           "status in body is required"},
      {"ports without the key", [] { return Failures(models::NetworkPorts{}); },
       kList + "ports in body is required"},
      {"the port bodies have no checks",
       [] { return Failures(models::NetworkPortUpdate{}) + Failures(models::NetworkPortCreate{}); }, ""},
      {"update checks its ranges",
       [] {
         models::NetworkUpdate u;
         u.IPAddressRanges = std::vector<std::optional<models::IPAddressRange>>{models::IPAddressRange{}};
         return Failures(u);
       },
       kList + kList + "ipAddressRanges.0.endingIPAddress in body is required\n" +
           "ipAddressRanges.0.startingIPAddress in body is required"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got(), c.want) << c.what;
  }
}

TEST(NetworkPayloads, FailureNamesCarryTheirPrefixes) {
  auto n = Read<models::Network>(kNetwork);
  n.IPAddressMetrics->Total.reset();
  n.IPAddressRanges =
      std::vector<std::optional<models::IPAddressRange>>{Range("a", "b"), models::IPAddressRange{}};
  auto v = n.Validate();
  ASSERT_FALSE(v);
  ASSERT_EQ(v.error().Members().size(), 2u);
  EXPECT_EQ(v.error().Members()[0].Members().at(0).Name(), "ipAddressMetrics.ipAddressMetrics.total");
  EXPECT_EQ(v.error().Members()[1].Members().at(0).Name(), "ipAddressRanges.1.endingIPAddress");
  EXPECT_TRUE(n.ContextValidate({}));
}

TEST(NetworkPayloads, UnmarshalKeepsTheTargetOnAParseFailure) {
  auto n = Read<models::Network>(kNetwork);
  EXPECT_FALSE(n.UnmarshalBinary("{\"name\":"));
  EXPECT_EQ(n.Name.value_or(""), "n");
}

}  // namespace
}  // namespace networks_api_test
