// How the VM-instance operations read their answers and write their requests beyond the table of
// operations: documented and undocumented statuses, empty bodies, the several success slots of
// the create and the capture, the optional queries and bodies, path parameters and the contract
// stop.

#include <chrono>
#include <functional>
#include <vector>

#include "vm_fixture.h"

namespace vm_api_test {
namespace {

// Wraps each VM-instance operation in a helper that fills its parameters and calls the client with
// the fixture's bearer token. Each helper hands back the raw result, so tests can look at success
// slots, payloads or errors. Only Get, NetworksDelete and Restore take arguments.
class VMInstanceAnswers : public ApiTest {
 protected:
  // The client under test, reached through the fixture's api.
  vm::ClientService& c() { return *api->QuorvavVMInstances; }

  auto Post() {
    return c().QuorvaVvminstancesPost(vm::QuorvaVvminstancesPostParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Capture() {
    return c().QuorvaVvminstancesCapturePost(Ids(vm::QuorvaVvminstancesCapturePostParams()), bearer);
  }
  auto Getall() {
    return c().QuorvaVvminstancesGetall(vm::QuorvaVvminstancesGetallParams().WithCloudInstanceID("ci-1"),
                                        bearer);
  }
  // The id is a parameter so the path tests can pass a slash, an empty text, . and ..
  auto Get(std::string id = "vm-1") {
    return c().QuorvaVvminstancesGet(
        vm::QuorvaVvminstancesGetParams().WithCloudInstanceID("ci-1").WithVvmInstanceID(id), bearer);
  }
  auto Delete() { return c().QuorvaVvminstancesDelete(Ids(vm::QuorvaVvminstancesDeleteParams()), bearer); }
  auto Put() { return c().QuorvaVvminstancesPut(Ids(vm::QuorvaVvminstancesPutParams()), bearer); }
  auto Clone() {
    return c().QuorvaVvminstancesClonePost(Ids(vm::QuorvaVvminstancesClonePostParams()), bearer);
  }
  auto Action() {
    return c().QuorvaVvminstancesActionPost(Ids(vm::QuorvaVvminstancesActionPostParams()), bearer);
  }
  auto Operations() {
    return c().QuorvaVvminstancesOperationsPost(Ids(vm::QuorvaVvminstancesOperationsPostParams()), bearer);
  }
  auto ConsolePost() {
    return c().QuorvaVvminstancesConsolePost(Ids(vm::QuorvaVvminstancesConsolePostParams()), bearer);
  }
  auto NetworksGet() {
    return c().QuorvaVvminstancesNetworksGet(
        Ids(vm::QuorvaVvminstancesNetworksGetParams()).WithNetworkID("n-1"), bearer);
  }
  // SetBody runs only when a body is given, so a call can go out with no body and no Content-Type.
  auto NetworksDelete(std::optional<models::VVMInstanceRemoveNetwork> body = std::nullopt) {
    auto p = Ids(vm::QuorvaVvminstancesNetworksDeleteParams()).WithNetworkID("n-1");
    if (body) p.SetBody(*body);
    return c().QuorvaVvminstancesNetworksDelete(p, bearer);
  }
  auto SnapshotsPost() {
    return c().QuorvaVvminstancesSnapshotsPost(Ids(vm::QuorvaVvminstancesSnapshotsPostParams()), bearer);
  }
  // The action is passed on as it is, whether unset, empty or set; only a non-empty one becomes a
  // query.
  auto Restore(std::optional<std::string> action = std::nullopt) {
    return c().QuorvaVvminstancesSnapshotsRestorePost(Ids(vm::QuorvaVvminstancesSnapshotsRestorePostParams())
                                                          .WithSnapshotID("s-1")
                                                          .WithRestoreFailAction(action),
                                                      bearer);
  }
  auto CaptureV2() {
    return c().QuorvaV2VvminstancesCapturePost(Ids(vm::QuorvaV2VvminstancesCapturePostParams()), bearer);
  }
};

// Checks two kinds of answer. An undocumented status gives a generic error naming the method, path
// pattern, operation id and status, even for a 2xx such as put 200 or snapshots post 201. A
// documented error status gives its own error type, checked with IsA, whose text names that type.
TEST_F(VMInstanceAnswers, DocumentedAndUndocumentedStatuses) {
  const std::string net = kOnePath + "/networks/n-1";
  // Error texts use the path pattern with its {network_id} placeholder, not the path that was
  // requested.
  const std::string netPattern = kOne + "/networks/{network_id}";
  RunStatuses(
      fake,
      {
          {"put 200", "PUT", kOnePath, 200, [&] { return TextOf(Put()); }, nullptr,
           GenericError("PUT", kOne, "quorva.vvminstances.put", 200)},
          {"clone 200", "POST", kOnePath + "/clone", 200, [&] { return TextOf(Clone()); }, nullptr,
           GenericError("POST", kOne + "/clone", "quorva.vvminstances.clone.post", 200)},
          {"console post 200", "POST", kOnePath + "/console", 200, [&] { return TextOf(ConsolePost()); },
           nullptr, GenericError("POST", kOne + "/console", "quorva.vvminstances.console.post", 200)},
          {"console post 400", "POST", kOnePath + "/console", 400, [&] { return TextOf(ConsolePost()); },
           nullptr, GenericError("POST", kOne + "/console", "quorva.vvminstances.console.post", 400)},
          {"v2 capture post 200", "POST", kOneV2Path + "/capture", 200, [&] { return TextOf(CaptureV2()); },
           nullptr, GenericError("POST", kOneV2 + "/capture", "quorva.v2.vvminstances.capture.post", 200)},
          {"getall 404", "GET", kAllPath, 404, [&] { return TextOf(Getall()); }, nullptr,
           GenericError("GET", kAll, "quorva.vvminstances.getall", 404)},
          {"capture post 404", "POST", kOnePath + "/capture", 404, [&] { return TextOf(Capture()); }, nullptr,
           GenericError("POST", kOne + "/capture", "quorva.vvminstances.capture.post", 404)},
          {"restore 404", "POST", kOnePath + "/snapshots/s-1/restore", 404, [&] { return TextOf(Restore()); },
           nullptr,
           GenericError("POST", kOne + "/snapshots/{snapshot_id}/restore",
                        "quorva.vvminstances.snapshots.restore.post", 404)},
          {"networks get 400", "GET", net, 400, [&] { return TextOf(NetworksGet()); }, nullptr,
           GenericError("GET", netPattern, "quorva.vvminstances.networks.get", 400)},
          {"networks delete 202", "DELETE", net, 202, [&] { return TextOf(NetworksDelete()); }, nullptr,
           GenericError("DELETE", netPattern, "quorva.vvminstances.networks.delete", 202)},
          {"snapshots post 201", "POST", kOnePath + "/snapshots", 201,
           [&] { return TextOf(SnapshotsPost()); }, nullptr,
           GenericError("POST", kOne + "/snapshots", "quorva.vvminstances.snapshots.post", 201)},
          {"get 404", "GET", kOnePath, 404, [&] { return TextOf(Get()); },
           IsA<vm::QuorvaVvminstancesGetNotFound>,
           TypedError("GET", kOne, 404, "quorvaVvminstancesGetNotFound")},
          {"delete 404", "DELETE", kOnePath, 404, [&] { return TextOf(Delete()); },
           IsA<vm::QuorvaVvminstancesDeleteNotFound>,
           TypedError("DELETE", kOne, 404, "quorvaVvminstancesDeleteNotFound")},
          {"delete 410", "DELETE", kOnePath, 410, [&] { return TextOf(Delete()); },
           IsA<vm::QuorvaVvminstancesDeleteGone>,
           TypedError("DELETE", kOne, 410, "quorvaVvminstancesDeleteGone")},
          {"networks get 404", "GET", net, 404, [&] { return TextOf(NetworksGet()); },
           IsA<vm::QuorvaVvminstancesNetworksGetNotFound>,
           TypedError("GET", netPattern, 404, "quorvaVvminstancesNetworksGetNotFound")},
          {"networks delete 410", "DELETE", net, 410, [&] { return TextOf(NetworksDelete()); },
           IsA<vm::QuorvaVvminstancesNetworksDeleteGone>,
           TypedError("DELETE", netPattern, 410, "quorvaVvminstancesNetworksDeleteGone")},
          {"v2 capture post 404", "POST", kOneV2Path + "/capture", 404, [&] { return TextOf(CaptureV2()); },
           IsA<vm::QuorvaV2VvminstancesCapturePostNotFound>,
           TypedError("POST", kOneV2 + "/capture", 404, "quorvaV2VvminstancesCapturePostNotFound")},
          {"post 504", "POST", kAllPath, 504, [&] { return TextOf(Post()); },
           IsA<vm::QuorvaVvminstancesPostGatewayTimeout>,
           TypedError("POST", kAll, 504, "quorvaVvminstancesPostGatewayTimeout")},
      });
  // A 204 carries no body, so it is not among the answers above.
  fake.On("POST", kAllPath, {204, ""});
  // A 204 on the create is handled like any undocumented status: a generic error that is a
  // platform::openapi::APIError.
  auto noContent = TextOf(Post());
  ASSERT_FALSE(noContent);
  EXPECT_EQ(noContent.error().Text(), GenericError("POST", kAll, "quorva.vvminstances.post", 204));
  ASSERT_TRUE(noContent.error().As<platform::openapi::APIError>());
}

// An empty body is no failure: untyped payloads and lists stay absent, records are made empty.
TEST_F(VMInstanceAnswers, EmptyBodies) {
  // call gives either the result as text or a failure, and want is compared with whichever comes
  // back, so the 401 case checks an error text.
  struct Case {
    const char* what;
    std::string method, path;
    int status;
    std::function<std::expected<std::string, Failure>()> call;
    std::string want;
  };
  // Untyped payloads print null. A record payload prints with every field null and both dates at
  // their zero value 0001-01-01, and the 401 error to clone prints {}.
  const std::vector<Case> cases = {
      {"action", "POST", kOnePath + "/action", 200, [&] { return TextOf(Action()); },
       "[POST " + kOne + "/action][200] quorvaVvminstancesActionPostOK null"},
      {"delete", "DELETE", kOnePath, 200, [&] { return TextOf(Delete()); },
       "[DELETE " + kOne + "][200] quorvaVvminstancesDeleteOK null"},
      {"operations", "POST", kOnePath + "/operations", 200, [&] { return TextOf(Operations()); },
       "[POST " + kOne + "/operations][200] quorvaVvminstancesOperationsPostOK null"},
      {"capture 200", "POST", kOnePath + "/capture", 200, [&] { return TextOf(Capture()); },
       "[POST " + kOne + "/capture][200] quorvaVvminstancesCapturePostOK null"},
      {"clone", "POST", kOnePath + "/clone", 202, [&] { return TextOf(Clone()); },
       "[POST " + kOne + "/clone][202] quorvaVvminstancesClonePostAccepted " +
           R"({"addresses":null,"creationDate":"0001-01-01T00:00:00.000Z","diskSize":null,"imageID":null,)"
           R"("memory":null,"networkIDs":null,"networks":null,"osType":null,"processors":null,"vvmInstanceID":null,)"
           R"("serverName":null,"srcs":null,"status":null,"storageType":null,)"
           R"("updatedDate":"0001-01-01T00:00:00.000Z","volumeIDs":null})"},
      {"console post", "POST", kOnePath + "/console", 201, [&] { return TextOf(ConsolePost()); },
       "[POST " + kOne + R"(/console][201] quorvaVvminstancesConsolePostCreated {"consoleURL":null})"},
      {"getall", "GET", kAllPath, 200, [&] { return TextOf(Getall()); },
       "[GET " + kAll + R"(][200] quorvaVvminstancesGetallOK {"vvmInstances":null})"},
      {"post 201", "POST", kAllPath, 201, [&] { return TextOf(Post()); },
       "[POST " + kAll + "][201] quorvaVvminstancesPostCreated null"},
      {"401 to clone", "POST", kOnePath + "/clone", 401, [&] { return TextOf(Clone()); },
       "[POST " + kOne + "/clone][401] quorvaVvminstancesClonePostUnauthorized {}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case answers its own method and path with its status and an empty body.
    fake.On(c.method, c.path, {c.status, ""});
    auto text = c.call();
    EXPECT_EQ(text ? *text : text.error().Text(), c.want);
  }
  // No result is made empty where the payload is a record: the clone's instance is there.
  fake.On("POST", kOnePath + "/clone", {202, ""});
  auto clone = Clone();
  ASSERT_TRUE(clone);
  // Payload is set even with an empty body, since a record payload is made empty rather than left
  // absent.
  EXPECT_TRUE((*clone)->Payload);
}

// The create's three slots and the capture's two: exactly the one of the answer's status is set.
// The create's list stays absent on an empty body and empty on "[]".
TEST_F(VMInstanceAnswers, SeveralSuccessSlots) {
  // A 201 with an empty body fills only Created, and its list payload stays absent.
  fake.On("POST", kAllPath, {201, ""});
  auto created = Post();
  ASSERT_TRUE(created);
  EXPECT_FALSE(created->OK);
  ASSERT_TRUE(created->Created);
  EXPECT_FALSE(created->Accepted);
  EXPECT_FALSE(created->Created->Payload);

  // A body of [] fills OK with a present but empty list.
  fake.On("POST", kAllPath, {200, "[]"});
  auto ok = Post();
  ASSERT_TRUE(ok);
  ASSERT_TRUE(ok->OK);
  EXPECT_FALSE(ok->Created || ok->Accepted);
  ASSERT_TRUE(ok->OK->Payload);
  EXPECT_TRUE(ok->OK->Payload->empty());

  // A null entry in the list keeps its place, so the entry with a server name is at index 1.
  fake.On("POST", kAllPath, {202, R"([null,{"serverName":"s"}])"});
  auto accepted = Post();
  ASSERT_TRUE(accepted);
  ASSERT_TRUE(accepted->Accepted);
  EXPECT_FALSE(accepted->OK || accepted->Created);
  ASSERT_EQ(accepted->Accepted->Payload->size(), 2u);
  EXPECT_EQ((*accepted->Accepted->Payload)[1]->ServerName, "s");

  // The same capture call fills OK for a 200 and Accepted for a 202.
  fake.On("POST", kOnePath + "/capture", {200, R"({"imageID":"i"})"});
  auto captured = Capture();
  ASSERT_TRUE(captured);
  ASSERT_TRUE(captured->OK);
  EXPECT_FALSE(captured->Accepted);
  fake.On("POST", kOnePath + "/capture", {202, R"({"taskID":"t"})"});
  captured = Capture();
  ASSERT_TRUE(captured);
  EXPECT_FALSE(captured->OK);
  ASSERT_TRUE(captured->Accepted);
  // The accepted result renders its body through Error() in the same bracketed form the error
  // texts use.
  EXPECT_EQ(captured->Accepted->Error(),
            "[POST " + kOne + R"(/capture][202] quorvaVvminstancesCapturePostAccepted {"taskID":"t"})");
}

// Optional queries: the booleans go out when set, false included; the restore's action only when
// not empty. Optional bodies go out only when set, and the console post has none at all.
TEST_F(VMInstanceAnswers, OptionalQueriesAndBodies) {
  // All answers are registered first and the later calls reuse them; the restore answer serves all
  // three of its cases.
  fake.On("POST", kAllPath, {201, "[]"});
  fake.On("DELETE", kOnePath, {200, ""});
  fake.On("POST", kOnePath + "/snapshots/s-1/restore", {202, "{}"});
  fake.On("DELETE", kOnePath + "/networks/n-1", {200, ""});
  fake.On("POST", kOnePath + "/console", {201, "{}"});

  // A create with only the cloud instance set sends neither a query nor a body.
  ASSERT_TRUE(Post());
  EXPECT_EQ(fake.LastRequest().query, "");
  EXPECT_EQ(fake.LastRequest().body, "");
  ASSERT_TRUE(Delete());
  EXPECT_EQ(fake.LastRequest().query, "");
  ASSERT_TRUE(c().QuorvaVvminstancesDelete(
      Ids(vm::QuorvaVvminstancesDeleteParams()).WithDeleteDataVolumes(false), bearer));
  EXPECT_EQ(fake.LastRequest().query, "delete_data_volumes=false");

  struct RestoreCase {
    std::optional<std::string> action;
    std::string query;
  };
  // Unset and empty actions both send no query. A set one is form-encoded, a space becoming + and
  // & becoming %26.
  for (const RestoreCase& r : {RestoreCase{std::nullopt, ""}, RestoreCase{"", ""},
                               RestoreCase{"retry now&x", "restore_fail_action=retry+now%26x"}}) {
    SCOPED_TRACE(r.query);
    ASSERT_TRUE(Restore(r.action));
    EXPECT_EQ(fake.LastRequest().query, r.query);
    EXPECT_EQ(fake.LastRequest().body, "");
  }

  ASSERT_TRUE(NetworksDelete());
  EXPECT_EQ(fake.LastRequest().body, "");
  // With no body set there is no Content-Type header either.
  EXPECT_FALSE(fake.LastRequest().HasHeader("Content-Type"));
  models::VVMInstanceRemoveNetwork mac;
  mac.MacAddress = "fa:16:3e";
  ASSERT_TRUE(NetworksDelete(mac));
  EXPECT_EQ(fake.LastRequest().body, "{\"macAddress\":\"fa:16:3e\"}\n");
  // An empty record is still a body and goes out as {} plus the newline.
  ASSERT_TRUE(NetworksDelete(models::VVMInstanceRemoveNetwork{}));
  EXPECT_EQ(fake.LastRequest().body, "{}\n");

  ASSERT_TRUE(ConsolePost());
  EXPECT_EQ(fake.LastRequest().body, "");
}

// A body that does not fit its payload is the call's failure, with no result.
TEST_F(VMInstanceAnswers, BodiesThatDoNotFit) {
  // A fractional hostID does not fit the instance payload, so the call fails, and the error is
  // checked not to be the OK result.
  fake.On("GET", kOnePath, {200, R"({"hostID":1.5})"});
  auto get = Get();
  ASSERT_FALSE(get);
  EXPECT_FALSE(get.error().As<vm::QuorvaVvminstancesGetOK>());
  // The console token answer fails the same way when port comes as a string.
  fake.On("GET", kOnePath + "/console/t", {200, R"({"port":"5900"})"});
  auto token = c().QuorvaVvminstanceConsoletokenGet(
      Ids(vm::QuorvaVvminstanceConsoletokenGetParams()).WithConsoleToken("t"), bearer);
  ASSERT_FALSE(token);
  EXPECT_FALSE(token.error().As<vm::QuorvaVvminstanceConsoletokenGetOK>());
}

// IDs are user input: each stays one path segment, and one that would address another resource
// is refused before anything is sent, as is a call without a parameters record.
TEST_F(VMInstanceAnswers, PathParameters) {
  // The fake answers at the escaped path, so a match shows that a/b went out as the single segment
  // a%2Fb. It also comes back unchanged in the payload.
  fake.On("GET", kAllPath + "/a%2Fb", {200, R"({"vvmInstanceID":"a/b"})"});
  auto res = Get("a/b");
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_EQ((*res)->Payload->VvmInstanceID, "a/b");
  EXPECT_EQ(fake.LastRequest().path, kAllPath + "/a%2Fb");

  // The fake is cleared so the check at the end can show that no refused call sent anything.
  fake.Clear();
  // Empty, . and .. are refused for every kind of id parameter tried: instance id, snapshot id and
  // console token.
  for (std::string bad : {"", ".", ".."}) {
    SCOPED_TRACE("'" + bad + "'");
    EXPECT_FALSE(Get(bad));
    EXPECT_FALSE(c().QuorvaVvminstancesSnapshotsRestorePost(
        Ids(vm::QuorvaVvminstancesSnapshotsRestorePostParams()).WithSnapshotID(bad), bearer));
    EXPECT_FALSE(c().QuorvaVvminstanceConsoletokenGet(
        Ids(vm::QuorvaVvminstanceConsoletokenGetParams()).WithConsoleToken(bad), bearer));
  }
  // A call with no parameters record at all is refused as well.
  EXPECT_FALSE(c().QuorvaVvminstancesNetworksDelete(std::nullopt, bearer));
  EXPECT_FALSE(c().QuorvaVvminstancesPost(std::nullopt, bearer));
  EXPECT_TRUE(fake.Requests().empty());
  // Parameters made by the New function default to a 30-second timeout.
  EXPECT_EQ(vm::NewQuorvaVvminstancesGetParams().timeout, std::chrono::seconds(30));
}

// A transport that hands back the result type of another operation, the delete's OK, makes each
// call stop the process with exit code 2 and a message matched by ContractStopPattern. EXPECT_EXIT
// runs each call in a child process, so the test itself survives.
TEST(VMInstanceContract, ForeignSuccessesStopTheProcess) {
  using Wrong = WrongResultTransport<vm::QuorvaVvminstancesDeleteOK>;
  const auto auth = platform::openapi::BearerToken("t");
  EXPECT_EXIT((void)vm::New(std::make_shared<Wrong>())->QuorvaVvminstancesPost(std::nullopt, auth),
              ::testing::ExitedWithCode(2),
              ContractStopPattern("quorva_v_vm_instances", "QuorvaVvminstancesDeleteOK"));
  EXPECT_EXIT((void)vm::New(std::make_shared<Wrong>())->QuorvaVvminstancesCapturePost(std::nullopt, auth),
              ::testing::ExitedWithCode(2),
              ContractStopPattern("quorva_v_vm_instances", "QuorvaVvminstancesDeleteOK"));
  // Here the pattern names the operation id rather than the client name used for the create and
  // the capture.
  EXPECT_EXIT((void)vm::New(std::make_shared<Wrong>())->QuorvaVvminstancesGet(std::nullopt, auth),
              ::testing::ExitedWithCode(2),
              ContractStopPattern("quorva.vvminstances.get", "QuorvaVvminstancesDeleteOK"));
}

}  // namespace
}  // namespace vm_api_test
