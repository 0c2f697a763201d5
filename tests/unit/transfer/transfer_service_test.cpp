// The volume-transfer service against the fake service: its requests, answers and failures
// (default answers included), and the end of the process without a token.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "debug_log.h"
#include "quorva/transfer/vantor_iaas_transfer.h"
#include "service_fixture.h"

namespace quorva::transfer {
namespace {

// Collection path for cloud instance "ci-1"; every expected request path is built on it.
const std::string kAll = "/quorva/v1/cloud-instances/ci-1/volume-transfers";

// The fixture supplies service, fake, signIn and ExpectOneRequest, which the tests below use.
class TransferService : public quorva::testing::ServiceTest<VantorIaasTransfer> {};

// Folds a result into one comparable string: "error:" plus the error text, or "ok:" plus ID, "/"
// and AuthKey, with "-" for an absent key. An empty answer gives "ok:/-".
std::string Outcome(const std::expected<models::VolumeTransfer, Error>& r) {
  if (!r) return "error:" + r.error().Text();
  return "ok:" + r->ID + "/" + r->AuthKey.value_or("-");
}

// status and answer are the fake's reply; sent is the expected request body, empty for none; ok is
// the expected outcome string.
struct Call {
  std::string name, method, path;
  int status;
  std::string answer, sent, ok;
  std::function<std::string(VantorIaasTransfer&)> run;
};

TEST_F(TransferService, EachMethodSendsItsRequestAndReadsItsAnswer) {
  const std::string transfer = R"({"id":"t-1","authKey":"k-1","volumeID":"v-1"})";
  const std::vector<Call> calls = {
      {"Accept", "POST", kAll + "/t-1/accept", 202, transfer, R"({"accept":{"authKey":"k-1"}})", "ok:t-1/k-1",
       [](auto& s) { return Outcome(s.Accept("ci-1", "t-1", "k-1")); }},
      {"Accept without key", "POST", kAll + "/t-1/accept", 202, "", R"({"accept":{}})", "ok:/-",
       [](auto& s) { return Outcome(s.Accept("ci-1", "t-1", "")); }},
      {"Create", "POST", kAll, 202, transfer,
       R"({"transfer":{"name":"","noSnapshots":false,"volumeID":"v-1"}})", "ok:t-1/k-1",
       [](auto& s) { return Outcome(s.Create("ci-1", "", "v-1", false)); }},
      {"Delete", "DELETE", kAll + "/t-1", 202, "", "", "ok:",
       [](auto& s) {
         // Delete returns no transfer, so only success or failure is folded.
         auto r = s.Delete("ci-1", "t-1");
         return r ? std::string("ok:") : "error:" + r.error().Text();
       }},
      {"Describe", "GET", kAll + "/t-1", 200, transfer, "", "ok:t-1/k-1",
       [](auto& s) { return Outcome(s.Describe("ci-1", "t-1")); }},
      {"List", "GET", kAll, 200, R"({"transfers":[{"id":"a"},null]})", "", "ok:a,-,",
       [](auto& s) {
         auto r = s.List("ci-1");
         if (!r) return "error:" + r.error().Text();
         std::string out = "ok:";
         // The null entry in the answer comes back as an empty element and prints "-", which makes
         // "ok:a,-,".
         for (const auto& t : *r) out += (t ? t->ID : "-") + ",";
         return out;
       }},
  };
  for (const Call& call : calls) {
    SCOPED_TRACE(call.name);
    // Clears the previous call's answer so each call is checked against only its own setup.
    fake.Clear();
    fake.On(call.method, call.path, {call.status, call.answer});
    EXPECT_EQ(call.run(service), call.ok);
    // Checks that exactly one request went out, with this method, path and body.
    ExpectOneRequest(call.method, call.path, call.sent);
  }
}

TEST_F(TransferService, DocumentedAndDefaultFailuresComeBackUnchanged) {
  fake.On("GET", kAll + "/t-1", {500, R"({"description":"down"})"});
  // A documented status keeps the path template, the status, the response name and the raw body in
  // the error text.
  EXPECT_EQ(Outcome(service.Describe("ci-1", "t-1")),
            "error:[GET /quorva/v1/cloud-instances/{cloud_instance_id}/volume-transfers/{transfer_id}][500] "
            R"(quorvaVolumetransferGetInternalServerError {"description":"down"})");
  // An undocumented status is the default answer: an error outside 2xx, and inside it too.
  fake.On("GET", kAll + "/t-1", {409, R"({"message":"busy"})"});
  // 409 is not documented, so the default response is used, and its error carries both the status
  // and the body.
  EXPECT_THAT(Outcome(service.Describe("ci-1", "t-1")),
              ::testing::AllOf(::testing::HasSubstr("409"), ::testing::HasSubstr("busy")));
  // Even a 2xx status read through the default response comes back as an error.
  fake.On("GET", kAll + "/t-1", {204, ""});
  EXPECT_THAT(
      Outcome(service.Describe("ci-1", "t-1")),
      ::testing::StartsWith("error:unexpected success response: content available as default response"));
}

TEST_F(TransferService, WithoutATokenTheProcessEndsWithStatus2) {
  // Runs the death test in a freshly started copy of the test binary, the gtest style meant for
  // processes that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // An empty token makes the bearer token lookup fail.
  signIn.vault->token.clear();
  // Sends the error log to stderr for the rest of the test, so EXPECT_EXIT can match its message.
  quorva::testing::ErrorLogToStderr errorLog;
  EXPECT_EXIT(service.List("ci-1"), ::testing::ExitedWithCode(2),
              "Error while retrieving valid bearer token");
}

}  // namespace
}  // namespace quorva::transfer
