// The volume-group and replication services against the fake service: one call per method, its
// request, and what it hands back.

#include <gtest/gtest.h>

#include <functional>

#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/errors/sanitize.h"
#include "quorva/replication/vantor_iaas_replication.h"
#include "quorva/vgroups/vantor_iaas_volume_groups.h"

namespace quorva {
namespace {

using quorva::testing::FakeService;

// Path prefix for cloud instance c-1; every case's target is this or a sub-path of it, except the
// onboarding one.
const std::string kGroups = "/quorva/v1/cloud-instances/c-1/volume-groups";

// Members initialise in declaration order, so fake must come before api, whose address comes from
// fake.HostPort(). Both services share that one client.
class GroupServices : public ::testing::Test {
 protected:
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    // Every request must carry this token, as the loop checks against Bearer tok-1.
    signIn.vault->token = "tok-1";
  }

  FakeService fake;
  std::shared_ptr<::client::VantorIaasAPI> api = client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua");
  vgroups::VantorIaasVolumeGroups groups{api};
  replication::VantorIaasReplication repl{api};
  quorva::testing::OneTokenVaultInPlace signIn;
};

// What a call handed back, as one text: "ok", a summary of the payload, or the sanitised error.
using Call = std::function<std::expected<std::string, Error>()>;

// Passes a failure through unchanged, so the loop can still find the APIFailure inside, and turns
// a success into text with show. T cannot be deduced from a lambda passed as std::function, so
// callers name it explicitly.
template <class T>
std::expected<std::string, Error> Done(const std::expected<T, Error>& r,
                                       std::function<std::string(const T&)> show) {
  if (!r) return std::unexpected(r.error());
  return show(*r);
}

// Results without a payload show as ok.
std::expected<std::string, Error> Done(const std::expected<void, Error>& r) {
  if (!r) return std::unexpected(r.error());
  return "ok";
}

TEST_F(GroupServices, EachMethodSendsItsRequestAndHandsBackTheAnswerOrTheOperationsError) {
  // An empty name and an unset removeVolumes still go out, as "" and null, which shows that the
  // body is sent as given.
  models::VolumeGroupUpdate update;
  update.VolumeGroupName = "";
  update.AddVolumes = std::vector<std::string>{"v-1"};
  models::VolumeGroupAuxMirror mirror;
  mirror.SourceCloudID = "c-0";
  mirror.SourceVolumeGroupName = "g";
  // An empty but set volume list is sent as [].
  mirror.Volumes = std::vector<std::string>{};
  models::VolumeOnboardingVolume aux;
  aux.AuxVolumeName = "aux-1";
  models::VolumeOnboardingVolumes fromSource;
  fromSource.AncillaryVolumes = std::vector<std::optional<models::VolumeOnboardingVolume>>{aux};
  fromSource.SourceCloudID = "c-0";
  models::VolumeOnboarding onboarding;
  onboarding.Name = "task";
  onboarding.Volumes = std::vector<std::optional<models::VolumeOnboardingVolumes>>{fromSource};

  // Gives the count, then name/ID for each group with - for anything absent, so a null entry reads
  // -/-.
  auto names = [](const std::vector<models::VolumeGroup>& l) {
    std::string out = std::to_string(l.size());
    for (const auto& g : l) out += ";" + g.VolumeGroupName.value_or("-") + "/" + g.ID.value_or("-");
    return out;
  };
  // No dry-run payload means the server accepted the request outright; otherwise the group name
  // and its volumes are listed.
  auto dryRun = [](const std::optional<models::VolumeGroupAuxMirrorDryRun>& d) -> std::string {
    if (!d) return "accepted";
    std::string out = d->GroupName;
    for (const auto& v : d->Volumes.value_or(std::vector<std::string>{})) out += ";" + v;
    return out;
  };
  auto relationships = [](const models::VolumeGroupRelationshipResponse& r) {
    std::string out;
    for (const auto& rel :
         r.GroupRelationships.value_or(std::vector<std::optional<models::VolumeGroupRelationship>>{})) {
      // A null relationship entry is kept and shown as null.
      out += (rel ? rel->MasterVdiskID : "null") + ";";
    }
    return out;
  };

  // An empty sentBody means the request must carry no body at all. When ok is false, want is the
  // sanitised error text rather than a payload summary.
  struct Case {
    const char* what;
    std::string method, target, sentBody;
    quorva::testing::CannedAnswer answer;
    Call call;
    std::string want;  // what the call handed back, or the sanitised failure
    bool ok = true;
  };
  const std::vector<Case> cases = {
      {"create",
       "POST",
       kGroups,
       R"({"description":"d","volumeGroupName":"g","volumes":["v-1","v-2"]})",
       {202, R"({"id":"g-1","volumeGroupName":"g"})"},
       [&] {
         // Create goes through the one-argument Done, so only ok is shown even though the answer
         // has a body.
         return Done(groups.Create("c-1", "g", "d", {"v-1", "v-2"}));
       },
       "ok"},
      {"create, 400",
       "POST",
       kGroups,
       R"({"volumeGroupName":"g","volumes":[]})",
       {400, R"({"message":"bad"})"},
       [&] { return Done(groups.Create("c-1", "g", "", {})); },
       "bad",
       false},
      {"delete",
       "DELETE",
       kGroups + "/g%2F1",
       "",
       {202, "{}"},
       [&] { return Done(groups.Delete("c-1", "g/1")); },
       "ok"},
      {"describe",
       "GET",
       kGroups + "/g-1",
       "",
       {200, R"({"id":"g-1","volumeGroupName":"g"})"},
       [&] {
         return Done<models::VolumeGroup>(groups.Describe("c-1", "g-1"),
                                          [](const auto& g) { return *g.VolumeGroupName; });
       },
       "g"},
      {"describe, 404",
       "GET",
       kGroups + "/g-1",
       "",
       {404, R"({"description":"no group"})"},
       [&] {
         return Done<models::VolumeGroup>(groups.Describe("c-1", "g-1"), [](const auto&) { return ""; });
       },
       "no group",
       false},
      {"list, a null entry kept as an empty group",
       "GET",
       kGroups,
       "",
       {200, R"({"groups":[{"id":"g-2","volumeGroupName":"b"},null,{"id":"g-1"}]})"},
       [&] { return Done<std::vector<models::VolumeGroup>>(groups.List("c-1"), names); },
       "3;b/g-2;-/-;-/g-1"},
      {"list, empty body",
       "GET",
       kGroups,
       "",
       {200, ""},
       [&] { return Done<std::vector<models::VolumeGroup>>(groups.List("c-1"), names); },
       "0"},
      {"update: the body as given",
       "PUT",
       kGroups + "/g-1",
       R"({"addVolumes":["v-1"],"removeVolumes":null,"volumeGroupName":""})",
       {202, "{}"},
       [&] { return Done(groups.Update("c-1", "g-1", update)); },
       "ok"},
      {"aux group, dry run",
       "POST",
       kGroups + "/auxgroup",
       R"({"sourceCloudID":"c-0","sourceVolumeGroupName":"g","volumes":[]})",
       {200, R"({"groupName":"aux-g","volumes":["a","b"]})"},
       [&] {
         return Done<std::optional<models::VolumeGroupAuxMirrorDryRun>>(repl.CreateAuxGroup("c-1", mirror),
                                                                        dryRun);
       },
       "aux-g;a;b"},
      {"aux group, accepted",
       "POST",
       kGroups + "/auxgroup",
       R"({"sourceCloudID":"c-0","sourceVolumeGroupName":"g","volumes":[]})",
       {202, R"({"id":"g-9"})"},
       [&] {
         return Done<std::optional<models::VolumeGroupAuxMirrorDryRun>>(repl.CreateAuxGroup("c-1", mirror),
                                                                        dryRun);
       },
       "accepted"},
      {"onboard",
       "POST",
       "/quorva/v1/cloud-instances/c-1/volumes/onboarding",
       R"({"name":"task","volumes":[{"ancillaryVolumes":[{"auxVolumeName":"aux-1"}],"sourceCloudID":"c-0"}]})",
       {202, "{}"},
       [&] { return Done(repl.Onboard("c-1", onboarding)); },
       "ok"},
      {"relationship",
       "POST",
       kGroups + "/g-1/relationship",
       R"({"secondary":true})",
       {200, R"({"group-relationships":[{"master_vdisk_id":"mv-1"},null]})"},
       [&] {
         return Done<models::VolumeGroupRelationshipResponse>(repl.Relationship("c-1", "g-1", true),
                                                              relationships);
       },
       "mv-1;null;"},
      {"reset",
       "POST",
       kGroups + "/g-1/reset",
       R"({"status":"available"})",
       {202, "{}"},
       [&] { return Done(repl.ResetGroup("c-1", "g-1", "available")); },
       "ok"},
      {"start, 500",
       "POST",
       kGroups + "/g-1/start",
       R"({"primary":"aux"})",
       {500, R"({"error":"down"})"},
       [&] { return Done(repl.StartGroup("c-1", "g-1", "aux")); },
       "down",
       false},
      {"stop",
       "POST",
       kGroups + "/g-1/stop",
       R"({"access":false})",
       {202, "{}"},
       [&] { return Done(repl.StopGroup("c-1", "g-1", false)); },
       "ok"},
  };
  // Each case clears the fake first, so Requests holds only this call's request, then registers
  // the one answer for its method and target.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Clear();
    fake.On(c.method, c.target, c.answer);
    auto got = c.call();
    ASSERT_EQ(got.has_value(), c.ok) << (got ? *got : got.error().Text());
    // Failures are compared after SanitizeError. Here that yields bad from a 400 with message, no
    // group from a 404 with description, and down from a 500 with error.
    EXPECT_EQ(got ? *got : SanitizeError(got.error()).Text(), c.want);
    if (!got) {
      // SanitizeError only makes the text; the error the service hands back must itself still be
      // the client's APIFailure.
      EXPECT_TRUE(got.error().As<client::APIFailure>()) << "the operation's error, unchanged";
    }

    ASSERT_EQ(fake.Requests().size(), 1u);
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.method, c.method);
    EXPECT_EQ(req.target, c.target);
    // A sent JSON body ends with a newline. The delete case also shows g/1 going out as one
    // escaped segment, g%2F1.
    EXPECT_EQ(req.body, c.sentBody.empty() ? "" : c.sentBody + "\n");
    EXPECT_EQ(*req.Header("Authorization"), "Bearer tok-1");
  }
}

}  // namespace
}  // namespace quorva
