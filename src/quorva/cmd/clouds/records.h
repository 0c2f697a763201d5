#pragma once
// The output records of `compute clouds`: a row of `list` (brief and long), the brief report of
// `describe` and a row of `list-regions`.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/values/value.h"

namespace quorva::cmd::clouds {

struct CloudStorageDetails {
  std::optional<double> Total;
  std::map<std::string, double> Types;  // amount by storage tier
  platform::values::Value ToValue() const;
};

// Usage or limits of a cloud instance. A figure the service leaves out stays absent.
struct CloudUsage {
  std::optional<double> Memory;
  std::optional<double> Cores;
  std::optional<double> Storage;
  std::optional<CloudStorageDetails> StorageDetails;
  std::optional<std::int64_t> Instances;
  platform::values::Value ToValue() const;
};
using CloudLimits = CloudUsage;

struct CloudLimits2 {
  double StorageSSD = 0;
  platform::values::Value ToValue() const;
};

struct CloudLimitsPerVM {
  double InstanceMemory = 0;
  double InstanceCores = 0;
  platform::values::Value ToValue() const;
};

// "usage/limit" texts; empty where a figure is missing.
struct CloudUsageVSLimits {
  std::string Memory;
  std::string Cores;
  std::string Storage;
  std::string Instances;
  platform::values::Value ToValue() const;
};

// One row of `list`.
struct CloudQuick {
  std::string CloudID;
  std::string Name;
  std::string Region;
  bool Current = false;
  platform::values::Value ToValue() const;
};

// The figures that `list --long` and the brief report of `describe` share.
struct CloudFigures {
  std::optional<CloudUsage> Usage;
  std::optional<CloudLimits> Limits;
  CloudLimits2 Limits2;
  CloudUsageVSLimits UsageLimits;
  CloudLimitsPerVM LimitsPerVM;
  std::string StorageLimits;
};

// One row of `list --long`.
struct Cloud : CloudFigures {
  std::string CloudID;
  std::string Name;
  std::string AccountID;
  std::string KCN;
  std::string Region;
  bool Current = false;
  platform::values::Value ToValue() const;
};

// The brief report of `describe`.
struct CloudDescribe : CloudFigures {
  std::string CloudID;
  std::string Name;
  std::string AccountID;
  std::string KCN;
  std::string Region;
  std::string Types;    // the region's active storage types, joined with ", "
  std::string Default;  // the default among them
  platform::values::Value ToValue() const;
};

// One row of `list-regions`.
struct CloudRegion {
  std::string Region;
  std::string Location;
  bool SupportedByPlan = false;
  platform::values::Value ToValue() const;
};

}  // namespace quorva::cmd::clouds
