// The output records of the network commands filled from answers that lack values, and the
// --range reading of create and update.

#include "quorva/cmd/networks/records.h"

#include <gtest/gtest.h>

#include "quorva/cmd/networks/ranges.h"

namespace quorva::cmd::networks {
namespace {

TEST(NetworkRecords, MissingValuesGiveEmptyForms) {
  models::Network payload;
  payload.IPAddressRanges =
      std::vector<std::optional<models::IPAddressRange>>{std::nullopt, models::IPAddressRange{}};
  payload.IPAddressMetrics = models::NetworkIPAddressMetrics{};
  Network n = loadNetworkInstance(payload, "ci-1");
  EXPECT_EQ(n.CloudID, "ci-1");
  EXPECT_EQ(n.NetworkID, "");
  EXPECT_EQ(n.VLANID, 0);
  ASSERT_EQ(n.IPAddressRanges.size(), 1u);  // a null range is no range
  EXPECT_EQ(n.IPAddressRanges[0].StartIP, "");
  EXPECT_TRUE(n.DNSServers.empty());
  EXPECT_EQ(n.IPAddressMetrics.Total, 0);

  NetworkPortsQuick p = loadNetworkPortsQuick(models::NetworkPort{});
  EXPECT_EQ(p.PortID, "");
  EXPECT_EQ(p.VvmInstanceID, "");
  EXPECT_EQ(loadNetworkQuick(models::NetworkReference{}, "ci-1").Name, "");
}

TEST(NetworkRanges, ItemsSplitIntoStartAndEnd) {
  struct Case {
    std::string text;
    bool skipEmpty;
    std::string want;  // "start>end;" per range, or "error"
  };
  std::vector<Case> cases = {
      {"a-b,c-d", false, "a>b;c>d;"}, {" a - b", false, " a > b;"},  // taken as they are
      {"a-b,", false, "error"},       {"a-b,", true, "a>b;"},       {",", true, ""},    {"", false, "error"},
      {"a", true, "error"},           {"a-b-c", true, "error"},     {"-", false, ">;"},
  };
  for (const Case& c : cases) {
    auto ranges = ParseRanges(c.text, c.skipEmpty);
    std::string got = "error";
    if (ranges) {
      got.clear();
      for (const auto& r : *ranges) got += *r->StartingIPAddress + ">" + *r->EndingIPAddress + ";";
    } else {
      EXPECT_EQ(ranges.error(), "provide a range of IP addresses \"startIP-endIP\"");
    }
    EXPECT_EQ(got, c.want) << c.text << " " << c.skipEmpty;
  }
}

}  // namespace
}  // namespace quorva::cmd::networks
