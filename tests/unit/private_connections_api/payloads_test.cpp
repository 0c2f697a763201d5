// The private-connection payloads: what is written, what is read and what Validate says, and the
// VPN policy lists kept beside them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "models/bandwidth.h"
#include "models/i_k_e_policy_authentication.h"
#include "models/ip_s_e_c_policy_authentication.h"
#include "models/private_connection.h"
#include "models/private_connection_name.h"
#include "models/private_connection_update.h"
#include "models/private_connections.h"
#include "models/vpn_policy_lists.h"
#include "payload_checks.h"

namespace private_connections_api_test {
namespace {

using quorva::testing::Failures;
using quorva::testing::Read;
using quorva::testing::Written;

// Header of every non-empty failure text from a payload's Validate; a text type checked alone, as
// in the second test, carries no header.
const std::string kList = "validation failure list:\n";  // a list entry's failures are a list of their own
// The allowed bandwidths in the order the failure text lists them; matching is exact, so the
// lower-case cases fail.
const std::string kBandwidths = "[BPS_100M BPS_200M BPS_300M BPS_400M BPS_500M BPS_1G]";
// One list serves both primaryState and secondaryState, which are checked against the same values.
const std::string kStates =
    "[ACTIVE UNPROVISIONED PENDING_PARTNER PARTNER_REQUEST_RECEIVED PENDING_CUSTOMER DEFUNCT DISABLED]";

// One payload read from JSON (or built), then written back and validated.
struct Case {
  // Shown by SCOPED_TRACE, so a failed expectation in the shared loop names its case.
  const char* what;
  std::function<std::string()> written;   // the JSON written back
  std::function<std::string()> failures;  // Validate's text, "" when valid
  // Both are compared by exact string equality, so key order, escaping and the failure header are
  // part of every expectation.
  std::string wantWritten, wantFailures;
};

// The JSON is captured by value and read afresh inside each lambda, so writing and validating each
// start from their own newly read model.
template <class M>
Case FromJSON(const char* what, const std::string& json, std::string wantWritten, std::string wantFailures) {
  return {what, [json] { return Written(Read<M>(json)); }, [json] { return Failures(Read<M>(json)); },
          std::move(wantWritten), std::move(wantFailures)};
}

// Starts from a default-built update and lets the lambda set members; anything the lambda leaves
// alone stays unset and, as the cases show, is not written.
models::PrivateConnectionUpdate Update(std::function<void(models::PrivateConnectionUpdate&)> set) {
  models::PrivateConnectionUpdate u;
  set(u);
  return u;
}

// Both lambdas capture their own copy of the built update, so writing it cannot change what
// Failures then checks.
Case Built(const char* what, models::PrivateConnectionUpdate u, std::string wantWritten,
           std::string wantFailures) {
  return {what, [u] { return Written(u); }, [u] { return Failures(u); }, std::move(wantWritten),
          std::move(wantFailures)};
}

// One table drives the connection, the list answer and the update body; every case checks both the
// written JSON and the exact failure text.
TEST(PrivateConnectionPayloads, WritingReadingAndChecks) {
  using models::PrivateConnection;
  using models::PrivateConnections;
  // The keys are already in the order the model writes them, so reading and writing back returns
  // the same string.
  const std::string full =
      R"({"bandwidth":"BPS_1G","enabled":true,"id":"pc-1","name":"one","primaryState":"ACTIVE",)"
      R"("region":"us-east1","secondaryState":"PENDING_PARTNER","tenantID":"t-1"})";
  // Traced from the cases: unknown keys are dropped, a false enabled and empty bandwidth or states
  // are not written, and the name is never checked. For the list, absent and null both write null
  // and fail as required, while [] passes. With entries [null, {id:a}, {bandwidth:x,
  // primaryState:y}, {bandwidth:z}], the null is skipped, entry 1 passes, entry 2 reports two
  // failures under "private_connections.2." with a second header, and entry 3's bad bandwidth is
  // not reported at all.
  const std::vector<Case> cases = {
      // A connection.
      FromJSON<PrivateConnection>("every field, in declared order", full, full, ""),
      FromJSON<PrivateConnection>("keys in any order, unknown keys ignored",
                                  R"({"tenantID":"t-1","more":{"a":[1]},"id":"pc-1","enabled":true})",
                                  R"({"enabled":true,"id":"pc-1","tenantID":"t-1"})", ""),
      FromJSON<PrivateConnection>("without enabled it is false, and not written", R"({"id":"pc-1"})",
                                  R"({"id":"pc-1"})", ""),
      FromJSON<PrivateConnection>("empty bandwidth and states pass", R"({"bandwidth":"","primaryState":""})",
                                  "{}", ""),
      FromJSON<PrivateConnection>("bandwidth in lower case", R"({"bandwidth":"bps_1g"})",
                                  R"({"bandwidth":"bps_1g"})",
                                  kList + "bandwidth in body should be one of " + kBandwidths),
      FromJSON<PrivateConnection>("one state in lower case fails once",
                                  R"({"primaryState":"ACTIVE","secondaryState":"active"})",
                                  R"({"primaryState":"ACTIVE","secondaryState":"active"})",
                                  kList + "secondaryState in body should be one of " + kStates),
      FromJSON<PrivateConnection>(
          "every check in order, the name unchecked",
          R"({"secondaryState":"x","name":"","primaryState":"y","bandwidth":"BPS_2G"})",
          R"({"bandwidth":"BPS_2G","primaryState":"y","secondaryState":"x"})",
          kList + "bandwidth in body should be one of " + kBandwidths +
              "\nprimaryState in body should be one of " + kStates +
              "\nsecondaryState in body should be one of " + kStates),
      // The list answer.
      FromJSON<PrivateConnections>("no list: written null, required", "{}", R"({"private_connections":null})",
                                   kList + "private_connections in body is required"),
      FromJSON<PrivateConnections>("a null list is absent", R"({"private_connections":null})",
                                   R"({"private_connections":null})",
                                   kList + "private_connections in body is required"),
      FromJSON<PrivateConnections>("an empty list is present", R"({"private_connections":[]})",
                                   R"({"private_connections":[]})", ""),
      FromJSON<PrivateConnections>(
          "null entries are skipped, the first bad entry alone is reported",
          R"({"private_connections":[null,{"id":"a"},{"bandwidth":"x","primaryState":"y"},{"bandwidth":"z"}]})",
          R"({"private_connections":[null,{"id":"a"},{"bandwidth":"x","primaryState":"y"},{"bandwidth":"z"}]})",
          kList + kList + "private_connections.2.bandwidth in body should be one of " + kBandwidths +
              "\nprivate_connections.2.primaryState in body should be one of " + kStates),
      FromJSON<PrivateConnections>(
          "a wrong bandwidth in the first entry", R"({"private_connections":[{"bandwidth":"bps_1g"}]})",
          R"({"private_connections":[{"bandwidth":"bps_1g"}]})",
          kList + kList + "private_connections.0.bandwidth in body should be one of " + kBandwidths),
      // The change body: only what is set is written.
      Built("nothing set", {}, "{}", ""),
      Built("only enable", Update([](auto& u) { u.Enable = true; }), R"({"enable":true})", ""),
      Built("everything, in declared order", Update([](auto& u) {
              u.Name = "n<&>";
              // Enable and Disable are both set, and the empty expected failure text shows that
              // neither Validate nor the writer rejects the pair.
              u.Enable = true;
              u.Disable = true;
              u.Bandwidth = "BPS_500M";
            }),
            R"({"bandwidth":"BPS_500M","disable":true,"enable":true,"name":"n\u003c\u0026\u003e"})", ""),
      Built("a wrong bandwidth", Update([](auto& u) { u.Bandwidth = "BPS_9G"; }), R"({"bandwidth":"BPS_9G"})",
            kList + "bandwidth in body should be one of " + kBandwidths),
      FromJSON<models::PrivateConnectionUpdate>("read back", R"({"disable":true,"name":"x","other":1})",
                                                R"({"disable":true,"name":"x"})", ""),
  };
  for (const Case& c : cases) {
    // Every expectation below is labelled with this case's description until the next iteration.
    SCOPED_TRACE(c.what);
    // Neither check stops the loop, so a write mismatch does not hide a validation mismatch in the
    // same case.
    EXPECT_EQ(c.written(), c.wantWritten);
    EXPECT_EQ(c.failures(), c.wantFailures);
  }
}

TEST(PrivateConnectionPayloads, TextTypesOnTheirOwn) {
  // A bandwidth alone fails without a name; inside a connection it takes the key (above).
  EXPECT_EQ(Failures(models::Bandwidth("BPS_1G")), "");
  // Checked alone, the failure has an empty name, so the message begins with a space where a
  // connection puts the key.
  EXPECT_EQ(Failures(models::Bandwidth("bps_1g")), " in body should be one of " + kBandwidths);
  // An empty bandwidth fails here, while an empty bandwidth inside a connection passed in the
  // table above.
  EXPECT_EQ(Failures(models::Bandwidth("")), " in body should be one of " + kBandwidths);
  // The empty Name() is the part the message above is built around.
  EXPECT_EQ(models::Bandwidth("bps_1g").Validate().error().Name(), "");
  // A connection name has no check at all: empty text and free text with slashes and spaces both
  // pass.
  EXPECT_EQ(Failures(models::PrivateConnectionName("")), "");
  EXPECT_EQ(Failures(models::PrivateConnectionName("any name / at all")), "");
  // Written as a bare JSON string with the inner quote escaped, not wrapped in an object.
  EXPECT_EQ(Written(models::PrivateConnectionName("a\"b")), R"("a\"b")");

  EXPECT_EQ(Failures(models::IKEPolicyAuthentication("sha-256")), "");
  // The IKE list is case-sensitive: upper-case SHA1 fails although sha1 is allowed.
  EXPECT_EQ(Failures(models::IKEPolicyAuthentication("SHA1")),
            " in body should be one of [none sha-256 sha-384 sha1]");
  EXPECT_EQ(Failures(models::IPSECPolicyAuthentication("hmac-sha1-96")), "");
  // The IPsec list differs from the IKE one: sha1, allowed for IKE, fails here.
  EXPECT_EQ(Failures(models::IPSECPolicyAuthentication("sha1")),
            " in body should be one of [hmac-md5-96 hmac-sha-256-128 hmac-sha1-96 none]");
}

// A read either replaces the whole model or leaves it exactly as it was.
TEST(PrivateConnectionPayloads, AFailedReadLeavesTheTargetAlone) {
  auto pc = Read<models::PrivateConnection>(R"({"id":"pc-1","enabled":true})");
  // A number where id takes text makes the read fail, just like malformed text below.
  EXPECT_FALSE(pc.UnmarshalBinary(R"({"id":7})"));
  EXPECT_FALSE(pc.UnmarshalBinary("not json"));
  // After both failed reads, the id and enabled from the first read are intact.
  EXPECT_EQ(Written(pc), R"({"enabled":true,"id":"pc-1"})");
  EXPECT_TRUE(pc.UnmarshalBinary(R"({"name":"two"})"));
  // A successful read does not merge: the earlier id and enabled are gone and only name remains.
  EXPECT_EQ(Written(pc), R"({"name":"two"})");
}

// Turns a list of any element type into strings so each row compares against a plain string
// vector.
template <class A>
std::vector<std::string> Texts(const A& list) {
  std::vector<std::string> out;
  for (const auto& v : list) {
    // Chosen at compile time per element type: numbers go through std::to_string, anything else
    // builds a string directly, so one template serves lists of numbers and lists of text.
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) {
      out.push_back(std::to_string(v));
    } else {
      out.emplace_back(v);
    }
  }
  return out;
}

TEST(VPNPolicyLists, HoldTheServicesValuesInOrder) {
  using V = std::vector<std::string>;
  // Shared by six rows: the base, create and update forms of both IKE and IPsec policies must hold
  // these groups in this order.
  const V dh = {"1", "2", "5", "14", "19", "20", "24"};
  const V ike = {"3des-cbc",    "aes-128-cbc", "aes-128-gcm", "aes-192-cbc",
                 "aes-256-cbc", "aes-256-gcm", "des-cbc"};
  // Differs from the IKE list only by aes-192-gcm, which the last two checks test on their own.
  const V ipsec = {"3des-cbc",    "aes-128-cbc", "aes-128-gcm", "aes-192-cbc",
                   "aes-192-gcm", "aes-256-cbc", "aes-256-gcm", "des-cbc"};
  struct Row {
    const char* what;
    V got, want;
  };
  // Each base list is paired with its create and update forms, so a change to one form that is not
  // repeated in the others fails here.
  const Row rows[] = {
      {"dead-peer-detection actions", Texts(models::dead_peer_detection::kActionValues), {"restart"}},
      {"IKE DH groups", Texts(models::i_k_e_policy::Lists::kDhGroupValues), dh},
      {"IKE create DH groups", Texts(models::i_k_e_policy_create::Lists::kDhGroupValues), dh},
      {"IKE update DH groups", Texts(models::i_k_e_policy_update::Lists::kDhGroupValues), dh},
      {"IKE encryption", Texts(models::i_k_e_policy::Lists::kEncryptionValues), ike},
      {"IKE create encryption", Texts(models::i_k_e_policy_create::Lists::kEncryptionValues), ike},
      {"IKE update encryption", Texts(models::i_k_e_policy_update::Lists::kEncryptionValues), ike},
      {"IKE versions", Texts(models::i_k_e_policy::Lists::kVersionValues), {"1", "2"}},
      {"IPsec DH groups", Texts(models::ip_sec_policy::Lists::kDhGroupValues), dh},
      {"IPsec create DH groups", Texts(models::ip_sec_policy_create::Lists::kDhGroupValues), dh},
      {"IPsec update DH groups", Texts(models::ip_sec_policy_update::Lists::kDhGroupValues), dh},
      {"IPsec encryption", Texts(models::ip_sec_policy::Lists::kEncryptionValues), ipsec},
      {"IPsec create encryption", Texts(models::ip_sec_policy_create::Lists::kEncryptionValues), ipsec},
      {"IPsec update encryption", Texts(models::ip_sec_policy_update::Lists::kEncryptionValues), ipsec},
      {"VPN connection modes", Texts(models::v_p_n_connection::kModeValues), {"policy", "route"}},
      {"VPN connection statuses",
       Texts(models::v_p_n_connection::kStatusValues),
       {"active", "warning", "disabled"}},
      {"VPN connection create modes",
       Texts(models::v_p_n_connection_create::kModeValues),
       {"policy", "route"}},
  };
  // Vectors compare element by element, so order counts, and the message names the failing row.
  for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.what;

  auto has = [](const V& list, const char* v) {
    return std::find(list.begin(), list.end(), v) != list.end();
  };
  // The single entry that sets the IPsec encryption list apart from the IKE list is checked
  // directly in both.
  EXPECT_TRUE(has(Texts(models::ip_sec_policy::Lists::kEncryptionValues), "aes-192-gcm"));
  EXPECT_FALSE(has(Texts(models::i_k_e_policy::Lists::kEncryptionValues), "aes-192-gcm"));
}

}  // namespace
}  // namespace private_connections_api_test
