// `compute volumes clones list`: the status filter and the two row forms.

#include "clones_fixture.h"

namespace clones_e2e {
namespace {

using ::testing::ElementsAre;

// Each case clears the fake's recorded requests, runs the list and expects exactly one GET: the
// filter value is lower-cased into the query ("COMPLETED" becomes "filter=completed"), an empty
// filter adds no query at all, and extra positional words are ignored with status 0 rather than
// rejected.
TEST_F(Clones, ListFilterIsLowerCasedAndChecked) {
  fake.On("GET", kReqs, {200, R"({"volumesClone":[]})"});
  struct Case {
    std::vector<std::string> args;
    std::string target;
  };
  const std::vector<Case> cases = {
      {{"list", "-f", "COMPLETED"}, kReqs + "?filter=completed"},
      {{"list", "--filter=execute"}, kReqs + "?filter=execute"},
      {{"list", "-f", ""}, kReqs},
      {{"list", "extra", "words"}, kReqs},
  };
  for (const auto& c : cases) {
    fake.Clear();
    RunResult r = Run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(Targets(), ElementsAre("GET " + c.target));
  }

  // The form the help shows is not a value; nothing is sent.
  fake.Clear();
  // The value is lower-cased before it is checked, so the error names "exeecute", not the
  // mixed-case text as typed; the command ends with status 1 and nothing on stdout.
  RunResult r = Run({"list", "-f", "Exeecute"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] invalid filter exeecute, valid filters are prepare, start, execute, cancel, completed, "
            "failed, "
            "cancelled, finalized\n");
  EXPECT_TRUE(fake.Requests().empty());
  EXPECT_THAT(
      Run({"list", "--help"}).out,
      ::testing::StartsWith("List Clone Requests\n\nThe --long option will provide extended clone detail.\n\n"
                            "The <FilterSpec> may be one of:\n\t- prepare\n\t- start\n\t- exeecute\n"));
}

// The service's list holds a full clone, a null entry and a clone with only an ID and a name. The
// null entry makes no row, and missing fields print as empty cells and a percentage of 0. Each
// column is as wide as its widest value plus two spaces: "VolumeCloneID" is 13 characters, so
// every cell in that column is padded to 15.
TEST_F(Clones, ListShortAndLong) {
  fake.On("GET", kReqs,
          {200, std::string(R"({"volumesClone":[)") + kClone +
                    R"(,null,{"volumesCloneID":"c-2","name":"bare"}]})"});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "VolumeCloneID  Name     Action  Status   % Complete  \n"
            "c-1            nightly  start   running  40          \n"
            "c-2            bare                      0           \n");

  // The long CSV form adds the dates and the failure message with snake_case headers; dates gain
  // milliseconds, and a clone without dates prints the zero time of year one.
  r = Run({"list", "--long", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      r.out,
      "volume_clone_id,name,action,status,percent_complete,creation_date,last_update_date,failure_message\n"
      "c-1,nightly,start,running,40,2024-05-20T13:00:00.000Z,2024-05-20T13:05:00.000Z,\n"
      "c-2,bare,,,0,0001-01-01T00:00:00.000Z,0001-01-01T00:00:00.000Z,\n");
}

// A service error shows the operation's path template with its placeholder, the status code, the
// error's generated name and the raw body, and ends the command with status 1.
TEST_F(Clones, ListFailures) {
  fake.On("GET", kReqs, {500, R"({"description":"down"})"});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] unable to retrieve clone list: [GET "
            "/quorva/v2/cloud-instances/{cloud_instance_id}/volumes-clone]"
            "[500] quorvaV2VolumescloneGetallInternalServerError {\"description\":\"down\"}\n");

  // With an empty list answered, the unsupported format fails while the clones are formatted, not
  // while they are fetched.
  fake.On("GET", kReqs, {200, R"({"volumesClone":[]})"});
  r = Run({"list", "-F", "xml"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] error formatting clones: unsupported format=xml\n");
}

}  // namespace
}  // namespace clones_e2e
