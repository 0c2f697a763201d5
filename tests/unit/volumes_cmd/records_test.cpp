// The display rules of the volume commands: storage-type names, whole sizes and merged pools.

#include "quorva/cmd/volumes/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "quorva/cmd/volumes/pools.h"

namespace quorva::cmd::volumes {
namespace {

// A known storage type picks the name whatever the volume type, with hdd shown as standard;
// otherwise the volume type's text before its first dash is lowercased, so Tier1-Flash gives
// tier1, HDD-abc gives standard and -x gives an empty name.
TEST(VolumeDiskType, KnownTypesThenTheVolumeTypesPrefix) {
  struct Case {
    std::string storageType, volumeType, shown;
  };
  for (const Case& c : std::vector<Case>{
           {"SSD", "", "ssd"},
           {"HDD", "Tier1-Flash", "standard"},
           {"hdd", "", "standard"},
           {"Tier5K", "", "tier5k"},
           {"TIER0", "x", "tier0"},
           {"standard", "Tier3-Flash", "standard"},
           {"tier1", "Tier1-Flash", "tier1"},
           {"tier3", "HDD-abc", "standard"},
           {"tier1", "", ""},
           {"", "Fixed", "fixed"},
           {"ssd2", "-x", ""},
       }) {
    EXPECT_EQ(diskType(c.storageType, c.volumeType), c.shown) << c.storageType << "/" << c.volumeType;
  }
}

// Sizes are cut toward zero, so -1.5 gives -1; a missing size or NaN shows 0, and a size past the
// int64 range stops at its maximum.
TEST(VolumeSize, WholeGigabytesTowardZero) {
  EXPECT_EQ(wholeGB(std::nullopt), 0);
  EXPECT_EQ(wholeGB(0.5), 0);
  EXPECT_EQ(wholeGB(10.9), 10);
  EXPECT_EQ(wholeGB(20), 20);
  EXPECT_EQ(wholeGB(-1.5), -1);
  EXPECT_EQ(wholeGB(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(wholeGB(std::nan("")), 0);
}

// A negative max leaves MaxAllocationSize unset, while TotalCapacity is still ten times max, so -1
// gives -10.
std::optional<models::StoragePoolCapacity> Pool(std::string name, std::string type, std::int64_t max,
                                                std::optional<bool> replication = std::nullopt) {
  models::StoragePoolCapacity p;
  p.PoolName = std::move(name);
  p.StorageType = std::move(type);
  if (max >= 0) p.MaxAllocationSize = max;
  p.TotalCapacity = max * 10;
  p.ReplicationEnabledFlag = replication.value_or(false);
  return p;
}

TEST(VolumePools, OneRowPerPoolSortedWithItsTypesMerged) {
  // Six inputs give three rows: the null entry is dropped and the three poolA entries merge into
  // one row.
  auto rows =
      aggregatePools({Pool("poolB", "tier1", 5), Pool("poolA", "tier3", 10, true), std::nullopt,
                      Pool("poolA", "tier1", 99), Pool("poolA", "tier1", 1), Pool("Zeta", "ssd", -1)});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].PoolName, "Zeta");  // byte order: upper case first
  // Zeta's unset MaxAllocationSize is shown as 0.
  EXPECT_EQ(rows[0].MaxAllocationSize, 0);
  EXPECT_EQ(rows[1].PoolName, "poolA");
  // The types are sorted, even though tier3 came first in the input.
  EXPECT_EQ(rows[1].StorageType, "tier1,tier1,tier3");  // a repeated type is listed again
  EXPECT_EQ(rows[1].MaxAllocationSize, 10);             // the first entry's sizes and flag
  EXPECT_EQ(rows[1].TotalCapacity, 100);
  EXPECT_TRUE(rows[1].ReplicationCapable);
  EXPECT_EQ(rows[2].StorageType, "tier1");
  EXPECT_TRUE(aggregatePools({}).empty());
}

}  // namespace
}  // namespace quorva::cmd::volumes
