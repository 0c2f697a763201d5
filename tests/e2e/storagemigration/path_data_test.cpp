// `path-data`: the file's JSON value, or its text as raw_text.

#include "storage_migration_fixture.h"

namespace storagemigration_e2e {
namespace {

// The upload target under the fixture's kJobs prefix for cloud instance ci-1. Migration m-1 and
// VVM i-1 match the positional argument and the --vvm-id that every run below passes.
const std::string kPathData = kJobs + "/m-1/vvm-instances/i-1/path-data";

TEST_F(StorageMigration, PathDataSendsTheFilesJSONValueOrItsText) {
  struct Case {
    const char* what;
    std::string content;
    nlohmann::json body;
  };
  // Text that parses as JSON is expected to be sent as that value, whitespace aside. Text that
  // does not parse, the empty file included, is expected wrapped as {"raw_text": text}.
  const std::vector<Case> cases = {
      {"object", R"({"paths":[{"wwn":"6005","count":4}],"big":12345678901234567890})",
       nlohmann::json::parse(R"({"paths":[{"wwn":"6005","count":4}],"big":12345678901234567890})")},
      {"array", "[1, \"two\"]\n", nlohmann::json::parse(R"([1,"two"])")},
      {"empty", "", {{"raw_text", ""}}},
      {"script output",
       "host1: 4 paths\nhost2: {broken\n",
       {{"raw_text", "host1: 4 paths\nhost2: {broken\n"}}},
  };
  fake.On("POST", kPathData, {200, ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the request record, which ExpectSent needs because it asserts exactly one request
    // per case. The 200 answer registered before the loop still serves each run.
    fake.Clear();
    const auto file = sb.WriteFile("paths.txt", c.content);
    RunResult r = Run({"path-data", "m-1", "--vvm-id", "i-1", "--file", file.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Path data uploaded successfully\n");
    ExpectSent("POST", kPathData, c.body);
  }
  // The number keeps every digit it was given.
  const auto file = sb.WriteFile("paths.txt", R"({"big":12345678901234567890})");
  fake.Clear();
  ASSERT_EQ(Run({"path-data", "m-1", "--vvm-id", "i-1", "--file", file.string()}).status, 0);
  // 12345678901234567890 is above the signed 64-bit maximum, so this checks the exact bytes rather
  // than a parsed value: all twenty digits, compact form and a trailing newline.
  EXPECT_EQ(fake.LastRequest().body, "{\"big\":12345678901234567890}\n");

  // Replaces the answer with a 400 and reuses paths.txt. The expected text carries the route
  // template with its placeholders, not the IDs that were sent.
  fake.On("POST", kPathData, {400, R"({"description":"bad data"})"});
  RunResult r = Run({"path-data", "m-1", "--vvm-id", "i-1", "--file", file.string()});
  ExpectFrameworkError(
      r,
      "[POST /quorva/v1/cloud-instances/{cloud_instance_id}/storage-migration/{migration_id}/"
      "vvm-instances/{vvm_id}/path-data][400] quorvaCloudinstancesStoragemigrationPathdataPostBadRequest "
      R"({"description":"bad data"})",
      "path-data [migrationID]");
}

}  // namespace
}  // namespace storagemigration_e2e
