// The two task operations against the fake service: what goes out, each documented and
// undocumented status, empty bodies, and task IDs that must stay one path segment.

#include <functional>
#include <vector>

#include "api_fixture.h"
#include "client/quorva_tasks/quorva_tasks_client.h"

namespace tasks_api_test {
namespace {

using namespace quorva::testing;
namespace qt = client::quorva_tasks;

constexpr const char* kPath = "/quorva/v1/tasks/t-1";
constexpr const char* kPattern = "/quorva/v1/tasks/{task_id}";

// Get and Delete default to the ID "t-1" and pass the fixture's bearer with each call.
class TasksApi : public ApiTest {
 protected:
  auto Get(const std::string& id = "t-1") {
    return api->QuorvaTasks->QuorvaTasksGet(qt::NewQuorvaTasksGetParams().WithTaskID(id), bearer);
  }
  auto Delete(const std::string& id = "t-1") {
    return api->QuorvaTasks->QuorvaTasksDelete(qt::NewQuorvaTasksDeleteParams().WithTaskID(id), bearer);
  }
};

TEST_F(TasksApi, EachStatusOfBothOperations) {
  struct Case {
    const char* what;
    std::string method;
    CannedAnswer answer;
    std::function<bool(const Failure&)> typed;  // null with a failure: the generic API error
    std::string want;                           // the success's text or the failure's
    bool ok = false;
  };
  // err's keys are out of order. Failures show the body written back with sorted keys, as in
  // errShown.
  const std::string err = R"({"description":"d","code":4})";
  const std::string errShown = R"({"code":4,"description":"d"})";
  const std::string get = "[GET /quorva/v1/tasks/{task_id}]";
  const std::string del = "[DELETE /quorva/v1/tasks/{task_id}]";
  // The typed OK answer written from an empty body, with every field null.
  const std::string nullTask =
      R"({"cloudInstanceID":null,"componentID":null,"componentType":null,"creationDate":null,"lastUpdateDate":null,)"
      R"("operation":null,"status":null,"statusDetail":null,"taskID":null})";
  // Documented statuses give the typed answer or failure, whose text is "[METHOD pattern][status]
  // name body". An undocumented status, including 202 in the success range, gives the generic API
  // error. For delete only, 410 is documented.
  std::vector<Case> cases = {
      {"get 200",
       "GET",
       {200, R"({"taskID":"t-1","status":"","creationDate":"2024-05-19T10:00:00.5-05:00","extra":[1],)"
             R"("lastUpdateDate":"2024-05-19T15:00:01Z","operation":"import","componentType":"image"})"},
       nullptr,
       get + R"([200] quorvaTasksGetOK {"cloudInstanceID":null,"componentID":null,"componentType":"image",)"
             R"("creationDate":"2024-05-19T10:00:00.500-05:00","lastUpdateDate":"2024-05-19T15:00:01.000Z",)"
             R"("operation":"import","status":"","statusDetail":null,"taskID":"t-1"})",
       true},
      {"get 200 empty body", "GET", {200, ""}, nullptr, get + "[200] quorvaTasksGetOK " + nullTask, true},
      {"get 400",
       "GET",
       {400, err},
       IsA<qt::QuorvaTasksGetBadRequest>,
       get + "[400] quorvaTasksGetBadRequest " + errShown},
      {"get 401",
       "GET",
       {401, err},
       IsA<qt::QuorvaTasksGetUnauthorized>,
       get + "[401] quorvaTasksGetUnauthorized " + errShown},
      {"get 404",
       "GET",
       {404, err},
       IsA<qt::QuorvaTasksGetNotFound>,
       get + "[404] quorvaTasksGetNotFound " + errShown},
      {"get 500",
       "GET",
       {500, err},
       IsA<qt::QuorvaTasksGetInternalServerError>,
       get + "[500] quorvaTasksGetInternalServerError " + errShown},
      {"get 500 empty body",
       "GET",
       {500, ""},
       IsA<qt::QuorvaTasksGetInternalServerError>,
       get + "[500] quorvaTasksGetInternalServerError {}"},
      {"get 410 is not documented",
       "GET",
       {410, err},
       nullptr,
       GenericError("GET", kPattern, "quorva.tasks.get", 410)},
      {"get 202 is not documented",
       "GET",
       {202, "{}"},
       nullptr,
       GenericError("GET", kPattern, "quorva.tasks.get", 202)},
      {"delete 200",
       "DELETE",
       {200, R"({"z":1,"a":"x"})"},
       nullptr,
       del + R"([200] quorvaTasksDeleteOK {"a":"x","z":1})",
       true},
      {"delete 200 empty body", "DELETE", {200, ""}, nullptr, del + "[200] quorvaTasksDeleteOK null", true},
      {"delete 400",
       "DELETE",
       {400, err},
       IsA<qt::QuorvaTasksDeleteBadRequest>,
       del + "[400] quorvaTasksDeleteBadRequest " + errShown},
      {"delete 401",
       "DELETE",
       {401, err},
       IsA<qt::QuorvaTasksDeleteUnauthorized>,
       del + "[401] quorvaTasksDeleteUnauthorized " + errShown},
      {"delete 404",
       "DELETE",
       {404, err},
       IsA<qt::QuorvaTasksDeleteNotFound>,
       del + "[404] quorvaTasksDeleteNotFound " + errShown},
      {"delete 410",
       "DELETE",
       {410, err},
       IsA<qt::QuorvaTasksDeleteGone>,
       del + "[410] quorvaTasksDeleteGone " + errShown},
      {"delete 500",
       "DELETE",
       {500, err},
       IsA<qt::QuorvaTasksDeleteInternalServerError>,
       del + "[500] quorvaTasksDeleteInternalServerError " + errShown},
      {"delete 403 is not documented",
       "DELETE",
       {403, err},
       nullptr,
       GenericError("DELETE", kPattern, "quorva.tasks.delete", 403)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Clear();
    fake.On(c.method, kPath, c.answer);
    // TextOf turns the result into the success's text, or keeps the failure.
    auto text = c.method == "GET" ? TextOf(Get()) : TextOf(Delete());
    ASSERT_EQ(text.has_value(), c.ok) << (text ? *text : text.error().Text());
    EXPECT_EQ(text ? *text : text.error().Text(), c.want);
    // A typed failure is checked by its predicate. Any other failure must be the generic API
    // error, carrying the answer's status as Code.
    if (!c.ok && c.typed) {
      EXPECT_TRUE(c.typed(text.error()));
    } else if (!c.ok) {
      const auto* generic = text.error().As<platform::openapi::APIError>();
      ASSERT_TRUE(generic);
      EXPECT_EQ(generic->Code, c.answer.status);
    }

    // Every status comes from exactly one request, sent with no body, the bearer token and a JSON
    // Accept header.
    ASSERT_EQ(fake.Requests().size(), 1u);
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.method, c.method);
    EXPECT_EQ(req.target, kPath);
    ASSERT_TRUE(req.Header("Authorization"));
    EXPECT_EQ(*req.Header("Authorization"), "Bearer tok-123");
    EXPECT_EQ(*req.Header("Accept"), "application/json");
    EXPECT_EQ(req.body, "");
  }
}

TEST_F(TasksApi, ABodyThatIsNotATaskFailsTheRead) {
  // A taskID given as a number fails the read, and that failure is not the generic API error.
  fake.On("GET", kPath, {200, R"({"taskID":7})"});
  auto res = Get();
  ASSERT_FALSE(res);
  EXPECT_FALSE(res.error().As<platform::openapi::APIError>());
}

// Task IDs are user input: each stays one path segment, and one that would name the collection or
// its parent is refused before anything is sent.
TEST_F(TasksApi, TaskIDsAreOnePathSegment) {
  struct Case {
    std::string id, path;
  };
  // "?", "#", "/" and the blank are percent-encoded, so "a/../b" stays one segment and nothing
  // lands in the query.
  for (const Case& c :
       {Case{"a?b", "/quorva/v1/tasks/a%3Fb"}, Case{"a#b", "/quorva/v1/tasks/a%23b"},
        Case{"a/../b", "/quorva/v1/tasks/a%2F..%2Fb"}, Case{"t 1", "/quorva/v1/tasks/t%201"}}) {
    SCOPED_TRACE(c.id);
    fake.Clear();
    fake.On("GET", c.path, {200, R"({"taskID":"x"})"});
    auto res = Get(c.id);
    ASSERT_TRUE(res) << res.error().Text();
    EXPECT_EQ(fake.LastRequest().path, c.path);
    EXPECT_EQ(fake.LastRequest().query, "");
  }

  // Clearing first lets the last check show that the empty, "." and ".." IDs sent nothing.
  fake.Clear();
  for (const std::string bad : {"", ".", ".."}) {
    EXPECT_FALSE(Get(bad)) << "'" << bad << "'";
    EXPECT_FALSE(Delete(bad)) << "'" << bad << "'";
  }
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace tasks_api_test
