// `tasks describe` through the binary against the fake service: what is sent, the four formats,
// the failures and their statuses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "credentials_file.h"
#include "fake_service.h"

namespace {

using quorva::testing::FakeService;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;
using quorva::testing::credfile::Credentials;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Canned task answer. componentType and lastUpdateDate are expected back as component and
// updateDate, and componentID and cloudInstanceID are not shown. The dates come out with
// milliseconds: .5 becomes .500 with its -05:00 offset kept, and 15:00:01Z becomes 15:00:01.000Z.
const std::string kTask =
    R"({"taskID":"t-1","operation":"import","componentType":"image","componentID":"img-1","cloudInstanceID":"c",)"
    R"("status":"done","statusDetail":"ok, all","creationDate":"2024-05-19T10:00:00.5-05:00",)"
    R"("lastUpdateDate":"2024-05-19T15:00:01Z"})";

// Expected standard error of a failed describe: the ID in double quotes, then the reason on its
// own line after one space. For ID t-1 and reason gone it reads [error] Error while doing
// 'describe' on "t-1" Task:, a newline, then " gone" and a newline.
std::string DescribeError(const std::string& id, const std::string& reason) {
  return "[error] Error while doing 'describe' on \"" + id + "\" Task:\n " + reason + "\n";
}

class TasksDescribe : public ::testing::Test {
 protected:
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    // No cloud instance is configured: describe needs none.
    sb.WriteFile("quorva/config.json",
                 nlohmann::json({{"debug", {{"servicehost", fake.HostPort()}}}}).dump());
    // Access token at-1 of type Bearer; the loop below expects it back as the header Bearer at-1.
    sb.WriteFile("quorva/credentials", Credentials("at-1", "Bearer", "rt-1", std::nullopt));
  }

  FakeService fake;
  Sandbox sb;
};

// Without --format the output is YAML-style lines, with the date values in double quotes.
TEST_F(TasksDescribe, ShowsTheTaskInEachFormat) {
  fake.On("GET", "/quorva/v1/tasks/t-1", {200, kTask});
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // The format can be set with --format after the ID or with -F before the group. The csv header
  // uses its own names, such as state and status_detail, and quotes the value that contains a
  // comma.
  std::vector<Case> cases = {
      {{"tasks", "describe", "t-1"},
       "taskID: t-1\noperation: import\ncomponent: image\nstatus: done\nstatusDetail: ok, all\n"
       "creationDate: \"2024-05-19T10:00:00.500-05:00\"\nupdateDate: \"2024-05-19T15:00:01.000Z\"\n"},
      {{"tasks", "describe", "t-1", "--format", "json"},
       "{\n  \"taskID\": \"t-1\",\n  \"operation\": \"import\",\n  \"component\": \"image\",\n  \"status\": "
       "\"done\",\n"
       "  \"statusDetail\": \"ok, all\",\n  \"creationDate\": \"2024-05-19T10:00:00.500-05:00\",\n"
       "  \"updateDate\": \"2024-05-19T15:00:01.000Z\"\n}\n"},
      {{"-F", "csv", "tasks", "describe", "t-1"},
       "task_id,operation,component,state,status_detail,creation_date,update_date\n"
       "t-1,import,image,done,\"ok, all\",2024-05-19T10:00:00.500-05:00,2024-05-19T15:00:01.000Z\n"},
  };
  for (const Case& c : cases) {
    // Traces by the last argument, so the first and third cases both show t-1.
    SCOPED_TRACE(c.args.back());
    // Clears the record so each case sees exactly its own GET.
    fake.Clear();
    RunResult r = sb.Run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().method, "GET");
    EXPECT_EQ(fake.LastRequest().target, "/quorva/v1/tasks/t-1");
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }

  // Column widths depend on the values, so only the header start and the first row's leading
  // columns are matched. Here each header is longer than its value, so every column is its header
  // plus two spaces: TaskID is 6 + 2 = 8, and t-1 gets five spaces.
  RunResult table = sb.Run({"tasks", "describe", "t-1", "--format=table"});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_THAT(table.out, StartsWith("TaskID  Operation  Component  Status  StatusDetails  CreationDate"));
  EXPECT_THAT(table.out, HasSubstr("UpdateDate"));
  EXPECT_THAT(
      table.out,
      HasSubstr("\nt-1     import     image      done    ok, all        2024-05-19T10:00:00.500-05:00"));
}

// An empty 200 body is not an error: every field is printed as an empty string.
TEST_F(TasksDescribe, AnEmptyAnswerShowsEmptyValues) {
  fake.On("GET", "/quorva/v1/tasks/t-1", {200, ""});
  RunResult r = sb.Run({"tasks", "describe", "t-1", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "{\n  \"taskID\": \"\",\n  \"operation\": \"\",\n  \"component\": \"\",\n  \"status\": \"\",\n"
            "  \"statusDetail\": \"\",\n  \"creationDate\": \"\",\n  \"updateDate\": \"\"\n}\n");
}

TEST_F(TasksDescribe, ServiceFailuresAreTheDescribeErrorWithStatus1) {
  struct Case {
    int status;
    std::string body, reason;
  };
  // The reason is taken from description on 404 and from message on 500. For 410 the body is not
  // used, and the reason is a generic text with the route template, an operation name and {}.
  std::vector<Case> cases = {
      {404, R"({"description":"Task t-1 does not exist"})", "Task t-1 does not exist"},
      {500, R"({"message":"database down"})", "database down"},
      {410, R"({"description":"gone"})",
       "[GET /quorva/v1/tasks/{task_id}] quorva.tasks.get (status 410): {}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    fake.On("GET", "/quorva/v1/tasks/t-1", {c.status, c.body});
    RunResult r = sb.Run({"tasks", "describe", "t-1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, DescribeError("t-1", c.reason));
  }
}

TEST_F(TasksDescribe, TaskIDsStayOnePathSegment) {
  // The ID's ?, # and / are sent percent-encoded while the dots stay literal, keeping the whole ID
  // inside one segment after /tasks/. The csv row shows the ID unchanged.
  fake.On("GET", "/quorva/v1/tasks/a%3Fb%23c%2F..", {200, R"({"taskID":"a?b#c/.."})"});
  RunResult r = sb.Run({"tasks", "describe", "a?b#c/..", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("\na?b#c/..,"));
  EXPECT_EQ(fake.LastRequest().target, "/quorva/v1/tasks/a%3Fb%23c%2F..");

  // Clears the record so the final check covers only the three refused IDs.
  fake.Clear();
  // The empty ID and the dot segments are rejected with status 1 before any request, and each
  // message names the ID.
  for (const std::string id : {"", "..", "."}) {
    RunResult bad = sb.Run({"tasks", "describe", id});
    EXPECT_EQ(bad.status, 1) << id;
    EXPECT_EQ(bad.err, DescribeError(
                           id, "path parameter task_id cannot be \"" + id + "\": it must name one resource"));
  }
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(TasksDescribe, WithoutCredentialsNothingIsSentAndTheStatusIs1) {
  // appDir()/credentials is the file SetUp wrote as quorva/credentials. Without it the token error
  // is nested inside the describe error, and nothing is sent.
  std::filesystem::remove(sb.appDir() / "credentials");
  RunResult r = sb.Run({"tasks", "describe", "t-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, DescribeError(
                       "t-1",
                       "Error while retrieving valid bearer token:\n Unable to get Access Token from "
                       "\"credentials\" File:\n Auth credentials are missing: try to get new credentials by "
                       "performing authentication steps."));
  EXPECT_TRUE(fake.Requests().empty());
}

// An unknown format is reported as a describe error, with status 1 and no output, even though a
// service answer is available.
TEST_F(TasksDescribe, ABadFormatIsTheDescribeError) {
  fake.On("GET", "/quorva/v1/tasks/t-1", {200, kTask});
  RunResult r = sb.Run({"tasks", "describe", "t-1", "--format", "xml"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, DescribeError("t-1", "unsupported format=xml"));
}

// Both the missing argument and the extra argument fail with status 1 and usage-style text on
// standard error, before any request.
TEST_F(TasksDescribe, TakesExactlyOneTaskID) {
  RunResult none = sb.Run({"tasks", "describe"});
  EXPECT_EQ(none.status, 1);
  EXPECT_THAT(none.err,
              StartsWith("Error: required argument not set:\n- TaskID\n\nTo help determie the arguments to "
                         "pass use the following command:\n- quorva tasks list\n"));
  RunResult two = sb.Run({"tasks", "describe", "a", "b"});
  EXPECT_EQ(two.status, 1);
  EXPECT_THAT(two.err,
              StartsWith("Error: provided too many arguments.  You must provide exactly 1:\n- TaskID"));
  EXPECT_TRUE(fake.Requests().empty());
}

// The group alone prints its help on standard output yet exits with 1, while describe --help exits
// with 0.
TEST_F(TasksDescribe, TheGroupAloneShowsItsHelpWithStatus1) {
  RunResult r = sb.Run({"tasks"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(
      r.out,
      StartsWith("Get task details. Possibility to list, describe task(s).\n Tasks are used to obtain"));
  EXPECT_THAT(r.out, HasSubstr("  describe    Describe Task\n"));
  EXPECT_THAT(r.out, HasSubstr("  list        List Tasks from log files generated locally\n"));

  RunResult help = sb.Run({"tasks", "describe", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out,
              StartsWith("Describe Task with details.\n Output format depends on --format option.\n"));
  EXPECT_THAT(help.out, HasSubstr("quorva tasks describe <TaskID> [flags]"));
}

}  // namespace
