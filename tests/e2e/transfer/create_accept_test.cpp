// `create` (with its volume check) and `accept`, and where the authorisation key goes.

#include "transfer_fixture.h"

namespace transfer_e2e {
namespace {

TEST_F(Transfers, CreateSendsTheVolumesIDAndShowsHowToAccept) {
  // The volume argument is first read by name, with its space sent as %20. The transfer is then
  // created with the volumeID from that answer. The printed transfer comes from the POST answer,
  // so volumeName is data, not data vol, and the hint uses that answer's id and key.
  fake.On("GET", kVolumes + "/data%20vol", {200, R"({"volumeID":"v-1","name":"data vol","size":10})"});
  fake.On("POST", kTransfers, {202, TransferJSON("t-1", "k-123")});
  RunResult r = Run({"create", "move-t-1", "data vol"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "{\n  \"id\": \"t-1\",\n  \"name\": \"move-t-1\",\n  \"volumeName\": \"data\",\n  \"volumeID\": "
            "\"v-1\",\n"
            "  \"AuthKey\": \"k-123\"\n}\n"
            "Accept this transfer with the command:\n  quorva compute volumes transfer accept t-1 k-123\n");
  // The requests in order: the lookup, then the create.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVolumes + "/data%20vol", "POST " + kTransfers}));
  // noSnapshots is sent as false when the flag is absent.
  EXPECT_EQ(
      nlohmann::json::parse(fake.LastRequest().body),
      nlohmann::json::parse(R"({"transfer":{"name":"move-t-1","noSnapshots":false,"volumeID":"v-1"}})"));

  // The hidden flag, in its long and short forms.
  for (const std::string flag : {"--no-snapshots", "-n"}) {
    // Clears so that LastRequest is this run's POST. Both forms set noSnapshots to true, and the
    // help text never mentions the flag.
    fake.Clear();
    ASSERT_EQ(Run({"create", "move-t-1", "data vol", flag}).status, 0) << flag;
    EXPECT_EQ(nlohmann::json::parse(fake.LastRequest().body)["transfer"]["noSnapshots"], true) << flag;
  }
  EXPECT_THAT(Run({"create", "--help"}).out, Not(HasSubstr("snapshots")));

  // An answer without a key still shows the command, with an empty key.
  fake.On("POST", kTransfers, {202, TransferJSON("t-2")});
  r = Run({"create", "move-t-2", "data vol", "-F", "yaml"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "id: t-2\nname: move-t-2\nvolumeName: data\nvolumeID: v-1\n"
            "Accept this transfer with the command:\n  quorva compute volumes transfer accept t-2 \n");

  // An answer without a usable transfer ID suggests no accept command.
  for (const std::string& body :
       {std::string(R"({"name":"move-t-3","authKey":"k-3"})"), TransferJSON("  ", "k-3")}) {
    SCOPED_TRACE(body);
    fake.On("POST", kTransfers, {202, body});
    r = Run({"create", "move-t-3", "data vol", "-F", "yaml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, Not(HasSubstr("accept")));
    EXPECT_THAT(r.out, ::testing::EndsWith("No transfer ID available\n"));
  }
}

TEST_F(Transfers, CreateOfAnInvalidVolumeSendsNoTransfer) {
  // A failed lookup ends the run with status 1, and the 404's description appears in the message.
  fake.On("GET", kVolumes + "/nope", {404, R"({"description":"volume nope not found"})"});
  RunResult r = Run({"create", "t", "nope"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, StartsWith("[error] invalid volume specified: "));
  EXPECT_THAT(r.err, HasSubstr("volume nope not found"));

  // A volume read without an ID is no volume either.
  fake.On("GET", kVolumes + "/anon", {200, R"({"name":"anon"})"});
  r = Run({"create", "t", "anon"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] invalid volume specified: Got empty Volume (unknown error)\n");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVolumes + "/nope", "GET " + kVolumes + "/anon"}));

  // Here the lookup succeeds, so the POST is sent. Its 403 is shown with the route template, an
  // operation name and the raw body.
  fake.On("GET", kVolumes + "/v-1", {200, R"({"volumeID":"v-1"})"});
  fake.On("POST", kTransfers, {403, R"({"description":"not yours"})"});
  r = Run({"create", "t", "v-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] unable to create volume transfer: [POST "
            "/quorva/v1/cloud-instances/{cloud_instance_id}/volume-transfers][403] "
            "quorvaVolumetransferPostForbidden "
            "{\"description\":\"not yours\"}\n");
}

TEST_F(Transfers, AcceptSendsTheKeyAndShowsTheTransfer) {
  // Accept posts the key under accept.authKey to the transfer's /accept path and prints the
  // transfer from the answer.
  fake.On("POST", kTransfers + "/t-1/accept", {202, TransferJSON("t-1")});
  RunResult r = Run({"accept", "t-1", "k-123"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out),
            nlohmann::json::parse(R"({"id":"t-1","name":"move-t-1","volumeName":"data","volumeID":"v-1"})"));
  EXPECT_EQ(nlohmann::json::parse(fake.LastRequest().body),
            nlohmann::json::parse(R"({"accept":{"authKey":"k-123"}})"));

  // An empty key is left out, so the body becomes {"accept":{}}.
  r = Run({"accept", "t-1", ""});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(fake.LastRequest().body), nlohmann::json::parse(R"({"accept":{}})"));

  // On failure the service's description is shown, but the key that was given is not.
  fake.On("POST", kTransfers + "/t-1/accept", {400, R"({"description":"wrong key"})"});
  r = Run({"accept", "t-1", "k-bad"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, StartsWith("[error] unable to accept volume transfer: "));
  EXPECT_THAT(r.err, HasSubstr("wrong key"));
  EXPECT_THAT(r.err, Not(HasSubstr("k-bad")));

  // The key is a required positional argument, so a single argument fails with status 1.
  r = Run({"accept", "t-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, StartsWith("Error: accepts 2 arg(s), received 1\n"));
}

// At debug level, with every level copied to the log file, the key shows on standard output only.
TEST_F(Transfers, TheKeyReachesTheConsoleOnly) {
  // Starts from the fixture's Config(); copying every level to the log file lets the final check
  // see any key that was logged.
  nlohmann::json config = Config();
  config["log"]["fileLevels"] = {"debug", "info", "warning", "error"};
  sb.WriteFile("quorva/config.json", config.dump());
  fake.On("GET", kVolumes + "/v-1", {200, R"({"volumeID":"v-1"})"});
  fake.On("POST", kTransfers, {202, TransferJSON("t-1", "k-from-service")});
  fake.On("GET", kTransfers + "/t-1", {200, TransferJSON("t-1", "k-from-service")});
  fake.On("POST", kTransfers + "/t-1/accept", {202, TransferJSON("t-1", "k-from-service")});
  // create, describe, accept and describe in yaml; each prints the key from the service on
  // standard output.
  for (std::vector<std::string> words : {std::vector<std::string>{"create", "t", "v-1"},
                                         {"describe", "t-1"},
                                         {"accept", "t-1", "k-given"},
                                         {"describe", "t-1", "-F", "yaml"}}) {
    SCOPED_TRACE(words[0]);
    // Appending -V debug turns on debug lines on standard error. These must name the command but
    // carry neither key.
    words.insert(words.end(), {"-V", "debug"});
    RunResult r = Run(words);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("k-from-service"));
    EXPECT_THAT(r.err, HasSubstr("[debug] transfer-"));
    EXPECT_THAT(r.err, Not(HasSubstr("k-from-service")));
    EXPECT_THAT(r.err, Not(HasSubstr("k-given")));
  }
  // The text of the log files written during the runs: it holds the debug lines and no key.
  const std::string logs = LogFiles();
  EXPECT_THAT(logs, HasSubstr("[debug] transfer-create"));
  EXPECT_THAT(logs, Not(HasSubstr("k-from-service")));
  EXPECT_THAT(logs, Not(HasSubstr("k-given")));
}

}  // namespace
}  // namespace transfer_e2e
