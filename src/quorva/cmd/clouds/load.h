#pragma once
// Output records of `compute clouds` built from the service's payloads, with their number formats.

#include <optional>
#include <string>
#include <string_view>

#include "models/cloud_instance.h"
#include "models/cloud_instance_usage_limits.h"
#include "models/storage_types.h"
#include "quorva/cmd/clouds/records.h"

namespace quorva::cmd::clouds {

// How one half of a "usage/limit" text is printed.
enum class Figure {
  Whole,     // truncated toward zero, at least two digits ("%.2d": 5.5 -> 05, 128 -> 128)
  Decimals,  // two decimals ("%.2f": 0.25 -> 0.25, 4 -> 4.00)
};

// "usage/limit", each half in its own form; empty when either figure is missing.
std::string UsageVsLimit(std::optional<double> usage, Figure usageForm, std::optional<double> limit,
                         Figure limitForm);

// Usage or limits as the output shows them.
CloudUsage loadCloudUsage(const models::CloudInstanceUsageLimits& figures);

// The storage tiers of the limits as "{type: amount,...}", entries sorted, amounts with two
// decimals; "{}" without tiers, "" without limits.
std::string storageLimitsAsJSONyString(const std::optional<CloudLimits>& limits);

// One row of `list --long`.
Cloud loadCloudInstance(const models::CloudInstance& cloud, std::string_view kcn,
                        std::string_view currentCloudID);

// The brief report of `describe`; its storage types are those of the instance's region in types.
CloudDescribe loadCloudInstanceDescribe(const models::CloudInstance& cloud, std::string_view kcn,
                                        const models::StorageTypes& types);

}  // namespace quorva::cmd::clouds
