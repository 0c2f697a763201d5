/*
 * Turns a cloud instance payload into the rows of `list --long` and the brief `describe` report.
 * FiguresOf builds the part both share: usage and limits as records, a sorted text of the storage
 * tier limits, the four usage/limit texts and the per-VM limits. FillIdentity then copies the
 * identity fields, and each builder adds its own part: the current marker for the list, the
 * region's storage types for the report. The two differ only in number forms: the list prints
 * limits, memory and instances as whole numbers, while the report prints every figure with two
 * decimals.
 */
#include "quorva/cmd/clouds/load.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/values/sprintf.h"
#include "quorva/global/storage_types.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_join.h"

namespace quorva::cmd::clouds {

using platform::values::Sprintf;

namespace {

// x truncated toward zero; figures beyond the 64-bit range stop at its ends.
std::int64_t Truncate(double x) {
  // Converting a NaN or an out-of-range double to an integer is undefined in C++, so those cases
  // are settled before the cast.
  if (std::isnan(x)) return 0;
  constexpr double kMax = 9223372036854775807.0;  // 2^63, the first value past the range
  if (x >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (x <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

std::string Half(double x, Figure form) {
  return form == Figure::Whole ? Sprintf("%.2d", Truncate(x)) : Sprintf("%.2f", x);
}

template <class T>
std::optional<double> Get(const std::optional<T>& figures, std::optional<double> T::*field) {
  // A missing usage or limits payload gives no figure, which UsageVsLimit turns into an empty
  // text.
  return figures ? (*figures).*field : std::nullopt;
}

// The four "usage/limit" texts: memory and instances in the memory form, cores and storage with
// the usage in the cores form.
CloudUsageVSLimits UsageLimitsOf(const models::CloudInstance& cloud, Figure whole, Figure usageDecimals) {
  using L = models::CloudInstanceUsageLimits;
  const auto& u = cloud.Usage;
  const auto& l = cloud.Limits;
  // For example, with 0.25 cores used of 4, the list passes Whole and Decimals and gets "0.25/04",
  // while describe passes Decimals twice and gets "0.25/4.00".
  return {
      .Memory = UsageVsLimit(Get(u, &L::Memory), whole, Get(l, &L::Memory), whole),
      .Cores = UsageVsLimit(Get(u, &L::ProcUnits), usageDecimals, Get(l, &L::ProcUnits), whole),
      .Storage = UsageVsLimit(Get(u, &L::Storage), usageDecimals, Get(l, &L::Storage), whole),
      .Instances = UsageVsLimit(Get(u, &L::Instances), whole, Get(l, &L::Instances), whole),
  };
}

// What `list --long` and the brief report share; the usage texts in the forms given.
CloudFigures FiguresOf(const models::CloudInstance& cloud, Figure whole, Figure usageDecimals) {
  CloudFigures f;
  if (cloud.Usage) f.Usage = loadCloudUsage(*cloud.Usage);
  if (cloud.Limits) {
    f.Limits = loadCloudUsage(*cloud.Limits);
    f.Limits2.StorageSSD = cloud.Limits->StorageSSD.value_or(0);
  }
  // This reads f.Limits, so it must follow the assignment above; it is empty when the payload has
  // no limits.
  f.StorageLimits = storageLimitsAsJSONyString(f.Limits);
  f.UsageLimits = UsageLimitsOf(cloud, whole, usageDecimals);
  // Both per-VM figures are needed; if either is missing, both fields are set to -99.
  const bool perVM = cloud.Limits && cloud.Limits->InstanceMemory && cloud.Limits->InstanceProcUnits;
  f.LimitsPerVM.InstanceMemory = perVM ? *cloud.Limits->InstanceMemory : -99;
  f.LimitsPerVM.InstanceCores = perVM ? *cloud.Limits->InstanceProcUnits : -99;
  return f;
}

template <class T>
void FillIdentity(T& out, const models::CloudInstance& cloud, std::string_view kcn) {
  out.CloudID = cloud.CloudInstanceID.value_or("");
  out.Name = cloud.Name.value_or("");
  out.AccountID = cloud.TenantID.value_or("");
  out.KCN = std::string(kcn);
  out.Region = cloud.Region.value_or("");
}

}  // namespace

std::string UsageVsLimit(std::optional<double> usage, Figure usageForm, std::optional<double> limit,
                         Figure limitForm) {
  if (!usage || !limit) return {};
  return Half(*usage, usageForm) + "/" + Half(*limit, limitForm);
}

CloudUsage loadCloudUsage(const models::CloudInstanceUsageLimits& figures) {
  CloudUsage u;
  u.Memory = figures.Memory;
  u.Cores = figures.ProcUnits;
  u.Storage = figures.Storage;
  // Instances is truncated to a whole number, so 3.9 becomes 3; when absent it keeps its default.
  if (figures.Instances) u.Instances = Truncate(*figures.Instances);
  CloudStorageDetails details;
  details.Total = figures.Storage;
  if (figures.StorageTiers) {
    for (const auto& tier : *figures.StorageTiers) {
      // Null tiers are skipped, and a later tier of the same type overwrites an earlier one.
      if (tier) details.Types[tier->Type] = tier->Amount;
    }
  }
  u.StorageDetails = std::move(details);
  return u;
}

std::string storageLimitsAsJSONyString(const std::optional<CloudLimits>& limits) {
  if (!limits || !limits->StorageDetails) return {};
  std::vector<std::string> entries;
  for (const auto& [type, amount] : limits->StorageDetails->Types)
    entries.push_back(Sprintf("%s: %0.2f", type, amount));
  // The entries are sorted as whole texts, so "ssd: 10.00" and "hdd: 2.50" give "{hdd: 2.50,ssd:
  // 10.00}".
  std::sort(entries.begin(), entries.end());
  return "{" + msgs::Join(entries, ",") + "}";
}

Cloud loadCloudInstance(const models::CloudInstance& cloud, std::string_view kcn,
                        std::string_view currentCloudID) {
  Cloud out;
  // Assigning through the base reference fills only the shared figures, leaving the identity
  // fields and Current to the lines below.
  static_cast<CloudFigures&>(out) = FiguresOf(cloud, Figure::Whole, Figure::Decimals);
  FillIdentity(out, cloud, kcn);
  out.Current = cloud.CloudInstanceID && *cloud.CloudInstanceID == currentCloudID;
  return out;
}

CloudDescribe loadCloudInstanceDescribe(const models::CloudInstance& cloud, std::string_view kcn,
                                        const models::StorageTypes& types) {
  CloudDescribe out;
  static_cast<CloudFigures&>(out) = FiguresOf(cloud, Figure::Decimals, Figure::Decimals);
  FillIdentity(out, cloud, kcn);
  // Default and Types are set only by the callback, so they stay empty if it is never called.
  global::ExtractStorageTypesForRegion(
      &logging::Log, out.Region, types,
      [&](const std::string& defaultType, const std::vector<std::string>& names) {
        out.Default = defaultType;
        out.Types = msgs::Join(names, ", ");
      });
  return out;
}

}  // namespace quorva::cmd::clouds
