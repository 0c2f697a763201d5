// `compute clouds list-regions`: the regions of the configured cloud instance's plan.

#include "clouds_fixture.h"
#include "data.h"

namespace clouds_e2e {
namespace {

const std::string kRegionsPath = "/quorva/v1/cloud-instances/ci-1/regions";

TEST_F(CloudsCmd, ListRegionsShowsEachRegionWithItsLocation) {
  fake.On("GET", kRegionsPath,
          {200, R"([{"region":"us-east1","location":"Virginia","supported_by_plan":true},)"
                R"({"region":"lon06"},{"location":"nowhere"},null])"});
  RunResult r = Run({"list-regions", "ignored"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "REGION    LOCATION  SUPPORTED_BY_PLAN  \n"
            "us-east1  Virginia  true               \n"
            "lon06     ???       false              \n");
  EXPECT_EQ(fake.LastRequest().path, kRegionsPath);
  // The bearer token comes from the signed-in fixture.
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
}

// An empty list prints a bare newline in table and CSV, with no header row, and an empty array in
// JSON and YAML.
TEST_F(CloudsCmd, ListRegionsOfAnEmptyListInEveryFormat) {
  fake.On("GET", kRegionsPath, {200, "[]"});
  struct Case {
    std::string format, out;
  };
  for (const auto& c : {Case{"table", "\n"}, Case{"csv", "\n"}, Case{"json", "[]\n"}, Case{"yaml", "[]\n"}}) {
    RunResult r = Run({"list-regions", "-F", c.format});
    EXPECT_EQ(r.status, 0) << c.format << r.err;
    EXPECT_EQ(r.out, c.out) << c.format;
    EXPECT_EQ(r.err, "") << c.format;
  }
  // The xml error here has no "error formatting" prefix, unlike clone status.
  RunResult r = Run({"list-regions", "-F", "xml"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] unsupported format=xml\n");
}

// A 404 whose body has a message field prints just that message.
TEST_F(CloudsCmd, ListRegionsFailures) {
  fake.On("GET", kRegionsPath, {404, R"({"message":"no such cloud instance"})"});
  RunResult r = Run({"list-regions"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] no such cloud instance\n");

  // A 500 with an empty object has no text to show, so the operation template and the response
  // name are printed instead.
  fake.On("GET", kRegionsPath, {500, "{}"});
  r = Run({"list-regions"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] [GET /quorva/v1/cloud-instances/{cloud_instance_id}/regions][500] "
            "quorvaCloudinstancesRegionsListInternalServerError {}\n");

  // The record is emptied first, so the final check proves that a missing CloudID stops
  // list-regions before any request.
  fake.Clear();
  WriteConfig({{"tenantID", "acc-1"}});
  r = Run({"list-regions"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, ::testing::StartsWith("[error] Error: \"CloudID\" is not set in configuration.\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace clouds_e2e
