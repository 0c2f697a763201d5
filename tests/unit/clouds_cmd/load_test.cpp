// The output records of `compute clouds` built from payloads: number formats, storage limits,
// limits per VM, missing figures and the storage types of the brief report.

#include "quorva/cmd/clouds/load.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "models/cloud_instance.h"
#include "quorva/util/renderer/formatter.h"

namespace quorva::cmd::clouds {
namespace {

// A parse failure is recorded but does not stop the test; the record is returned as far as it was
// read.
models::CloudInstance Instance(const std::string& json) {
  models::CloudInstance c;
  EXPECT_TRUE(c.UnmarshalBinary(json)) << json;
  return c;
}

// Carries both usage and limits, the per-VM limits, a storageSSD figure, and a tier list ending in
// null.
const std::string kFull =
    R"({"cloudInstanceID":"ci-1","name":"one","tenantID":"acc-1","region":"us-east1",)"
    R"("usage":{"memory":5.5,"procUnits":0.25,"storage":12.345,"instances":3},)"
    R"("limits":{"memory":64,"procUnits":4,"storage":2048,"instances":10,"instanceMemory":32,)"
    R"("instanceProcUnits":2,"storageSSD":100,"storageTiers":[{"type":"standard","amount":50},)"
    R"({"type":"ssd","amount":100},null]}})";

// The list row truncates whole figures to at least two digits: memory 5.5 against 64 gives
// "05/64", and cores keep two decimals against a whole limit, "0.25/04". The describe form prints
// two decimals on both sides.
TEST(CloudsLoad, UsageAgainstLimitsInTheFormsOfListAndDescribe) {
  auto c = Instance(kFull);
  // The second argument becomes KCN; the third is the id of the current cloud.
  Cloud row = loadCloudInstance(c, "kcn-9", "ci-1");
  EXPECT_EQ(row.UsageLimits.Memory, "05/64");
  EXPECT_EQ(row.UsageLimits.Cores, "0.25/04");
  EXPECT_EQ(row.UsageLimits.Storage, "12.35/2048");
  EXPECT_EQ(row.UsageLimits.Instances, "03/10");
  // An empty storage-type set leaves only the usage figures to check here.
  CloudDescribe brief = loadCloudInstanceDescribe(c, "kcn-9", {});
  EXPECT_EQ(brief.UsageLimits.Memory, "5.50/64.00");
  EXPECT_EQ(brief.UsageLimits.Cores, "0.25/4.00");
  EXPECT_EQ(brief.UsageLimits.Storage, "12.35/2048.00");
  EXPECT_EQ(brief.UsageLimits.Instances, "3.00/10.00");
}

TEST(CloudsLoad, WholeFiguresAreTruncatedWithAtLeastTwoDigits) {
  struct Case {
    double usage, limit;
    std::string want;
  };
  // Whole figures truncate rather than round: 9.99 gives "09" and -5.5 gives "-05". A limit of
  // 1e30 is capped at the largest 64-bit integer.
  for (const auto& c :
       {Case{0, 128, "00/128"}, Case{9.99, 10, "09/10"}, Case{-5.5, 1e30, "-05/9223372036854775807"}}) {
    EXPECT_EQ(UsageVsLimit(c.usage, Figure::Whole, c.limit, Figure::Whole), c.want) << c.usage;
  }
  // Without a usage or a limit figure, the text is empty.
  EXPECT_EQ(UsageVsLimit(std::nullopt, Figure::Whole, 4, Figure::Whole), "");
  EXPECT_EQ(UsageVsLimit(1, Figure::Decimals, std::nullopt, Figure::Whole), "");
}

TEST(CloudsLoad, IdentityCurrentAndFiguresOfARow) {
  auto c = Instance(kFull);
  Cloud row = loadCloudInstance(c, "kcn-9", "ci-1");
  EXPECT_EQ(row.CloudID, "ci-1");
  EXPECT_EQ(row.Name, "one");
  EXPECT_EQ(row.AccountID, "acc-1");
  EXPECT_EQ(row.KCN, "kcn-9");
  EXPECT_EQ(row.Region, "us-east1");
  // Current needs an exact id match: "ci-10" does not match "ci-1", and an empty current id
  // matches nothing.
  EXPECT_TRUE(row.Current);
  EXPECT_FALSE(loadCloudInstance(c, "", "ci-10").Current);
  EXPECT_FALSE(loadCloudInstance(c, "", "").Current);
  ASSERT_TRUE(row.Usage && row.Limits);
  EXPECT_EQ(row.Usage->Instances, 3);
  EXPECT_EQ(row.Usage->Memory, 5.5);
  EXPECT_EQ(row.Usage->Cores, 0.25);
  EXPECT_EQ(row.Limits->StorageDetails->Total, 2048);
  // Tier types come back sorted by key, and the null tier is skipped.
  EXPECT_THAT(row.Limits->StorageDetails->Types,
              ::testing::ElementsAre(::testing::Pair("ssd", 100), ::testing::Pair("standard", 50)));
  EXPECT_EQ(row.Limits2.StorageSSD, 100);
  EXPECT_EQ(row.LimitsPerVM.InstanceMemory, 32);
  EXPECT_EQ(row.LimitsPerVM.InstanceCores, 2);
  // The text form sorts its entries and prints amounts with two decimals.
  EXPECT_EQ(row.StorageLimits, "{ssd: 100.00,standard: 50.00}");
}

// Missing per-VM figures show as -99 and a missing storageSSD as 0. An empty tier list gives "{}",
// while absent limits give "".
TEST(CloudsLoad, MissingFiguresGiveTheirFallbacks) {
  // Limits without instanceMemory, storageSSD or tiers; usage without memory.
  auto c =
      Instance(R"({"cloudInstanceID":"ci-1","usage":{"procUnits":1,"storage":2,"instances":1},)"
               R"("limits":{"memory":8,"procUnits":2,"storage":4,"instances":2,"instanceProcUnits":1}})");
  Cloud row = loadCloudInstance(c, "", "");
  EXPECT_EQ(row.LimitsPerVM.InstanceMemory, -99);
  EXPECT_EQ(row.LimitsPerVM.InstanceCores, -99);
  EXPECT_EQ(row.Limits2.StorageSSD, 0);
  EXPECT_EQ(row.StorageLimits, "{}");
  EXPECT_EQ(row.UsageLimits.Memory, "");
  // Memory usage is absent, so only the memory text is empty; cores print decimal usage against a
  // whole limit.
  EXPECT_EQ(row.UsageLimits.Cores, "1.00/02");
  EXPECT_FALSE(row.Usage->Memory);

  // Neither usage nor limits: empty texts, nothing absent is read.
  Cloud bare = loadCloudInstance(Instance(R"({"name":"n"})"), "", "");
  EXPECT_FALSE(bare.Usage);
  EXPECT_FALSE(bare.Limits);
  EXPECT_EQ(bare.CloudID, "");
  EXPECT_EQ(bare.StorageLimits, "");
  EXPECT_EQ(bare.LimitsPerVM.InstanceMemory, -99);
  for (const auto* text : {&bare.UsageLimits.Memory, &bare.UsageLimits.Cores, &bare.UsageLimits.Storage,
                           &bare.UsageLimits.Instances}) {
    EXPECT_EQ(*text, "");
  }
  CloudDescribe brief = loadCloudInstanceDescribe(Instance("{}"), "", {});
  EXPECT_EQ(brief.UsageLimits.Memory, "");
  EXPECT_EQ(brief.Types, "");
}

// A later tier of the same type replaces an earlier one.
TEST(CloudsLoad, StorageLimitsSortEntriesByTheirText) {
  models::CloudInstanceUsageLimits figures;
  ASSERT_TRUE(figures.UnmarshalBinary(
      R"({"storageTiers":[{"type":"a","amount":1},{"type":"a b","amount":2.005},{"type":"B"},{"type":"a","amount":3}]})"));
  EXPECT_EQ(storageLimitsAsJSONyString(loadCloudUsage(figures)), "{B: 0.00,a b: 2.00,a: 3.00}");
  // Limits with no tier list and absent limits both give the empty text.
  EXPECT_EQ(storageLimitsAsJSONyString(CloudLimits{}), "");
  EXPECT_EQ(storageLimitsAsJSONyString(std::nullopt), "");
}

// Only active entries of the region's list count: a cloud in us-east1 picks the us-east list.
// tier0 is a default but inactive, and tier5k has no state, so neither counts. Types are sorted
// and the default is tier3. A region with no list gets empty texts.
TEST(CloudsLoad, BriefReportShowsTheActiveTypesOfTheRegion) {
  models::StorageTypes types;
  ASSERT_TRUE(types.UnmarshalBinary(
      R"({"us-east":[{"type":"tier3","state":"active","default":true},{"type":"tier1","state":"active"},)"
      R"({"type":"tier0","state":"inactive","default":true},{"type":"tier5k"}]})"));
  CloudDescribe brief = loadCloudInstanceDescribe(Instance(kFull), "k", types);
  EXPECT_EQ(brief.Types, "tier1, tier3");
  EXPECT_EQ(brief.Default, "tier3");

  CloudDescribe elsewhere = loadCloudInstanceDescribe(Instance(R"({"region":"eu-de"})"), "k", types);
  EXPECT_EQ(elsewhere.Types, "");
  EXPECT_EQ(elsewhere.Default, "");
}

// The four names of each field, as the formats show them.
TEST(CloudsRecords, ColumnsAndKeysOfEachFormat) {
  Cloud row = loadCloudInstance(Instance(kFull), "kcn-9", "ci-1");
  util::renderer::Formatter f;
  // The CSV header shows storageSSD inside limits{storageSSD}; the table hides that column, and
  // the JSON form drops both StorageLimits and storageSSD.
  f.LoadObject(std::vector<Cloud>{row});
  auto csv = f.FormatObject("csv");
  ASSERT_TRUE(csv);
  EXPECT_EQ(
      csv->text.substr(0, csv->text.find('\n')),
      "cloud_id,name,account_id,norvan_customer_number,region,limits{storageSSD},"
      "usage/limits{memory cores storage instances},limits_per_vm{memory cores},current,Storage Limits");
  EXPECT_THAT(*csv, ::testing::HasSubstr(",{100},{05/64 0.25/04 12.35/2048 03/10},{32 2},true,"
                                         "\"{ssd: 100.00,standard: 50.00}\"\n"));
  auto table = f.FormatObject("table");
  ASSERT_TRUE(table);
  EXPECT_THAT(*table, ::testing::StartsWith("CloudID"));
  EXPECT_THAT(*table, ::testing::HasSubstr("Norvan customer number"));
  EXPECT_THAT(*table, ::testing::HasSubstr("Usage/Limits{memory cores storage instances}"));
  EXPECT_THAT(*table, ::testing::Not(::testing::HasSubstr("limits{storageSSD}")));
  auto json = f.FormatObject("json");
  ASSERT_TRUE(json);
  EXPECT_THAT(*json, ::testing::HasSubstr("\"norvanCustomerNumber\": \"kcn-9\""));
  EXPECT_THAT(*json, ::testing::HasSubstr("\"limitsPerVM\": {\n"));
  EXPECT_THAT(*json, ::testing::HasSubstr("\"storageDetails\": {\n"));
  EXPECT_THAT(*json, ::testing::Not(::testing::HasSubstr("StorageLimits")));
  EXPECT_THAT(*json, ::testing::Not(::testing::HasSubstr("storageSSD")));

  // The YAML form of the brief record keeps the fields in this order, and it has no current field.
  CloudDescribe brief = loadCloudInstanceDescribe(Instance(kFull), "kcn-9", {});
  f.LoadObject(brief);
  auto yaml = f.FormatObject("yaml");
  ASSERT_TRUE(yaml);
  EXPECT_THAT(*yaml, ::testing::StartsWith(
                         "cloudID: ci-1\nname: one\naccountID: acc-1\nnorvanCustomerNumber: kcn-9\n"
                         "region: us-east1\nstorageTypes: \"\"\ndefaultStorageType: \"\"\nusage:\n"));
  EXPECT_THAT(*yaml, ::testing::Not(::testing::HasSubstr("current")));
}

}  // namespace
}  // namespace quorva::cmd::clouds
