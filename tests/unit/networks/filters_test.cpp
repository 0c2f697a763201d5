// The network filters over the shared filtering routine: which entries each expression keeps,
// when nothing is filtered, and the end of the process on a result that is no boolean.

#include "quorva/networks/filters.h"

#include <gtest/gtest.h>

#include "quorva/util/filter_check.h"
#include "quorva/util/filter_fields.h"

namespace quorva::networks {
namespace {

// The name is optional so that a reference can leave it absent.
models::NetworkReference Ref(const std::string& id, double vlan, std::optional<std::string> name = {}) {
  models::NetworkReference r;
  r.NetworkID = id;
  r.VlanID = vlan;
  r.Name = std::move(name);
  return r;
}

// With details set to true the filter may also name fields that only full networks have, such as
// Cidr below.
util::FilterData Checked(const std::string& filter, bool details = false) {
  return util::CheckFilter("Network", filter, util::GetNetworkRefFieldNames(),
                           util::GetNetworkObjFieldNames(), details);
}

template <class T>
std::string IDs(const std::vector<T>& kept) {
  std::string out;
  // A missing ID prints "?", and every ID is followed by a comma, so keeping nothing gives "".
  for (const auto& k : kept) out += k.NetworkID.value_or("?") + ",";
  return out;
}

TEST(NetworkFilters, ReferencesKeptByTheExpression) {
  const std::vector<models::NetworkReference> refs = {Ref("n-1", 10, "a"), Ref("n-2", 200),
                                                      Ref("n-3", 300, "c")};
  struct Case {
    std::string filter, kept;
  };
  std::vector<Case> cases = {
      {"VlanID > 100", "n-2,n-3,"},
      {"Name == \"c\" || VlanID < 50", "n-1,n-3,"},
      {"Name = \"a\"", "n-1,"},
      {"Name != \"a\" && Name != \"c\"", "n-2,"},  // an absent name binds null
      {"true", "n-1,n-2,n-3,"},
      {"false", ""},
      {"NetworkID =~ '[13]$' && !(VlanID == 10)", "n-3,"},
  };
  // Kept references stay in their input order. In these filters "=" compares like "==", and "=~"
  // is a regular-expression match.
  for (const Case& c : cases) {
    EXPECT_EQ(IDs(FilterOutNetworkRefs(refs, Checked(c.filter))), c.kept) << c.filter;
  }
}

TEST(NetworkFilters, WhatIsNotFiltered) {
  const std::vector<models::NetworkReference> refs = {Ref("n-1", 10), Ref("n-2", 200)};
  // No filter, or a name that references lack: every reference passes on to the full reads.
  EXPECT_EQ(IDs(FilterOutNetworkRefs(refs, {})), "n-1,n-2,");
  EXPECT_EQ(IDs(FilterOutNetworkRefs(refs, Checked("Cidr == \"x\"", true))), "n-1,n-2,");
  // An empty list stays empty, even when the filter is no boolean.
  EXPECT_EQ(IDs(FilterOutNetworks({}, Checked("VlanID"))), "");

  models::Network a, b;
  a.NetworkID = "n-1";
  a.Cidr = "10.1.0.0/24";
  a.DNSServers = std::vector<std::string>{"9.9.9.9"};
  b.NetworkID = "n-2";
  b.Cidr = "10.2.0.0/24";
  EXPECT_EQ(IDs(FilterOutNetworks({a, b}, {})), "n-1,n-2,");
  EXPECT_EQ(IDs(FilterOutNetworks({a, b}, Checked("Cidr =~ '^10\\\\.2'", true))), "n-2,");
  EXPECT_EQ(IDs(FilterOutNetworks({a, b}, Checked("\"9.9.9.9\" in DNSServers", true))), "n-1,");
}

TEST(NetworkFiltersDeathTest, AResultThatIsNoBooleanEndsTheProcess) {
  // The threadsafe style re-runs the test binary in the child, so the death is not affected by
  // threads started earlier.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<models::NetworkReference> refs = {Ref("n-1", 10)};
  // A filter that yields a number, or the negation of a number, instead of a boolean must end the
  // process with code 1.
  EXPECT_EXIT(FilterOutNetworkRefs(refs, Checked("VlanID")), ::testing::ExitedWithCode(1), "");
  EXPECT_EXIT(FilterOutNetworkRefs(refs, Checked("1")), ::testing::ExitedWithCode(1), "");
  EXPECT_EXIT(FilterOutNetworkRefs(refs, Checked("!VlanID")), ::testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace quorva::networks
