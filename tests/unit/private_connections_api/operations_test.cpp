// The three private-connection operations against the fake service, from one table: what goes
// out, each documented status, undocumented ones, empty bodies, and names that must stay one path
// segment.

#include <functional>
#include <vector>

#include "api_fixture.h"
#include "client/private_connections/private_connections_client.h"

namespace private_connections_api_test {
namespace {

using namespace quorva::testing;
namespace pc = client::private_connections;

// Tests the generated client's get, list and put operations for private connections through
// ApiTest, using its api, bearer and fake. Get, List and Put build parameter records for cloud
// instance "c-1". One table pairs each canned answer with the text the call gives, either the
// success result's or the failure's, and with the kind of failure. Other tests check the status
// predicates of result types, a put with and without a body, and how names become one escaped path
// segment or are refused before any request is sent.
const std::string kListPath = "/quorva/v2/cloud-instances/c-1/private-connections";
const std::string kOnePath = kListPath + "/pc-1";
// The pattern forms keep the brace placeholders. They appear in result and error texts such as
// "[GET ...]", while the fake matches the concrete paths above.
const std::string kListPattern = "/quorva/v2/cloud-instances/{cloud_instance_id}/private-connections";
const std::string kOnePattern = kListPattern + "/{private_connection_name_or_id}";

// Each helper returns the operation's raw result, so TextOf can turn it into text and the table
// can inspect it.
class PrivateConnectionsApi : public ApiTest {
 protected:
  // The default name "pc-1" makes table rows hit kOnePath.
  auto Get(const std::string& name = "pc-1") {
    return api->PrivateConnections->QuorvaPrivateConnectionsGet(
        pc::NewQuorvaPrivateConnectionsGetParams().WithCloudInstanceID("c-1").WithPrivateConnectionNameOrID(
            name),
        bearer);
  }
  auto List() {
    return api->PrivateConnections->QuorvaPrivateConnectionsList(
        pc::NewQuorvaPrivateConnectionsListParams().WithCloudInstanceID("c-1"), bearer);
  }
  // The body defaults to Body(). Passing nullopt sends no body at all, as
  // AnUpdateWithoutBodySendsNone checks.
  auto Put(const std::string& name = "pc-1", std::optional<models::PrivateConnectionUpdate> body = Body()) {
    return api->PrivateConnections->QuorvaPrivateConnectionsPut(pc::NewQuorvaPrivateConnectionsPutParams()
                                                                    .WithCloudInstanceID("c-1")
                                                                    .WithPrivateConnectionNameOrID(name)
                                                                    .WithBody(std::move(body)),
                                                                bearer);
  }
  // The table expects this to go out as {"bandwidth":"BPS_500M","enable":true} followed by a
  // newline.
  static models::PrivateConnectionUpdate Body() {
    models::PrivateConnectionUpdate u;
    u.Bandwidth = "BPS_500M";
    u.Enable = true;
    return u;
  }
};

// What a failure's value is: one of the operation's typed results, or the generic API error.
using Typed = std::function<bool(const Failure&)>;

TEST_F(PrivateConnectionsApi, EachStatusOfTheThreeOperations) {
  struct Case {
    const char* what;
    std::string op;  // get, list, put
    CannedAnswer answer;
    Typed typed;       // null: a success, or with ok false the generic API error
    std::string want;  // the result's text or the failure's
    bool ok = false;
  };
  // errShown is err with its keys sorted, so error bodies are decoded and written again, not
  // passed on as received.
  const std::string err = R"({"message":"m","description":"d","code":4})";
  const std::string errShown = R"({"code":4,"description":"d","message":"m"})";
  const std::string get = "[GET " + kOnePattern + "]";
  const std::string list = "[GET " + kListPattern + "]";
  const std::string put = "[PUT " + kOnePattern + "]";
  const std::string one = R"({"id":"pc-1","name":"a<b>","enabled":true,"bandwidth":"BPS_1G","x":[]})";
  const std::string oneShown = R"({"bandwidth":"BPS_1G","enabled":true,"id":"pc-1","name":"a\u003cb\u003e"})";
  // For statuses the operation does not document, the expected text comes from GenericError with
  // the method, the pattern, an operation id and the status code.
  auto generic = [](const std::string& method, const std::string& pattern, const std::string& id, int code) {
    return GenericError(method, pattern, id, code);
  };
  // An empty body reads as {} for get but as {"private_connections":null} for list, and a null
  // list entry stays null in the text. The "wrong shape" row has an empty want and ok false, so
  // only its failure kind is checked.
  const std::vector<Case> cases = {
      {"get 200", "get", {200, one}, nullptr, get + "[200] quorvaPrivateConnectionsGetOK " + oneShown, true},
      {"get 200 empty body", "get", {200, ""}, nullptr, get + "[200] quorvaPrivateConnectionsGetOK {}", true},
      {"get 400",
       "get",
       {400, err},
       IsA<pc::QuorvaPrivateConnectionsGetBadRequest>,
       get + "[400] quorvaPrivateConnectionsGetBadRequest " + errShown},
      {"get 401",
       "get",
       {401, err},
       IsA<pc::QuorvaPrivateConnectionsGetUnauthorized>,
       get + "[401] quorvaPrivateConnectionsGetUnauthorized " + errShown},
      {"get 403",
       "get",
       {403, err},
       IsA<pc::QuorvaPrivateConnectionsGetForbidden>,
       get + "[403] quorvaPrivateConnectionsGetForbidden " + errShown},
      {"get 404",
       "get",
       {404, err},
       IsA<pc::QuorvaPrivateConnectionsGetNotFound>,
       get + "[404] quorvaPrivateConnectionsGetNotFound " + errShown},
      {"get 404 empty body",
       "get",
       {404, ""},
       IsA<pc::QuorvaPrivateConnectionsGetNotFound>,
       get + "[404] quorvaPrivateConnectionsGetNotFound {}"},
      {"get 500",
       "get",
       {500, err},
       IsA<pc::QuorvaPrivateConnectionsGetInternalServerError>,
       get + "[500] quorvaPrivateConnectionsGetInternalServerError " + errShown},
      {"get 409 is not documented",
       "get",
       {409, err},
       nullptr,
       generic("GET", kOnePattern, "quorva.private_connections.get", 409)},
      {"get 422 is not documented",
       "get",
       {422, err},
       nullptr,
       generic("GET", kOnePattern, "quorva.private_connections.get", 422)},
      {"get 200 of the wrong shape", "get", {200, R"({"enabled":"yes"})"}, nullptr, ""},

      {"list 200",
       "list",
       {200, R"({"private_connections":[)" + one + R"(,null]})"},
       nullptr,
       list + "[200] quorvaPrivateConnectionsListOK {\"private_connections\":[" + oneShown + ",null]}",
       true},
      {"list 200 empty body",
       "list",
       {200, ""},
       nullptr,
       list + R"([200] quorvaPrivateConnectionsListOK {"private_connections":null})",
       true},
      {"list 400",
       "list",
       {400, err},
       IsA<pc::QuorvaPrivateConnectionsListBadRequest>,
       list + "[400] quorvaPrivateConnectionsListBadRequest " + errShown},
      {"list 401",
       "list",
       {401, err},
       IsA<pc::QuorvaPrivateConnectionsListUnauthorized>,
       list + "[401] quorvaPrivateConnectionsListUnauthorized " + errShown},
      {"list 403",
       "list",
       {403, err},
       IsA<pc::QuorvaPrivateConnectionsListForbidden>,
       list + "[403] quorvaPrivateConnectionsListForbidden " + errShown},
      {"list 500",
       "list",
       {500, ""},
       IsA<pc::QuorvaPrivateConnectionsListInternalServerError>,
       list + "[500] quorvaPrivateConnectionsListInternalServerError {}"},
      {"list 404 is not documented",
       "list",
       {404, err},
       nullptr,
       generic("GET", kListPattern, "quorva.private_connections.list", 404)},

      {"put 200", "put", {200, one}, nullptr, put + "[200] quorvaPrivateConnectionsPutOK " + oneShown, true},
      {"put 400",
       "put",
       {400, err},
       IsA<pc::QuorvaPrivateConnectionsPutBadRequest>,
       put + "[400] quorvaPrivateConnectionsPutBadRequest " + errShown},
      {"put 401",
       "put",
       {401, err},
       IsA<pc::QuorvaPrivateConnectionsPutUnauthorized>,
       put + "[401] quorvaPrivateConnectionsPutUnauthorized " + errShown},
      {"put 403",
       "put",
       {403, err},
       IsA<pc::QuorvaPrivateConnectionsPutForbidden>,
       put + "[403] quorvaPrivateConnectionsPutForbidden " + errShown},
      {"put 409",
       "put",
       {409, err},
       IsA<pc::QuorvaPrivateConnectionsPutConflict>,
       put + "[409] quorvaPrivateConnectionsPutConflict " + errShown},
      {"put 422",
       "put",
       {422, err},
       IsA<pc::QuorvaPrivateConnectionsPutUnprocessableEntity>,
       put + "[422] quorvaPrivateConnectionsPutUnprocessableEntity " + errShown},
      {"put 500",
       "put",
       {500, err},
       IsA<pc::QuorvaPrivateConnectionsPutInternalServerError>,
       put + "[500] quorvaPrivateConnectionsPutInternalServerError " + errShown},
      {"put 404 is not documented",
       "put",
       {404, err},
       nullptr,
       generic("PUT", kOnePattern, "quorva.private_connections.put", 404)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Clear();
    // Only list uses the collection path; get and put both go to the "pc-1" path.
    const std::string path = c.op == "list" ? kListPath : kOnePath;
    fake.On(c.op == "put" ? "PUT" : "GET", path, c.answer);
    auto text = c.op == "get" ? TextOf(Get()) : c.op == "list" ? TextOf(List()) : TextOf(Put());
    ASSERT_EQ(text.has_value(), c.ok) << (text ? *text : text.error().Text());
    // An empty want skips the text comparison; only the wrong-shape row relies on this.
    if (!c.want.empty()) {
      EXPECT_EQ(text ? *text : text.error().Text(), c.want);
    }
    // A failure is one of three kinds. It is a typed result that the row's predicate accepts, or a
    // generic APIError whose Code equals the canned status, or, with neither a predicate nor a
    // want, a decoding failure that must not be an APIError.
    if (!c.ok && c.typed) {
      EXPECT_TRUE(c.typed(text.error()));
    } else if (!c.ok && !c.want.empty()) {
      const auto* apiError = text.error().As<platform::openapi::APIError>();
      ASSERT_TRUE(apiError);
      EXPECT_EQ(apiError->Code, c.answer.status);
    } else if (!c.ok) {
      EXPECT_FALSE(text.error().As<platform::openapi::APIError>()) << "a decoding failure, not an API error";
    }

    ASSERT_EQ(fake.Requests().size(), 1u);
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.method, c.op == "put" ? "PUT" : "GET");
    EXPECT_EQ(req.target, path);
    // Each request carries the bearer token and asks for JSON, failed ones included. The header is
    // asserted present before it is dereferenced.
    ASSERT_TRUE(req.Header("Authorization"));
    EXPECT_EQ(*req.Header("Authorization"), "Bearer tok-123");
    EXPECT_EQ(*req.Header("Accept"), "application/json");
    // Only put sends a body, the written form of Body() ending in a newline.
    EXPECT_EQ(req.body, c.op == "put" ? "{\"bandwidth\":\"BPS_500M\",\"enable\":true}\n" : "");
  }
}

TEST_F(PrivateConnectionsApi, ResultTypesAnswerForTheirStatus) {
  pc::QuorvaPrivateConnectionsPutConflict conflict;
  // A conflict result built without an answer reports 409, counts as a client error only, and its
  // text ends in "null". That differs from the "{}" an empty answer body gives.
  EXPECT_EQ(conflict.Code(), 409);
  EXPECT_TRUE(conflict.IsCode(409));
  EXPECT_FALSE(conflict.IsCode(400));
  EXPECT_FALSE(conflict.IsRedirect());
  EXPECT_TRUE(conflict.IsClientError());
  EXPECT_FALSE(conflict.IsSuccess());
  EXPECT_FALSE(conflict.IsServerError());
  EXPECT_EQ(conflict.String(), conflict.Error());
  EXPECT_EQ(conflict.Error(), "[PUT " + kOnePattern + "][409] quorvaPrivateConnectionsPutConflict null");

  pc::QuorvaPrivateConnectionsListOK ok;
  EXPECT_TRUE(ok.IsSuccess());
  EXPECT_FALSE(ok.IsClientError());
  pc::QuorvaPrivateConnectionsGetInternalServerError down;
  EXPECT_TRUE(down.IsServerError());
  EXPECT_FALSE(down.IsClientError());
}

TEST_F(PrivateConnectionsApi, AnUpdateWithoutBodySendsNone) {
  fake.On("PUT", kOnePath, {200, "{}"});
  // An absent body sends nothing, while an empty update record is sent as "{}\n", so empty and
  // absent stay distinct.
  ASSERT_TRUE(Put("pc-1", std::nullopt));
  EXPECT_EQ(fake.LastRequest().body, "");
  fake.Clear();
  fake.On("PUT", kOnePath, {200, "{}"});
  ASSERT_TRUE(Put("pc-1", models::PrivateConnectionUpdate{}));
  EXPECT_EQ(fake.LastRequest().body, "{}\n");
}

// Names are user input: each stays one path segment, and one that would name the collection or its
// parent is refused before anything is sent. So is a call without a parameters record, which
// names no cloud instance.
TEST_F(PrivateConnectionsApi, NamesAreOnePathSegment) {
  // The space, slash, question mark and hash are percent-escaped, for example "a?b#c" becomes
  // "/a%3Fb%23c", so none of them ends the segment or starts a query or fragment.
  for (const std::string name : {"my conn/two", "a?b#c"}) {
    SCOPED_TRACE(name);
    fake.Clear();
    const std::string path = kListPath + (name == "a?b#c" ? "/a%3Fb%23c" : "/my%20conn%2Ftwo");
    fake.On("GET", path, {200, R"({"id":"x"})"});
    fake.On("PUT", path, {200, R"({"id":"x"})"});
    ASSERT_TRUE(Get(name));
    ASSERT_TRUE(Put(name));
    // Get and Put each send exactly one request, both to the same escaped target.
    ASSERT_EQ(fake.Requests().size(), 2u);
    for (const auto& req : fake.Requests()) EXPECT_EQ(req.target, path);
  }

  // Clearing once here lets the final empty check cover every refused call below.
  fake.Clear();
  for (const std::string bad : {"", ".", ".."}) {
    EXPECT_FALSE(Get(bad)) << "'" << bad << "'";
    EXPECT_FALSE(Put(bad)) << "'" << bad << "'";
  }
  // A null parameters record also fails without a request, for list as well as get.
  EXPECT_FALSE(api->PrivateConnections->QuorvaPrivateConnectionsList(std::nullopt, bearer));
  EXPECT_FALSE(api->PrivateConnections->QuorvaPrivateConnectionsGet(std::nullopt, bearer));
  EXPECT_TRUE(fake.Requests().empty());
  // A new list parameters record has a default timeout of 30 seconds.
  EXPECT_EQ(pc::NewQuorvaPrivateConnectionsListParams().timeout, std::chrono::seconds(30));
}

}  // namespace
}  // namespace private_connections_api_test
