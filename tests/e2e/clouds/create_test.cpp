// `compute clouds create`: a new cloud instance in a region, based on the configured one.

#include "clouds_fixture.h"
#include "data.h"

namespace clouds_e2e {
namespace {

using ::testing::HasSubstr;

// The name holds a space and arrives as a single argument. The body carries only name and region;
// the configured tenant and cloud IDs are not sent in it.
TEST_F(CloudsCmd, CreateSendsNameAndRegionInTheBody) {
  fake.On("POST", kCloudPath,
          {201, R"({"cloudInstanceID":"ci-9","name":"new one","region":"lon06","tenantID":"acc-1"})"});
  RunResult r = Run({"create", "new one", "--region", "lon06"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Default output is YAML with lower-cased keys. Only two lines are checked because the printed
  // record has more fields than the answer.
  EXPECT_THAT(r.out, HasSubstr("cloudinstanceid: ci-9\n"));
  EXPECT_THAT(r.out, HasSubstr("name: new one\n"));
  auto req = fake.LastRequest();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, kCloudPath);
  // Parsing the body makes the check independent of key order and spacing.
  EXPECT_EQ(nlohmann::json::parse(req.body), nlohmann::json({{"name", "new one"}, {"region", "lon06"}}));
  // The configured cloud instance stays as it was.
  EXPECT_THAT(sb.ReadFile("quorva/config.json"), HasSubstr("\"ci-1\""));
}

// Every case here fails with status 1 before any request is sent.
TEST_F(CloudsCmd, CreateChecksItsOptionsBeforeSending) {
  const std::string region =
      "No region provided. Verify the 'regions' with the following command: \"quorva compute clouds "
      "list-regions\"";
  // With only the region missing, the message uses the singular heading and ends with a blank
  // line.
  RunResult r = Run({"create", "new"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] Validation error found:\n- " + region + "\n\n");

  // An empty name adds a second error and switches to the plural heading. The region error is
  // listed before the name error.
  r = Run({"create", ""});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] Multiple validation errors found:\n- " + region + "\n- no name provided\n\n");

  // Two positional names are refused even when the region is valid.
  r = Run({"create", "a", "b", "-r", "lon06"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err,
              HasSubstr("provided too many arguments.  You must provide exactly 1:\n- CloudInstanceName\n"));

  // Dropping cloudID from the config makes create fail even though the body never carries that ID.
  // StartsWith is used because further advice lines follow the first one.
  WriteConfig({{"tenantID", "acc-1"}});
  r = Run({"create", "new", "-r", "lon06"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, ::testing::StartsWith("[error] Error: \"CloudID\" is not set in configuration.\n"));
  // Across all four runs above, nothing reached the service.
  EXPECT_TRUE(fake.Requests().empty());
}

// On a 403 with a description, only the description is printed; there is no operation template as
// in the clone errors.
TEST_F(CloudsCmd, CreateFailureShowsTheServicesExplanation) {
  fake.On("POST", kCloudPath, {403, R"({"description":"region not in plan"})"});
  RunResult r = Run({"create", "new", "-r", "mars1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] region not in plan\n");
}

TEST_F(CloudsCmd, CreatedCloudInJSONLeavesOutTheLimitsItLacks) {
  fake.On(
      "POST", kCloudPath,
      {201,
       R"({"cloudInstanceID":"ci-9","name":"new one","region":"lon06","tenantID":"acc-1","enabled":false,)"
       R"("limits":{"instances":2,"memory":8,"procUnits":1,"processors":1,"storage":100,"storageSSD":0}})"});
  // -F json prints the whole record with its camelCase keys in alphabetical order.
  RunResult r = Run({"create", "new one", "--region", "lon06", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Figures that may be left out are, unless the answer has them (even at 0); required ones are null.
  EXPECT_EQ(r.out,
            "{\n"
            "  \"capabilities\": null,\n"
            "  \"cloudInstanceID\": \"ci-9\",\n"
            "  \"enabled\": false,\n"
            "  \"initialized\": null,\n"
            "  \"limits\": {\n"
            "    \"instances\": 2,\n"
            "    \"memory\": 8,\n"
            "    \"procUnits\": 1,\n"
            "    \"processors\": 1,\n"
            "    \"storage\": 100,\n"
            "    \"storageSSD\": 0\n"
            "  },\n"
            "  \"name\": \"new one\",\n"
            "  \"openstackID\": null,\n"
            "  \"vvmInstances\": null,\n"
            "  \"region\": \"lon06\",\n"
            "  \"tenantID\": \"acc-1\",\n"
            "  \"usage\": null\n"
            "}\n");
  // YAML shows every field of the record.
  r = Run({"create", "new one", "--region", "lon06"});
  // The same canned answer is reused. Limit fields absent from it, such as instanceMemory, appear
  // as null in YAML, while JSON leaves them out.
  EXPECT_THAT(r.out,
              HasSubstr("limits:\n  instancememory: null\n  instanceprocunits: null\n  instances: 2\n"));
}

}  // namespace
}  // namespace clouds_e2e
