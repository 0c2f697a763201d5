// `compute clouds list`: the account's cloud instances in brief, or read one by one with --long.

#include <algorithm>

#include "clouds_fixture.h"
#include "data.h"

namespace clouds_e2e {
namespace {

using ::testing::HasSubstr;

// A brief list needs only the tenant read. Current is true for the configured ci-1.
TEST_F(CloudsCmd, ListShowsTheAccountsCloudsAndMarksTheCurrentOne) {
  fake.On("GET", kTenantPath, {200, kTenant});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "CloudID  Name  Region    Current  \n"
            "ci-1     one   us-east1  true     \n"
            "ci-2     two   lon06     false    \n");
  ASSERT_EQ(fake.Requests().size(), 1u);
  EXPECT_EQ(fake.LastRequest().path, kTenantPath);

  // Without a configured cloud ID, every row shows false. CSV uses snake_case headers.
  WriteConfig({{"tenantID", "acc-1"}});
  r = Run({"list", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "cloud_id,name,region,current\nci-1,one,us-east1,false\nci-2,two,lon06,false\n");
}

TEST_F(CloudsCmd, ListWithoutCloudsSaysSo) {
  // An empty list, an object without a list, and an empty body all print the same notice and exit
  // 0, even with --long.
  for (const char* body : {R"({"tenantID":"acc-1","cloudInstances":[]})", "{}", ""}) {
    fake.On("GET", kTenantPath, {200, body});
    RunResult r = Run({"list", "--long"});
    EXPECT_EQ(r.status, 0) << body << r.err;
    EXPECT_EQ(r.out, "No cloud instances found for account acc-1\n") << body;
    EXPECT_EQ(r.err, "") << body;
  }
}

// A tenant failure is wrapped twice: once for the list and once for the account retrieval.
TEST_F(CloudsCmd, ListFailuresOfTheAccountRead) {
  fake.On("GET", kTenantPath, {500, R"({"description":"tenant store down"})"});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] Error while doing 'list' on Clouds:\n Error while retrieving valid Account:\n tenant "
            "store down\n");

  SignOut();
  r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, ::testing::StartsWith(
                         "[error] Error while doing 'list' on Clouds:\n Error while retrieving valid "
                         "bearer token:\n"));
  // The count is still one from the previous run, so the signed-out run sent nothing.
  EXPECT_EQ(fake.Requests().size(), 1u);
}

// list accepts no positional arguments.
TEST_F(CloudsCmd, ListTakesNoArguments) {
  RunResult r = Run({"list", "ci-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("provided too many arguments.  You must provide exactly 0"));
  EXPECT_TRUE(fake.Requests().empty());
}

// In long CSV mode, storageSSD is 0 when absent. The usage/limit figures are formatted differently
// from describe's CSV (memory 5.5 of 64 prints as 05/64 here). The storage limits cell is quoted
// because it contains a comma.
TEST_F(CloudsCmd, ListLongReadsEachCloudWithItsFigures) {
  fake.On("GET", kTenantPath, {200, kTenant});
  fake.On("GET", kCloudPath, {200, kCloudOne});
  fake.On("GET", "/quorva/v1/cloud-instances/ci-2", {200, kCloudTwo});
  RunResult r = Run({"list", "-l", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(
      r.out,
      "cloud_id,name,account_id,norvan_customer_number,region,limits{storageSSD},"
      "usage/limits{memory cores storage instances},limits_per_vm{memory cores},current,Storage Limits\n"
      "ci-1,one,acc-1,K-77,us-east1,{0},{05/64 0.25/04 10.00/2048 03/10},{32 2},true,"
      "\"{ssd: 100.00,standard: 50.00}\"\n"
      // ci-2 has no usage figures: empty texts; no per-VM limits: -99.
      "ci-2,two,acc-1,K-77,lon06,{0},{   },{-99 -99},false,{}\n");
  std::vector<std::string> paths;
  for (const auto& req : fake.Requests()) paths.push_back(req.path);
  // Four requests: the tenant is read twice, then each of its two cloud instances once.
  ASSERT_EQ(paths.size(), 4u);
  std::sort(paths.begin() + 2, paths.end());  // the clouds are read side by side, in no fixed order
  EXPECT_THAT(
      paths, ::testing::ElementsAre(kTenantPath, kTenantPath, kCloudPath, "/quorva/v1/cloud-instances/ci-2"));

  // In JSON, ci-2's missing usage is null, and the storage details still include a types object.
  r = Run({"list", "--long", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("\"norvanCustomerNumber\": \"K-77\""));
  EXPECT_THAT(r.out, HasSubstr("\"usage\": null"));
  EXPECT_THAT(r.out, HasSubstr("\"types\": {\n"));
}

// Readable instances are printed and the failed one is left out of stdout. The failure goes to
// stderr and makes the run exit 1.
TEST_F(CloudsCmd, ListLongShowsTheReadableCloudsThenTheErrors) {
  fake.On(
      "GET", kTenantPath,
      {200,
       R"({"cloudInstances":[{"cloudInstanceID":"ci-1"},{"cloudInstanceID":"ci-x"},{"cloudInstanceID":"ci-2"}]})"});
  fake.On("GET", kCloudPath, {200, kCloudOne});
  fake.On("GET", "/quorva/v1/cloud-instances/ci-x",
          {404, R"({"description":"cloud instance ci-x not found"})"});
  fake.On("GET", "/quorva/v1/cloud-instances/ci-2", {200, kCloudTwo});
  RunResult r = Run({"list", "--long", "--format=yaml"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, HasSubstr("cloudID: ci-1"));
  EXPECT_THAT(r.out, HasSubstr("cloudID: ci-2"));
  EXPECT_THAT(r.out, ::testing::Not(HasSubstr("ci-x")));
  EXPECT_EQ(r.err, "[error] Error while checking \"ci-x\" Cloud:\n cloud instance ci-x not found\n");
}

}  // namespace
}  // namespace clouds_e2e
