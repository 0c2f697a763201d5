// `compute pgroups add` and `remove`: the instance lookup, the group lookup, the members request
// with the instance's ID in its body, and the group shown with its members by name.

#include "e2e/pgroups/pgroups_fixture.h"

namespace pgroups_e2e {
namespace {

// The members endpoint of group g-1 on cloud ci-1. The members request targets the group's ID,
// while the command line names the group "web".
const std::string kMembers = kGroups + "/g-1/members";
// The route template, with placeholders in place of the IDs, that a failed instance lookup quotes
// in its error text, just as kGroupPattern does for groups.
const std::string kInstancePattern =
    "/quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}";

// Before each test, the group "web" answers with ID g-1 and member i-2, and the instance "vm1"
// answers with ID i-1. The instance listing maps i-1 to vm1 and i-2 to vm2, so member IDs in a
// group answer can be shown by server name.
class AddRemove : public PGroups {
 protected:
  void SetUp() override {
    PGroups::SetUp();
    Group("web", PlacementGroup("g-1", "web", "affinity", {"i-2"}));
    // The lookup is answered under the name vm1, and its vvmInstanceID i-1 is what the members
    // request body must carry.
    fake.On("GET", kInstances + "/vm1", {200, R"({"vvmInstanceID":"i-1","serverName":"vm1"})"});
    Instances({{"i-1", "vm1"}, {"i-2", "vm2"}});
  }

  // The verb and the method of its members request.
  struct Verb {
    // word is the command, method is the HTTP method its members request must use, and failure is
    // the error prefix expected when that request is refused.
    std::string word, method, failure;
  };
  // Each test loops over both entries, so add and remove are held to the same flow and differ only
  // in method and failure text.
  const std::vector<Verb> verbs = {{"add", "POST", "could not add instance to group"},
                                   {"remove", "DELETE", "could not remove instance from group"}};
};

TEST_F(AddRemove, SendTheInstanceIDToTheGroupIDAndShowTheGroup) {
  for (const Verb& v : verbs) {
    SCOPED_TRACE(v.word);
    // Sent() must report only this verb's run, so the requests recorded by the previous iteration
    // are dropped. The lookups answered in SetUp still succeed, as the expected sequence shows.
    fake.Clear();
    // The answer lists i-1, i-2 and i-9. The listing knows no i-9, so it is printed by its ID
    // after vm1 and vm2, in answer order.
    fake.On(v.method, kMembers,
            {200, PlacementGroup("g-1", "web", "affinity", {"i-1", "i-2", "i-9"}).dump()});
    RunResult r = PG({v.word, "web", "vm1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "pgroupID: g-1\nname: web\npolicy: affinity\nmembers:\n- vm1\n- vm2\n- i-9\n");
    // Expected order: instance lookup by name, group lookup by name, the members request to g-1
    // with the instance's ID as body, then one instance listing to name the members.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GET " + kInstances + "/vm1", "GET " + kGroups + "/web",
                                                v.method + " " + kMembers + " {\"id\":\"i-1\"}\n",
                                                "GET " + kInstances}));
    // Every request, including the listing made after the change, carries the signed-in user's
    // token.
    for (const auto& req : fake.Requests()) EXPECT_EQ(*req.Header("Authorization"), "Bearer at-1");
  }
  fake.Clear();
  // A one-member answer keeps the csv check short: member i-1 appears as the bracketed name [vm1].
  fake.On("POST", kMembers, {200, PlacementGroup("g-1", "web", "affinity", {"i-1"}).dump()});
  RunResult r = PG({"add", "web", "vm1", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "pgroup_id,name,policy,members\ng-1,web,affinity,[vm1]\n");
}

// The instance is looked up before the group, so a failed instance lookup leaves no group request
// in the sent list.
TEST_F(AddRemove, LookupFailuresEndTheRunBeforeTheMembersRequest) {
  fake.On("GET", kInstances + "/nope", {404, R"({"description":"no such instance"})"});
  // A 200 answer whose body has a server name but no vvmInstanceID, which the command treats as an
  // empty instance.
  fake.On("GET", kInstances + "/noid", {200, R"({"serverName":"noid"})"});
  fake.On("GET", kGroups + "/gone", {404, R"({"description":"no such group"})"});
  struct Case {
    std::string group, instance, err;
    std::vector<std::string> sent;
  };
  // The ".." case is refused before anything is sent, because the name could not stand as one path
  // segment. In the "gone" case the instance lookup succeeds, so both GETs are recorded.
  const std::vector<Case> cases = {
      {"web",
       "nope",
       "[error] cannot find instance nope: [GET " + kInstancePattern +
           "][404] quorvaVvminstancesGetNotFound {\"description\":\"no such instance\"}\n",
       {"GET " + kInstances + "/nope"}},
      {"web",
       "noid",
       "[error] cannot find instance noid: Got empty VM Instance (unknown error)\n",
       {"GET " + kInstances + "/noid"}},
      {"web",
       "..",
       "[error] cannot find instance ..: path parameter vvm_instance_id cannot be \"..\": it must name one "
       "resource\n",
       {}},
      {"gone",
       "vm1",
       "[error] cannot find placement group gone: [GET " + kGroupPattern +
           "][404] quorvaPlacementgroupsGetNotFound {\"description\":\"no such group\"}\n",
       {"GET " + kInstances + "/vm1", "GET " + kGroups + "/gone"}},
  };
  for (const Verb& v : verbs) {
    for (const Case& c : cases) {
      SCOPED_TRACE(v.word + " " + c.group + " " + c.instance);
      fake.Clear();
      RunResult r = PG({v.word, c.group, c.instance});
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, c.err);
      // No case reaches the members request, whatever the verb.
      EXPECT_EQ(Sent(), c.sent);
    }
  }
}

// The change is made once the members request is answered: an instance listing that fails
// afterwards only costs the names.
TEST_F(AddRemove, AMadeChangeShowsTheMemberIDsWhenTheInstancesCannotBeListed) {
  // Every instance listing in this test fails with 500.
  fake.On("GET", kInstances, {500, R"({"description":"instances unavailable"})"});
  for (const Verb& v : verbs) {
    SCOPED_TRACE(v.word);
    fake.On(v.method, kMembers, {200, PlacementGroup("g-1", "web", "affinity", {"i-1", "i-2"}).dump()});
    RunResult r = PG({v.word, "web", "vm1"});
    // The members request already succeeded, so the run still exits 0. The failed listing only
    // leaves i-1 and i-2 unnamed and adds a warning on stderr.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "pgroupID: g-1\nname: web\npolicy: affinity\nmembers:\n- i-1\n- i-2\n");
    EXPECT_EQ(r.err,
              "[warning] could not retrieve instances: Unable to get VM instances from \"ci-1\" Cloud:\n "
              "instances unavailable\n");
  }
}

TEST_F(AddRemove, AFailedMembersRequestShowsItsText) {
  for (const Verb& v : verbs) {
    SCOPED_TRACE(v.word);
    fake.On(v.method, kMembers, {409, R"({"description":"already there"})"});
    RunResult r = PG({v.word, "web", "vm1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The operation name in the error is built from the method: Post for add, Delete for remove.
    const std::string name = v.word == "add" ? "quorvaPlacementgroupsMembersPostConflict"
                                             : "quorvaPlacementgroupsMembersDeleteConflict";
    EXPECT_EQ(r.err,
              "[error] " + v.failure + ": [" + v.method +
                  " /quorva/v1/cloud-instances/{cloud_instance_id}/placement-groups/{placement_group_id}/"
                  "members][409] " +
                  name + " {\"description\":\"already there\"}\n");
  }
}

// Status 1 here, not the 2 that group_test expects for list, describe, create and delete. The
// first step needing a token is the instance lookup, so the error carries its "cannot find
// instance vm1" prefix.
TEST_F(AddRemove, WithoutATokenTheInstanceLookupFailsWithStatus1) {
  SignOut();
  for (const Verb& v : verbs) {
    SCOPED_TRACE(v.word);
    RunResult r = PG({v.word, "web", "vm1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(
        r.err.starts_with("[error] cannot find instance vm1: Error while retrieving valid bearer token:\n "))
        << r.err;
  }
  // Neither verb reaches the fake service.
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace pgroups_e2e
