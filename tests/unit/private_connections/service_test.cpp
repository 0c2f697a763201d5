// The private-connection service against the fake service, and the output record it makes.

#include <gtest/gtest.h>

#include <functional>

#include "fake_service.h"
#include "fixed_configure.h"
#include "one_token_vault.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/errors/sanitize.h"
#include "quorva/private_connections/vantor_iaas_private_connections.h"

namespace quorva::private_connections {
namespace {

using quorva::testing::FakeService;

// Runs vantorIaasPrivateConnections against a FakeService over HTTP. Each table row registers one
// canned answer for a method and target, then calls Describe, List or Update through a lambda. The
// lambda turns the result into a Summary string, and the row checks both the outcome and the
// single request the fake received. SetUp clears proxy settings and puts "tok-1" in the vault, and
// each request's bearer header must carry that token. A second test calls cast directly on a
// model. The "c-1" in kPath is the cloud instance given to FixedConfigure.
const std::string kPath = "/quorva/v2/cloud-instances/c-1/private-connections";

// Fields are joined with "|", so an empty field shows as adjacent bars and Enabled false shows
// "off": an empty describe answer gives "||||off|||".
std::string Summary(const PrivateConnection& c) {
  return c.ID + "|" + c.Name + "|" + c.TenantID + "|" + c.Region + "|" + (c.Enabled ? "on" : "off") + "|" +
         c.Bandwidth + "|" + c.PrimaryState + "|" + c.SecondaryState;
}

class PrivateConnectionsService : public ::testing::Test {
 protected:
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    // Every row expects this token as "Bearer tok-1" in its request.
    signIn.vault->token = "tok-1";
  }

  FakeService fake;
  quorva::testing::FixedConfigure cloud{"c-1"};
  // One service is built from the fake's host and port and the fixed cloud configuration, and
  // every row reuses it.
  vantorIaasPrivateConnections service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua"), cloud};
  quorva::testing::OneTokenVaultInPlace signIn;
};

TEST_F(PrivateConnectionsService, EachMethodSendsItsRequestAndCastsTheAnswer) {
  const std::string one =
      R"({"id":"pc-1","name":"one","tenantID":"t-1","region":"us-east1","enabled":true,"bandwidth":"BPS_1G",)"
      R"("primaryState":"ACTIVE","secondaryState":"PENDING_PARTNER"})";
  const std::string oneShown = "pc-1|one|t-1|us-east1|on|BPS_1G|ACTIVE|PENDING_PARTNER";
  struct Case {
    const char* what;
    std::string method, target, sentBody;
    quorva::testing::CannedAnswer answer;
    std::function<std::expected<std::string, Error>(PrivateConnections&)> call;
    std::string want;  // the summary, or the sanitised failure
    bool ok = true;
  };
  models::PrivateConnectionUpdate body;
  body.Name = "new name";
  body.Disable = true;
  // The name "my conn/1" holds a space and a slash, so the expected target escapes them as %20 and
  // %2F to keep the name one path segment.
  auto describe = [](PrivateConnections& s) -> std::expected<std::string, Error> {
    auto c = s.Describe("my conn/1");
    if (!c) return std::unexpected(c.error());
    return Summary(*c);
  };
  auto list = [](PrivateConnections& s) -> std::expected<std::string, Error> {
    auto l = s.List();
    if (!l) return std::unexpected(l.error());
    // The output starts with the count, so "2;" in the row with a null entry shows that null
    // entries are left out, not summarised as empty.
    std::string out = std::to_string(l->size());
    for (const auto& c : *l) out += ";" + Summary(c);
    return out;
  };
  auto update = [body](PrivateConnections& s) -> std::expected<std::string, Error> {
    auto c = s.Update("pc-1", body);
    if (!c) return std::unexpected(c.error());
    return Summary(*c);
  };
  // In the "not enabled" row the answer carries states, yet the summary has none. In the 409 row
  // with an empty body, the expected text is built from the method, the path pattern with
  // placeholders, the status and "{}".
  const std::vector<Case> cases = {
      {"describe", "GET", kPath + "/my%20conn%2F1", "", {200, one}, describe, oneShown},
      {"describe, empty answer", "GET", kPath + "/my%20conn%2F1", "", {200, ""}, describe, "||||off|||"},
      {"describe, not enabled: no states",
       "GET",
       kPath + "/my%20conn%2F1",
       "",
       {200, R"({"id":"pc-2","enabled":false,"primaryState":"ACTIVE","secondaryState":"DISABLED"})"},
       describe,
       "pc-2||||off|||"},
      {"describe, 404",
       "GET",
       kPath + "/my%20conn%2F1",
       "",
       {404, R"({"description":"no such connection"})"},
       describe,
       "no such connection",
       false},
      {"list, in order, null entries left out",
       "GET",
       kPath,
       "",
       {200, R"({"private_connections":[)" + one + R"(,null,{"id":"pc-3","name":"three"}]})"},
       list,
       "2;" + oneShown + ";pc-3|three|||off|||"},
      {"list, empty", "GET", kPath, "", {200, R"({"private_connections":[]})"}, list, "0"},
      {"list, empty body", "GET", kPath, "", {200, ""}, list, "0"},
      {"list, 500", "GET", kPath, "", {500, R"({"message":"down"})"}, list, "down", false},
      {"update",
       "PUT",
       kPath + "/pc-1",
       "{\"disable\":true,\"name\":\"new name\"}\n",
       {200, one},
       update,
       oneShown},
      {"update, 409 with an empty body: the result's own text",
       "PUT",
       kPath + "/pc-1",
       "{\"disable\":true,\"name\":\"new name\"}\n",
       {409, ""},
       update,
       "[PUT "
       "/quorva/v2/cloud-instances/{cloud_instance_id}/private-connections/{private_connection_name_or_id}]"
       "[409] quorvaPrivateConnectionsPutConflict {}",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clear runs before each row so that Requests holds only this row's request, as the count
    // check below requires.
    fake.Clear();
    fake.On(c.method, c.target, c.answer);
    auto got = c.call(service);
    ASSERT_EQ(got.has_value(), c.ok) << (got ? *got : got.error().Text());
    // Failures are compared after SanitizeError, which leaves a 404's text as its description "no
    // such connection". The check below shows that the error returned is still the APIFailure
    // itself.
    EXPECT_EQ(got ? *got : SanitizeError(got.error()).Text(), c.want);
    if (!got) {
      EXPECT_TRUE(got.error().As<client::APIFailure>()) << "the operation's error, unchanged";
    }

    ASSERT_EQ(fake.Requests().size(), 1u);
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.method, c.method);
    EXPECT_EQ(req.target, c.target);
    EXPECT_EQ(req.body, c.sentBody);
    EXPECT_EQ(*req.Header("Authorization"), "Bearer tok-1");
  }
}

// Enabled is left at its default here, and the summary shows "off" with both states empty. Setting
// Enabled brings the states back, whatever their values.
TEST(PrivateConnectionCast, CopiesFieldsAndHidesTheStatesOfADisabledConnection) {
  models::PrivateConnection p;
  p.ID = "i";
  p.Name = "n";
  p.TenantID = "t";
  p.Region = "r";
  p.Bandwidth = "BPS_200M";
  p.PrimaryState = "ACTIVE";
  p.SecondaryState = "DEFUNCT";
  EXPECT_EQ(Summary(cast(p)), "i|n|t|r|off|BPS_200M||");
  p.Enabled = true;
  EXPECT_EQ(Summary(cast(p)), "i|n|t|r|on|BPS_200M|ACTIVE|DEFUNCT");
}

}  // namespace
}  // namespace quorva::private_connections
