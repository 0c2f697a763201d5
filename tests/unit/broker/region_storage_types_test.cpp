// The key under which a region's storage types stand, and the active types of a region.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "quorva/global/storage_types.h"
#include "quorva/logging/logger.h"

namespace quorva::global {
namespace {

using ::testing::ElementsAre;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Covers two region helpers: StorageTypesKeyForRegion, which picks the key under which a region's
// entry is looked up in a storage-types table, and ExtractStorageTypesForRegion, which hands the
// active type names and a default to a callback. Table decodes JSON into models::StorageTypes and
// fails the test if decoding fails. Going by the cases, the key is the region itself if the table
// has it, otherwise the region with one trailing digit removed, otherwise empty. Extraction writes
// each active type at debug level, but only when it is given a logger.
models::StorageTypes Table(const std::string& json) {
  models::StorageTypes t;
  EXPECT_TRUE(t.UnmarshalBinary(json)) << json;
  return t;
}

TEST(RegionStorageTypes, KeyIsTheRegionElseWithoutOneTrailingDigit) {
  struct Case {
    std::string region, table, key;
  };
  // Traced: "r10" is not in {"r1"}, and trimming one digit gives "r1", which is also returned when
  // the table holds only "r"; "eu-de" ends in no digit, so the key is empty even though "eu"
  // exists.
  std::vector<Case> cases = {
      {"us-east1", R"({"us-east1":[],"us-east":[]})", "us-east1"},
      {"us-east1", R"({"us-east":[]})", "us-east"},
      {"us-south2", R"({})", "us-south"},  // the trimmed key even without an entry
      {"r10", R"({"r1":[]})", "r1"},
      {"r10", R"({"r":[]})", "r1"},  // one digit only
      {"eu-de", R"({"eu":[]})", ""},
      {"europe-west", R"({"":[]})", ""},
      {"", R"({})", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StorageTypesKeyForRegion(c.region, Table(c.table)), c.key) << c.region;
}

TEST(RegionStorageTypes, ExtractKeepsActiveTypesSortedWithTheLastActiveDefault) {
  // us-east holds two active defaults, an inactive default, a default with no state and a null
  // entry; eu holds one active type that is not a default.
  auto table = Table(
      R"({"us-east":[{"type":"standard","state":"active","default":true,"description":"std"},)"
      R"({"type":"ssd","state":"active","default":true,"description":"fast"},{"type":"old","state":"inactive","default":true},)"
      R"({"type":"nostate","default":true},null],"eu":[{"type":"x","state":"active"}]})");
  struct Case {
    std::string region;
    bool called;
    std::string def;
    std::vector<std::string> names;
  };
  // The names come back sorted and the default is the last active entry marked default, so ssd
  // wins over standard; "us-east1" reaches the same list through the trimmed key.
  std::vector<Case> cases = {
      {"us-east1", true, "ssd", {"ssd", "standard"}},
      {"us-east", true, "ssd", {"ssd", "standard"}},
      {"eu", true, "", {"x"}},
      {"europe-west", true, "", {}},
      {"", false, "", {}},
  };
  for (const auto& c : cases) {
    bool called = false;
    // Starting from "unset" lets the check tell a callback that passed an empty default apart from
    // one that never ran.
    std::string def = "unset";
    std::vector<std::string> names;
    // A null logger means no debug lines are written.
    ExtractStorageTypesForRegion(nullptr, c.region, table,
                                 [&](const std::string& d, const std::vector<std::string>& n) {
                                   called = true;
                                   def = d;
                                   names = n;
                                 });
    // Of these cases only the empty region skips the callback.
    EXPECT_EQ(called, c.called) << c.region;
    if (!c.called) continue;
    EXPECT_EQ(def, c.def) << c.region;
    EXPECT_EQ(names, c.names) << c.region;
  }
}

TEST(RegionStorageTypes, ExtractWritesEachActiveTypeAtDebugLevel) {
  auto table =
      Table(R"({"eu":[{"type":"x","state":"active","description":"d1"},{"type":"y","state":"inactive"}]})");
  // Debug level must be on and hooked to stderr for the lines to be captured; both are reset once
  // the capture ends.
  logging::Log.SetLevel(logging::Level::Debug);
  logging::Log.ReplaceHooks({{STDERR_FILENO, logging::Levels({logging::Level::Debug}), false}});
  CaptureStderr();
  // The first call logs through the global logger; the second passes no logger and must add
  // nothing.
  ExtractStorageTypesForRegion(&logging::Log, "eu", table,
                               [](const std::string&, const std::vector<std::string>&) {});
  ExtractStorageTypesForRegion(nullptr, "eu", table,
                               [](const std::string&, const std::vector<std::string>&) {});
  std::string log = GetCapturedStderr();
  logging::Log.ReplaceHooks({});
  logging::Log.SetLevel(logging::Level::Info);
  EXPECT_THAT(log, ::testing::StartsWith("[debug] loadCloudQuickRegionST with storages: "));
  EXPECT_THAT(log, ::testing::EndsWith("\n[debug] -----------------------------\n[debug] Description d1\n"
                                       "[debug] Type x\n[debug] State active\n"));
  // Five lines in all: the header, the separator and three for the active type x, while the
  // inactive y writes nothing.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5);
}

}  // namespace
}  // namespace quorva::global
