// The VM-instance output records: what each builder takes from the payloads, and the keys each
// output form writes.

#include "quorva/cmd/instances/records.h"

#include <gtest/gtest.h>

#include "quorva/buildinfo.h"
#include "quorva/util/renderer/formatter.h"

namespace quorva::cmd::instances {
namespace {

// Parses the JSON into a payload. A parse failure is recorded as a test failure, but whatever p
// holds is still returned.
models::VVMInstance Payload(std::string_view json) {
  models::VVMInstance p;
  EXPECT_TRUE(p.UnmarshalBinary(json)) << json;
  return p;
}

// Renders one record through the shared formatter. A failed render is recorded and returns an
// empty string.
std::string Format(const Instance& i, std::string_view format) {
  util::renderer::Formatter f;
  f.LoadObject(i);
  auto text = f.FormatObject(format);
  EXPECT_TRUE(text) << format;
  return text ? text->text : "";
}

// Licences are copied only when the OS type is "tarsi". For other types, YAML leaves out the key
// and JSON writes an empty object. For tarsi, YAML lowercases the keys and writes unset licences
// as null, while JSON leaves unset ones out.
TEST(LoadVVMInstance, LicencesOnlyForTarsi) {
  const std::string licences = R"("softwareLicenses":{"tarsiKVA":true,"tarsiDWS":true,"tarsiDWSUsers":5})";
  Instance orvix = loadVVMInstance("ci", Payload(R"({"osType":"orvix",)" + licences + "}"), {});
  EXPECT_FALSE(orvix.SoftwareLicenses.TarsiKVA);
  EXPECT_EQ(Format(orvix, "yaml").find("softwareLicenses"), std::string::npos);
  EXPECT_NE(Format(orvix, "json").find(R"("softwareLicenses": {})"), std::string::npos)
      << Format(orvix, "json");

  Instance tarsi = loadVVMInstance("ci", Payload(R"({"osType":"tarsi",)" + licences + "}"), {});
  EXPECT_EQ(tarsi.SoftwareLicenses.TarsiDWSUsers, 5);
  const std::string yaml = Format(tarsi, "yaml");
  EXPECT_NE(
      yaml.find("softwareLicenses:\n  tarsikva: true\n  tarsilqm: null\n  tarsihxv: null\n  tarsidws: true\n"
                "  tarsidwsusers: 5\n"),
      std::string::npos)
      << yaml;
  const std::string json = Format(tarsi, "json");
  EXPECT_NE(json.find("\"tarsiKVA\": true"), std::string::npos) << json;
  EXPECT_EQ(json.find("tarsiLQM"), std::string::npos) << json;
}

// A default payload gives an empty instance ID, "-" for each missing text in health and fault,
// zero for numbers, and the zero time as the creation date.
TEST(LoadVVMInstance, MissingValuesShowDashesAndZeros) {
  Instance bare = loadVVMInstance("ci-1", models::VVMInstance{}, {std::nullopt});
  EXPECT_EQ(bare.CloudID, "ci-1");
  EXPECT_EQ(bare.InstanceID, "");
  EXPECT_EQ(bare.Health.Status + bare.Health.LastUpdate + bare.Health.Reason, "---");
  EXPECT_EQ(bare.Fault.Code, 0);
  EXPECT_EQ(bare.Fault.Created + bare.Fault.Details + bare.Fault.Message, "---");
  EXPECT_EQ(bare.VCPUs, 0);
  EXPECT_EQ(bare.CreationDate, "0001-01-01T00:00:00.000Z");
  EXPECT_TRUE(bare.Volumes.empty());  // a null reference is no volume
  // Outside a pool, JSON still writes the pool's two members and YAML leaves it out.
  EXPECT_NE(Format(bare, "json").find(R"("spp": {
    "ID": "",
    "name": ""
  })"),
            std::string::npos);
  EXPECT_EQ(Format(bare, "yaml").find("spp:"), std::string::npos);

  // A partial health or fault block still gives "-" for each missing member. VCPUs come only from
  // virtualCores.assigned, so a max of 4 alone leaves them at 0, and assigned 3 gives 3.
  Instance sick = loadVVMInstance(
      "ci",
      Payload(R"({"health":{"status":"OK"},"fault":{"code":3,"message":"m"},"virtualCores":{"max":4}})"), {});
  EXPECT_EQ(sick.Health.Status, "OK");
  EXPECT_EQ(sick.Health.Reason, "-");
  EXPECT_EQ(sick.Fault.Code, 3);
  EXPECT_EQ(sick.Fault.Details, "-");
  EXPECT_EQ(sick.Fault.Message, "m");
  EXPECT_EQ(sick.VCPUs, 0);  // no assigned cores
  EXPECT_EQ(loadVVMInstance("ci", Payload(R"({"virtualCores":{"assigned":3}})"), {}).VCPUs, 3);
}

// Each address takes its IP from the "ip" member, so the first address, which has only ipAddress,
// gets an empty IP. The null entry is dropped, which leaves two networks.
TEST(LoadVVMInstance, AddressesGiveTheirIPNotTheirIPAddress) {
  auto p = Payload(
      R"({"addresses":[{"ipAddress":"10.0.0.9","macAddress":"m1","networkName":"n1","networkID":"id1"},null,)"
      R"({"ip":"10.0.0.2","ipAddress":"x"}],"volumeIDs":["v1"]})");
  Instance i = loadVVMInstance("ci", p, {});
  ASSERT_EQ(i.Networks.size(), 2u);
  EXPECT_EQ(i.Networks[0].IPAddress, "");
  EXPECT_EQ(i.Networks[0].NetworkID, "id1");
  EXPECT_EQ(i.Networks[1].IPAddress, "10.0.0.2");
  EXPECT_EQ(i.VolumeIDs, std::vector<std::string>{"v1"});

  // The quick record reads addresses the same way and keeps one IP per non-null address, even when
  // that IP is empty. A health status that is empty or absent shows as "-".
  models::VVMInstanceReference ref;
  ASSERT_TRUE(ref.UnmarshalBinary(
      R"({"vvmInstanceID":"i1","health":{"status":""},"addresses":[{"ipAddress":"x"},{"ip":"1.2.3.4"}]})"));
  InstanceQuick q = loadVVMInstanceQuick("ci", ref);
  EXPECT_EQ(q.IPs, (std::vector<std::string>{"", "1.2.3.4"}));
  EXPECT_EQ(q.Health, "-");
  EXPECT_EQ(loadVVMInstanceQuick("ci", models::VVMInstanceReference{}).Health, "-");
}

// SRC groups are flattened in order, skipping null groups and null entries, which gives 3 codes
// from 2 groups. Each code gets a search link whose scope follows the system type.
TEST(LoadVVMInstance, EverySRCInOrderWithItsLink) {
  auto p =
      Payload(R"({"sysType":"q970","srcs":[[{"src":"A1","timestamp":"t1"},{"src":"A2","timestamp":"t2"}],)"
              R"(null,[{"src":"B1","timestamp":"t3"},null]]})");
  Instance i = loadVVMInstance("ci", p, {});
  ASSERT_EQ(i.SRCs.size(), 3u);
  EXPECT_EQ(i.SRCs[0].Src + i.SRCs[1].Src + i.SRCs[2].Src, "A1A2B1");
  EXPECT_EQ(i.SRCs[2].Timestamp, "t3");
  EXPECT_EQ(i.SRCs[2].Ref,
            std::string("https://") + buildinfo::kDocsHost + "/docs/en/search/B1?scope=VANTORA_REF");
}

// In these cases, q970 and e980 give VANTORA_REF, while s1022, "9" and an empty type give
// VANTORB_REF. The code is percent-encoded as one path segment, so space, slash and question mark
// become %20, %2F and %3F. For every case here, the OS type leaves the link unchanged.
TEST(MakeReference, ScopeFollowsTheSystemTypeAndTheCodeStaysOneSegment) {
  struct Case {
    std::string src, sysType, wantTail;
  };
  const std::vector<Case> cases = {
      {"B2008105", "q970", "B2008105?scope=VANTORA_REF"},
      {"B2008105", "e980", "B2008105?scope=VANTORA_REF"},
      {"B2008105", "s1022", "B2008105?scope=VANTORB_REF"},
      {"B2008105", "9", "B2008105?scope=VANTORB_REF"},
      {"B2008105", "", "B2008105?scope=VANTORB_REF"},
      {"a b/c?d", "q970", "a%20b%2Fc%3Fd?scope=VANTORA_REF"},
  };
  const std::string head = std::string("https://") + buildinfo::kDocsHost + "/docs/en/search/";
  for (const Case& c : cases) {
    EXPECT_EQ(makeReference(c.src, "orvix", c.sysType), head + c.wantTail) << c.src << " " << c.sysType;
    EXPECT_EQ(makeReference(c.src, "tarsi", c.sysType), makeReference(c.src, "", c.sysType));
  }
}

// Sizes are summed per type. Only "SSD-Tier1" counts as SSD (10). "hdd" and "Standard-legacy"
// count as HDD (20 + 40 = 60), and "tier3" counts as neither. The total is 150 over 4 volumes,
// with the null entry skipped. Type keys are lowercased, and "hdd" is filed as "standard". Cores
// come from processors (0.5) and VCPUs from the assigned cores (2).
TEST(LoadVVMInstanceResources, VolumeSizesSumPerType) {
  volumes::VolumeRefs refs;
  for (auto [type, size] : std::vector<std::pair<std::string, double>>{
           {"SSD-Tier1", 10}, {"hdd", 20}, {"Standard-legacy", 40}, {"tier3", 80}}) {
    models::VolumeReference v;
    v.DiskType = type;
    v.Size = size;
    refs.push_back(v);
  }
  refs.push_back(std::nullopt);
  auto p = Payload(R"({"vvmInstanceID":"i1","processors":0.5,"memory":8,"virtualCores":{"assigned":2}})");
  InstanceResource r = loadVVMInstanceResources("ci", p, refs);
  EXPECT_EQ(r.VolumeSSD, 10);
  EXPECT_EQ(r.VolumeHDD, 60);
  EXPECT_EQ(r.Volume, 150);
  EXPECT_EQ(r.VolumeCount, 4);
  EXPECT_EQ(r.VolumeTypes, (std::map<std::string, double>{
                               {"ssd-tier1", 10}, {"standard", 20}, {"standard-legacy", 40}, {"tier3", 80}}));
  EXPECT_EQ(r.Cores, 0.5);
  EXPECT_EQ(r.VCPUs, 2);
}

// The CSV header lists the column titles exactly as the record declares them, with task_state
// last. The table form heads a nested record with its member names in braces and has no CloudID
// column. JSON uses keys other than the CSV titles, so volume_ids does not appear there.
TEST(InstanceRecord, ColumnTitlesAsWritten) {
  Instance i = loadVVMInstance("ci", Payload(R"({"vvmInstanceID":"i1","taskState":"spawning"})"), {});
  const std::string csv = Format(i, "csv");
  const std::string header = csv.substr(0, csv.find('\n'));
  EXPECT_EQ(header,
            "instance_id,name,cloud_id,systemType,cores,VCPUs,proc_type,memory,pinPolicy,status,health,fault,"
            "image_id,networks,volume_ids,creation_date,update_date,progress,operatiing_system,os_type,SRCs,"
            "task_state");
  const std::string table = Format(i, "table");
  EXPECT_NE(table.find("task_state"), std::string::npos);
  EXPECT_NE(table.find("Health {Status LastUpdate Reason}"), std::string::npos);
  EXPECT_EQ(table.find("CloudID"), std::string::npos);
  EXPECT_EQ(Format(i, "json").find("volume_ids"), std::string::npos);
}

}  // namespace
}  // namespace quorva::cmd::instances
