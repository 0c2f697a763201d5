// `describe`, `list` and `delete`, the group's help, and the runs without a token.

#include "transfer_fixture.h"

namespace transfer_e2e {
namespace {

TEST_F(Transfers, DescribeShowsTheKeyInYAMLAndJSONOnly) {
  // yaml shows AuthKey, while table and csv leave it out; the csv header uses snake_case names.
  fake.On("GET", kTransfers + "/t-1", {200, TransferJSON("t-1", "k-1")});
  RunResult r = Run({"describe", "t-1", "-F", "yaml"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "id: t-1\nname: move-t-1\nvolumeName: data\nvolumeID: v-1\nAuthKey: k-1\n");
  for (const std::string format : {"table", "csv"}) {
    r = Run({"describe", "t-1", "-F", format});
    EXPECT_EQ(r.status, 0) << format;
    EXPECT_THAT(r.out, Not(HasSubstr("k-1"))) << format;
  }
  r = Run({"describe", "t-1", "-F", "csv"});
  EXPECT_EQ(r.out, "id,name,volume_name,volume_id\nt-1,move-t-1,data,v-1\n");

  // A field the answer lacks is an empty text.
  fake.On("GET", kTransfers + "/t-2", {200, R"({"id":"t-2"})"});
  r = Run({"describe", "t-2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out),
            nlohmann::json::parse(R"({"id":"t-2","name":"","volumeName":"","volumeID":""})"));
}

// Undocumented statuses such as 418 are failures too. A 204 on list, which has no body, is
// reported as an unexpected success response.
TEST_F(Transfers, FailuresIncludingUndocumentedStatuses) {
  struct Case {
    std::vector<std::string> words;
    std::string method, path;
    int status;
    std::string lead;
  };
  const std::vector<Case> cases = {
      {{"describe", "t-1"}, "GET", kTransfers + "/t-1", 404, "[error] unable to describe volume transfer: "},
      {{"describe", "t-1"}, "GET", kTransfers + "/t-1", 418, "[error] unable to describe volume transfer: "},
      {{"delete", "t-1"}, "DELETE", kTransfers + "/t-1", 409, "[error] unable to delete volume transfer: "},
      {{"list"}, "GET", kTransfers, 500, "[error] unable to retrieve transfer list: "},
      {{"list"}, "GET", kTransfers, 204, "[error] unable to retrieve transfer list: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] + " " + std::to_string(c.status));
    // Each case replaces the answer for its route; only the 204 gets an empty body.
    fake.On(c.method, c.path, {c.status, c.status == 204 ? "" : R"({"message":"it failed"})"});
    RunResult r = Run(c.words);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, StartsWith(c.lead));
    EXPECT_THAT(r.err, HasSubstr(c.status == 204 ? "unexpected success response" : "it failed"));
  }
}

TEST_F(Transfers, ListAndDelete) {
  // An empty list prints a message instead of a header.
  fake.On("GET", kTransfers, {200, R"({"transfers":[]})"});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "No volume transfers found\n");

  // A null element still yields a row: a blank line padded to the table's width, and a third
  // element in the json array.
  fake.On("GET", kTransfers,
          {200, R"({"transfers":[)" + TransferJSON("t-1", "k-1") + "," + TransferJSON("t-2") + ",null]}"});
  r = Run({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Each column is as wide as its longest cell plus two spaces, with trailing spaces kept: ID plus
  // three spaces matches t-1 plus two.
  EXPECT_EQ(r.out,
            "ID   Name      Volume Name  VolumeID  \n"
            "t-1  move-t-1  data         v-1       \n"
            "t-2  move-t-2  data         v-1       \n"
            "                                      \n");
  r = Run({"list", "-F", "json"});
  const auto rows = nlohmann::json::parse(r.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]["AuthKey"], "k-1");
  // The transfer answered without a key has no AuthKey member at all in json.
  EXPECT_FALSE(rows[1].contains("AuthKey"));

  // The ID t/1 is sent as a single segment, with / encoded as %2F.
  fake.On("DELETE", kTransfers + "/t%2F1", {202, ""});
  r = Run({"delete", "t/1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Transfer deleted\n");
  EXPECT_EQ(fake.LastRequest().target, kTransfers + "/t%2F1");
}

TEST_F(Transfers, GroupHelpTokenAndCloudInstance) {
  // No words, or an unknown word, print the group help on standard output with status 1.
  for (std::vector<std::string> words : {std::vector<std::string>{}, {"nope"}}) {
    RunResult r = Run(words);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out, StartsWith("Volume Transfer Commands\n"));
    EXPECT_THAT(r.out, HasSubstr("  accept      Accept a volume transfer\n"));
  }
  // Once signed out, list exits with status 2 and the token error.
  SignOut();
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("Error while retrieving valid bearer token"));
  // A config without cloudID makes describe fail with status 1.
  WriteConfig({{"tenantID", "t-1"}});
  r = Run({"describe", "t-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, StartsWith("[error] Error: \"CloudID\" is not set in configuration."));
  // Nothing clears the record in this test, so its emptiness covers every run: no failure sent a
  // request.
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace transfer_e2e
