/*
 * Maps service payloads to the output records and defines how each record is rendered. Each
 * ToValue builds its RecordSchema once, in a function-local static initialized on the first call,
 * naming each field with its per-format tag string. Make then applies that schema to *this. The
 * load functions copy optional payload fields into plain fields, using empty text or zero where a
 * value is absent. The CloudID of a network record comes from the caller rather than from the
 * payload.
 */
#include "quorva/cmd/networks/records.h"

#include "platform/values/schema.h"

namespace quorva::cmd::networks {

namespace {

using platform::values::RecordSchema;

// An absent value and an empty string both come out as "", so output cannot tell them apart.
std::string TextOf(const std::optional<std::string>& v) {
  return v.value_or("");
}

}  // namespace

// The range schema carries only yaml and json tags, no csv or table tag.
platform::values::Value ipRange::ToValue() const {
  // The static is built on the first call and reused afterwards. The field-name strings and member
  // pointers must stay paired as written.
  static const auto schema = RecordSchema<ipRange>("networks.ipRange")
                                 .Field("StartIP", &ipRange::StartIP, R"(yaml:"start" json:"start")")
                                 .Field("EndIP", &ipRange::EndIP, R"(yaml:"end" json:"end")");
  return schema.Make(*this);
}

// The four metrics are doubles, so Utilization is emitted as whatever number the payload held,
// without conversion here.
platform::values::Value ipAddressMetrics::ToValue() const {
  using M = ipAddressMetrics;
  static const auto schema =
      RecordSchema<M>("networks.ipAddressMetrics")
          .Field("Total", &M::Total, R"(yaml:"total" json:"total" csv:"total" table:"Total")")
          .Field("Used", &M::Used, R"(yaml:"used" json:"used" csv:"used" table:"Used")")
          .Field("Available", &M::Available,
                 R"(yaml:"available" json:"available" csv:"available" table:"Available")")
          .Field("Utilization", &M::Utilization,
                 R"(yaml:"utilization" json:"utilization" csv:"utilization" table:"Utilization")");
  return schema.Make(*this);
}

// The schema covers all nine Network fields. IPAddressRanges renders through ipRange's own schema
// tags.
platform::values::Value Network::ToValue() const {
  static const auto schema =
      RecordSchema<Network>("networks.Network")
          .Field("NetworkID", &Network::NetworkID,
                 R"(yaml:"networkID" json:"networkID" csv:"network_id" table:"NetworkID")")
          .Field("Name", &Network::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("CloudID", &Network::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")")
          .Field("VLANID", &Network::VLANID, R"(yaml:"vlanID" json:"vlanID" csv:"vlan_id" table:"VLANID")")
          .Field("CIDR", &Network::CIDR, R"(yaml:"cidr" json:"cidr" csv:"cidr" table:"CIDR")")
          .Field(
              "IPAddressRanges", &Network::IPAddressRanges,
              R"(yaml:"ipAddressRanges" json:"ipAddressRanges" csv:"ip_address_ranges" table:"IPAddressRanges")")
          .Field("Gateway", &Network::Gateway,
                 R"(yaml:"gateway" json:"gateway" csv:"gateway" table:"Gateway")")
          .Field("DNSServers", &Network::DNSServers,
                 R"(yaml:"dnsServers" json:"dnsServers" csv:"dns_servers" table:"DNSServers")")
          .Field(
              "IPAddressMetrics", &Network::IPAddressMetrics,
              R"(yaml:"ipAddressMetrics" json:"ipAddressMetrics" csv:"ip_address_metrics{total used available utilization}" table:"-")");
  return schema.Make(*this);
}

// The same first four fields and tags as Network, so list and describe name shared columns alike.
platform::values::Value NetworkQuick::ToValue() const {
  static const auto schema =
      RecordSchema<NetworkQuick>("networks.NetworkQuick")
          .Field("NetworkID", &NetworkQuick::NetworkID,
                 R"(yaml:"networkID" json:"networkID" csv:"network_id" table:"NetworkID")")
          .Field("Name", &NetworkQuick::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("CloudID", &NetworkQuick::CloudID,
                 R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")")
          .Field("VLANID", &NetworkQuick::VLANID,
                 R"(yaml:"vlanID" json:"vlanID" csv:"vlan_id" table:"VLANID")");
  return schema.Make(*this);
}

platform::values::Value NetworkPortsQuick::ToValue() const {
  using P = NetworkPortsQuick;
  static const auto schema =
      RecordSchema<P>("networks.NetworkPortsQuick")
          .Field("PortID", &P::PortID, R"(yaml:"portID" json:"portID" csv:"port_id" table:"PortID")")
          .Field("Description", &P::Description,
                 R"(yaml:"description" json:"description" csv:"description" table:"Description")")
          .Field("IPAddress", &P::IPAddress,
                 R"(yaml:"ipAddress" json:"ipAddress" csv:"ip_address" table:"IPAddress")")
          .Field("MacAddress", &P::MacAddress,
                 R"(yaml:"macAddress" json:"macAddress" csv:"mac_address" table:"MACAddress")")
          .Field("VvmInstanceID", &P::VvmInstanceID,
                 R"(yaml:"instanceID" json:"instanceID" csv:"instance_id" table:"InstanceID")")
          .Field("Status", &P::Status, R"(yaml:"status" json:"status" csv:"status" table:"Status")");
  return schema.Make(*this);
}

// VLANID falls back to 0 and the text fields to "". Null range entries are dropped, and a missing
// end becomes "". For example, ranges [null, {start "a", end absent}] give one ipRange {"a", ""}.
Network loadNetworkInstance(const models::Network& payload, const std::string& cloudID) {
  Network n;
  n.CloudID = cloudID;
  n.NetworkID = TextOf(payload.NetworkID);
  n.VLANID = payload.VlanID.value_or(0);
  n.Name = TextOf(payload.Name);
  n.CIDR = TextOf(payload.Cidr);
  // IPAddressRanges is an optional list of optional ranges, so both levels are tested.
  if (payload.IPAddressRanges) {
    for (const auto& r : *payload.IPAddressRanges) {
      if (r) n.IPAddressRanges.push_back({TextOf(r->StartingIPAddress), TextOf(r->EndingIPAddress)});
    }
  }
  n.Gateway = payload.Gateway;
  // A missing DNS list becomes an empty vector.
  n.DNSServers = payload.DNSServers.value_or(std::vector<std::string>{});
  // Without metrics, the record keeps the zero defaults from ipAddressMetrics.
  if (const auto& m = payload.IPAddressMetrics) {
    // The braces follow the member order Total, Used, Available, Utilization; reordering the
    // struct would shift these values.
    n.IPAddressMetrics = {m->Total.value_or(0), m->Used.value_or(0), m->Available.value_or(0),
                          m->Utilization.value_or(0)};
  }
  return n;
}

NetworkQuick loadNetworkQuick(const models::NetworkReference& ref, const std::string& cloudID) {
  // Positional init in the order NetworkID, Name, CloudID, VLANID. The first three are all
  // strings, so reordering the struct would silently swap them.
  return {TextOf(ref.NetworkID), TextOf(ref.Name), cloudID, ref.VlanID.value_or(0)};
}

NetworkPortsQuick loadNetworkPortsQuick(const models::NetworkPort& port) {
  // All six fields are strings filled by position, so the struct's member order must match this
  // list. A port without a VvmInstance shows an empty instance ID.
  return {TextOf(port.PortID),
          TextOf(port.Description),
          TextOf(port.IPAddress),
          TextOf(port.MacAddress),
          port.VvmInstance ? port.VvmInstance->VvmInstanceID : std::string(),
          TextOf(port.Status)};
}

}  // namespace quorva::cmd::networks
