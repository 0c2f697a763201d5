// The SSH-key service against the fake service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "debug_log.h"
#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/errors/sanitize.h"
#include "quorva/sshkeys/vantor_iaas_sshkeys.h"
#include "service_outcome.h"

namespace quorva::sshkeys {
namespace {

using quorva::testing::FakeService;
using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

const std::string kKeysPath = "/quorva/v1/tenants/t-1/sshkeys";
const std::string kKeyPath = kKeysPath + "/k1";

models::SSHKey Key(const std::string& name, const std::string& text) {
  models::SSHKey key;
  key.Name = name;
  key.SSHKey = text;
  return key;
}

class SSHkeysService : public ::testing::Test {
 protected:
  void SetUp() override { quorva::testing::ClearProxyEnvironment(); }

  FakeService fake;
  VantorIaasSSHkeys keys{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  quorva::testing::DebugLogToStderr debugLog;
};

// Every method with an account: the request it sends, its outcome for a success answer, and for an
// error answer what the caller reads (the service's explanation, or a catalog text around it).
struct Call {
  std::string name;
  std::string method, path;
  std::string answerBody;
  int successStatus;
  std::string expectedBody;  // the request body; empty: none
  std::string ok;            // "ok:<summary>"
  std::string failed;        // "error:<sanitised text>" for a 500 {"description":"broken"}
  std::function<std::string(VantorIaasSSHkeys&)> run;
};

using quorva::testing::Outcome;
std::string Summary(const models::SSHKey& k) {
  return k.Name.value_or("?") + "/" + k.SSHKey.value_or("?");
}

std::vector<Call> Calls() {
  const std::string key = R"({"name":"k1","sshKey":"ssh-rsa AAA"})";
  return {
      {"Create", "POST", kKeysPath, key, 201, R"({"name":"k1","sshKey":"ssh-rsa AAA"})", "ok:k1/ssh-rsa AAA",
       "error:Error while doing 'create' on \"k1\" SSHkey:\n broken",
       [](VantorIaasSSHkeys& s) {
         return Outcome<models::SSHKey>(s.Create(Key("k1", "ssh-rsa AAA"), "t-1"), Summary);
       }},
      {"Delete", "DELETE", kKeyPath, "", 200, "", "ok:", "error:broken",
       [](VantorIaasSSHkeys& s) { return Outcome(s.Delete("k1", "t-1")); }},
      {"Describe", "GET", kKeyPath, key, 200, "", "ok:k1/ssh-rsa AAA", "error:broken",
       [](VantorIaasSSHkeys& s) { return Outcome<models::SSHKey>(s.Describe("k1", "t-1"), Summary); }},
      {"Get", "GET", kKeyPath, key, 200, "", "ok:k1/ssh-rsa AAA", "error:broken",
       [](VantorIaasSSHkeys& s) { return Outcome<models::SSHKey>(s.Get("k1", "t-1"), Summary); }},
      {"List", "GET", kKeysPath, R"({"sshKeys":[{"name":"a"},null,{"name":"b","sshKey":"x"}]})", 200, "",
       "ok:a/?,b/x,", "error:Error while retrieving SSHKeys of current Account:\n broken",
       [](VantorIaasSSHkeys& s) {
         return Outcome<std::vector<models::SSHKey>>(s.List("t-1"), [](const auto& v) {
           std::string out;
           for (const auto& k : v) out += Summary(k) + ",";
           return out;
         });
       }},
      {"Update", "PUT", kKeyPath, R"({"name":"k2","sshKey":"ssh-rsa BBB"})", 200,
       R"({"name":"k2","sshKey":"ssh-rsa BBB"})", "ok:k2/ssh-rsa BBB", "error:broken",
       [](VantorIaasSSHkeys& s) {
         return Outcome<models::SSHKey>(s.Update("k1", Key("k2", "ssh-rsa BBB"), "t-1"), Summary);
       }},
  };
}

TEST_F(SSHkeysService, EachMethodSendsItsRequestAndReadsItsAnswerOrFailure) {
  signIn.vault->token = "at-1";
  for (const Call& call : Calls()) {
    fake.Clear();
    fake.On(call.method, call.path, {call.successStatus, call.answerBody});
    CaptureStderr();
    EXPECT_EQ(call.run(keys), call.ok) << call.name;
    GetCapturedStderr();
    ASSERT_EQ(fake.Requests().size(), 1u) << call.name;
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.method, call.method) << call.name;
    EXPECT_EQ(req.target, call.path) << call.name;
    EXPECT_EQ(*req.Header("Authorization"), "Bearer at-1") << call.name;
    if (call.expectedBody.empty()) {
      EXPECT_EQ(req.body, "") << call.name;
    } else {
      EXPECT_EQ(nlohmann::json::parse(req.body), nlohmann::json::parse(call.expectedBody)) << call.name;
    }

    fake.On(call.method, call.path, {500, R"({"description":"broken"})"});
    CaptureStderr();
    EXPECT_EQ(call.run(keys), call.failed) << call.name;
    GetCapturedStderr();
  }
}

TEST_F(SSHkeysService, WithoutATokenNothingIsSent) {
  const std::string text =
      "Error while retrieving valid bearer token:\n Unable to get Access Token from \"credentials\" File:\n "
      "Auth credentials are missing";
  for (const Call& call : Calls()) {
    CaptureStderr();
    EXPECT_EQ(call.run(keys), "error:" + text) << call.name;  // Create too: not wrapped
    EXPECT_TRUE(GetCapturedStderr().ends_with("[debug] " + text + "\n")) << call.name;
  }
  EXPECT_FALSE(keys.Valid("k1"));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(SSHkeysService, AnswersTheCallersRelyOn) {
  signIn.vault->token = "at-1";
  // A creation answered with 200 gives the stored key all the same.
  fake.On("POST", kKeysPath, {200, R"({"name":"k1","sshKey":""})"});
  CaptureStderr();
  auto created = keys.Create(Key("k1", ""), "t-1");
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("[debug] SSHKey created: {"));
  ASSERT_TRUE(created);
  EXPECT_EQ(created->Name, "k1");

  // A conflict: the catalog text, then the service's reason on the second line.
  fake.On("POST", kKeysPath, {409, R"({"message":"key already exists"})"});
  created = keys.Create(Key("k1", ""), "t-1");
  ASSERT_FALSE(created);
  EXPECT_EQ(SanitizeError(created.error()).Text(),
            "Error while doing 'create' on \"k1\" SSHkey:\n key already exists");

  // An account without keys: an empty list, whatever the body says.
  for (const char* body : {"", "{}", R"({"sshKeys":[]})", R"({"sshKeys":null})"}) {
    fake.On("GET", kKeysPath, {200, body});
    auto list = keys.List("t-1");
    ASSERT_TRUE(list) << body;
    EXPECT_TRUE(list->empty()) << body;
  }

  // A missing key: the GET's error comes back unchanged, after its debug line.
  fake.On("GET", kKeyPath, {404, R"({"description":"sshkey not found"})"});
  CaptureStderr();
  auto read = keys.Describe("k1", "t-1");
  const std::string log = GetCapturedStderr();
  ASSERT_FALSE(read);
  EXPECT_EQ(SanitizeError(read.error()).Text(), "sshkey not found");
  EXPECT_THAT(read.error().Text(), HasSubstr("quorvaTenantsSshkeysGetNotFound"));
  EXPECT_THAT(log, HasSubstr("[debug] Not found \"k1\" SSHKey: [GET /quorva/v1/tenants/{tenant_id}/sshkeys/"
                             "{sshkey_name}][404] quorvaTenantsSshkeysGetNotFound"));
}

TEST_F(SSHkeysService, KeyNamesAreOnePathSegment) {
  signIn.vault->token = "at-1";
  fake.On("GET", kKeysPath + "/my%20key%2Fone", {200, R"({"name":"my key/one"})"});
  auto read = keys.Get("my key/one", "t-1");
  ASSERT_TRUE(read) << read.error().Text();
  EXPECT_EQ(fake.LastRequest().path, kKeysPath + "/my%20key%2Fone");

  fake.Clear();
  for (const char* name : {"", ".", ".."}) {
    EXPECT_FALSE(keys.Delete(name, "t-1")) << name;
    EXPECT_FALSE(keys.Get(name, "t-1")) << name;
  }
  // Valid reads the configured account; with none configured nothing is sent either.
  EXPECT_FALSE(keys.Valid("k1"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace quorva::sshkeys
