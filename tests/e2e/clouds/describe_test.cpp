// `compute clouds describe`: the six reports, the storage types of the brief one, and failures.

#include "clouds_fixture.h"
#include "data.h"

namespace clouds_e2e {
namespace {

using ::testing::HasSubstr;

// Storage types are grouped per region. Each entry has a type, a state and an optional default
// flag.
const std::string kTypesPath = "/quorva/v1/cloud-instances/ci-1/storage-types";
const std::string kTypes =
    R"({"us-east":[{"type":"tier3","state":"active","default":true},{"type":"tier1","state":"active"},)"
    R"({"type":"tier0","state":"inactive","default":true}],"us-south":[{"type":"x","state":"active"}]})";

// Every test starts with the cloud, tenant and storage-type routes answering successfully, so each
// test only overrides the one route it varies.
class Describe : public CloudsCmd {
 protected:
  void SetUp() override {
    CloudsCmd::SetUp();
    fake.On("GET", kCloudPath, {200, kCloudOne});
    fake.On("GET", kTenantPath, {200, kTenant});
    fake.On("GET", kTypesPath, {200, kTypes});
  }
  // Request paths in the order the fake recorded them.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& req : fake.Requests()) paths.push_back(req.path);
    return paths;
  }
};

// Region us-east1 takes its types from the us-east group. Only active types are listed, sorted by
// name, so tier0 is left out even though it is marked default, and tier3 is the default. The
// customer number comes from the tenant's kcn, procUnits is shown as cores, and limitsPerVM comes
// from instanceMemory and instanceProcUnits.
TEST_F(Describe, BriefShowsFiguresAndTheRegionsStorageTypes) {
  RunResult r = Run({"describe", "ci-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "cloudID: ci-1\n"
            "name: one\n"
            "accountID: acc-1\n"
            "norvanCustomerNumber: K-77\n"
            "region: us-east1\n"
            "storageTypes: tier1, tier3\n"
            "defaultStorageType: tier3\n"
            "usage:\n"
            "  memory: 5.5\n"
            "  cores: 0.25\n"
            "  storage: 10\n"
            "  storageDetails:\n"
            "    total: 10\n"
            "    types: {}\n"
            "  instances: 3\n"
            "limits:\n"
            "  memory: 64\n"
            "  cores: 4\n"
            "  storage: 2048\n"
            "  storageDetails:\n"
            "    total: 2048\n"
            "    types:\n"
            "      ssd: 100\n"
            "      standard: 50\n"
            "  instances: 10\n"
            "limitsPerVM:\n"
            "  memory: 32\n"
            "  cores: 2\n");
  // The brief report reads the cloud instance, then the tenant, then the storage types, in that
  // order.
  EXPECT_THAT(Paths(), ::testing::ElementsAre(kCloudPath, kTenantPath, kTypesPath));

  r = Run({"describe", "ci-1", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  // CSV shows usage over limit with two decimals: memory 5.5 of 64 becomes 5.50/64.00.
  EXPECT_THAT(r.out, HasSubstr("{5.50/64.00 0.25/4.00 10.00/2048.00 3.00/10.00}"));
}

// The cases use --report and the short -r interchangeably.
TEST_F(Describe, PayloadReports) {
  struct Case {
    std::string report, out;
  };
  std::vector<Case> cases = {
      {"capabilities", "- cap-a\n- cap-b\n"},
      // Payload records go under their field names in lower case.
      {"usage", "instanceprocunits: null\ninstances: 3\nmemory: 5.5\n"},
      {"instances", "  vvminstanceid: vm-1\n  sapprofile: null\n  servername: web\n"},
  };
  for (const auto& c : cases) {
    RunResult r = Run({"describe", "ci-1", "--report", c.report});
    EXPECT_EQ(r.status, 0) << c.report << r.err;
    EXPECT_THAT(r.out, HasSubstr(c.out)) << c.report;
  }
  // The full JSON report keeps the service's camelCase keys, including the storageTiers list.
  RunResult r = Run({"describe", "ci-1", "-r", "full", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("\"cloudInstanceID\": \"ci-1\""));
  EXPECT_THAT(r.out, HasSubstr("\"storageTiers\": ["));
  r = Run({"describe", "ci-1", "-r", "limits", "-F", "json"});
  EXPECT_THAT(r.out, HasSubstr("\"instanceMemory\": 32"));
  // Only the brief report reads the storage types.
  for (const auto& p : Paths()) EXPECT_NE(p, kTypesPath);
}

// Report names are case sensitive, so "Brief" is refused. The check comes only after the cloud and
// tenant reads, as the recorded paths show.
TEST_F(Describe, AnUnknownReportIsRefusedAfterBothReads) {
  RunResult r = Run({"describe", "ci-1", "--report", "Brief"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] Undefined report type Brief\n");
  EXPECT_THAT(Paths(), ::testing::ElementsAre(kCloudPath, kTenantPath));
}

// A region with no group in the storage types (eu-de here) prints both type fields as empty
// strings.
TEST_F(Describe, ARegionWithoutTypesShowsNone) {
  fake.On("GET", kCloudPath, {200, R"({"cloudInstanceID":"ci-1","region":"eu-de"})"});
  RunResult r = Run({"describe", "ci-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("storageTypes: \"\"\ndefaultStorageType: \"\"\n"));

  // A 200 with an empty object adds a warning on stderr but still exits 0.
  fake.On("GET", kTypesPath, {200, "{}"});
  r = Run({"describe", "ci-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "[warning] Unable to find storage types for cloud instance ci-1\n");
}

// Cloud and tenant read failures are wrapped with the describe context and the list advice. A
// storage-types failure is printed bare, and its text comes from the message field rather than
// description or error.
TEST_F(Describe, Failures) {
  const std::string advice =
      "\n Verify the 'Cloud' with the following command: \"quorva compute clouds list\"\n";
  fake.On("GET", kCloudPath, {404, R"({"description":"cloud instance not found"})"});
  RunResult r = Run({"describe", "ci-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] Error while doing 'describe' on \"ci-1\" Cloud:\n cloud instance not found" + advice);

  fake.On("GET", kCloudPath, {200, kCloudOne});
  fake.On("GET", kTenantPath, {500, R"({"error":"tenants down"})"});
  // Even the usage report reads the tenant, so a tenant failure ends it too.
  r = Run({"describe", "ci-1", "-r", "usage"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] Error while doing 'describe' on \"ci-1\" Cloud:\n tenants down" + advice);

  fake.On("GET", kTenantPath, {200, kTenant});
  fake.On("GET", kTypesPath, {500, R"({"message":"types down"})"});
  r = Run({"describe", "ci-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] types down\n");

  // An empty body on a 200 is an error here, unlike the empty object above, which only warns.
  fake.On("GET", kTypesPath, {200, ""});
  r = Run({"describe", "ci-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] Error: Can not list storage types\n");
}

// A missing cloud ID is rejected with advice to list the instances, and no request is sent.
TEST_F(Describe, TakesExactlyOneCloudID) {
  RunResult r = Run({"describe"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(
      r.err,
      HasSubstr("required argument not set:\n- cloudID\n\nTo help determie the arguments to pass use the "
                "following command:\n- quorva compute clouds list"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace clouds_e2e
