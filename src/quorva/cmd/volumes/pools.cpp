/*
 * Turns a cloud's storage pool capacity entries into SPool rows and gives each row a form the
 * renderer can print. aggregatePools groups the entries by pool name in an ordered map. The first
 * entry of a name seeds its row, and each later entry merges its storage type into a sorted comma
 * list through Split and Join. ToValue declares the row's columns with their yaml, json, csv and
 * table names.
 */
#include "quorva/cmd/volumes/pools.h"

#include <algorithm>
#include <map>

#include "platform/values/schema.h"
#include "quorva/msgs/texts_join.h"

namespace quorva::cmd::volumes {

namespace {

// Cuts s at every sep and keeps empty pieces, so "ssd,tier0" gives {"ssd","tier0"}, "a,,b" gives
// three pieces, and a string without sep (even "") gives one piece.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1) {
    parts.push_back(s.substr(start, at - start));
  }
  parts.push_back(s.substr(start));
  return parts;
}

}  // namespace

platform::values::Value SPool::ToValue() const {
  // Built once, on the first call, as a function-local static and reused for every row; the order
  // of the Field calls is the column order.
  static const auto schema =
      platform::values::RecordSchema<SPool>("volumes.SPool")
          .Field("PoolName", &SPool::PoolName,
                 R"(yaml:"poolName" json:"poolName" csv:"pool_name" table:"Pool Name")")
          .Field("StorageType", &SPool::StorageType,
                 R"(yaml:"storageType" json:"storageType" csv:"storage_type" table:"Storage Type")")
          .Field(
              "MaxAllocationSize", &SPool::MaxAllocationSize,
              R"(yaml:"maxAllocationSize" json:"maxAllocationSize" csv:"max_allocation_size" table:"Max Allocation Size")")
          .Field("TotalCapacity", &SPool::TotalCapacity,
                 R"(yaml:"totalCapacity" json:"totalCapacity" csv:"total_capacity" table:"Total Capacity")")
          .Field(
              "ReplicationCapable", &SPool::ReplicationCapable,
              R"(yaml:"replicationCapable" json:"replicationCapable" csv:"replication_capable" table:"Replication Capable")");
  return schema.Make(*this);
}

std::vector<SPool> aggregatePools(const std::vector<std::optional<models::StoragePoolCapacity>>& pools) {
  std::map<std::string, SPool> byName;
  for (const auto& entry : pools) {
    if (!entry) continue;
    // try_emplace default-constructs a row only when the name is new, and first says whether this
    // entry is the one that seeds it.
    auto [it, first] = byName.try_emplace(entry->PoolName);
    SPool& row = it->second;
    if (first) {
      // Only the first entry sets sizes and the replication flag; an absent MaxAllocationSize
      // becomes 0.
      row = {entry->PoolName, entry->StorageType, entry->MaxAllocationSize.value_or(0), entry->TotalCapacity,
             entry->ReplicationEnabledFlag};
      continue;
    }
    // Row "tier0" plus an entry "ssd" gives {"tier0","ssd"}, which sorts and joins to "ssd,tier0";
    // a second "ssd" then yields "ssd,ssd,tier0".
    auto types = Split(row.StorageType, ',');
    types.push_back(entry->StorageType);
    std::sort(types.begin(), types.end());
    row.StorageType = msgs::Join(types, ",");
  }
  std::vector<SPool> rows;
  rows.reserve(byName.size());
  // std::map iterates in key order, so the rows come out sorted by pool name; moving out is fine
  // because byName is discarded.
  for (auto& [name, row] : byName) rows.push_back(std::move(row));
  return rows;
}

}  // namespace quorva::cmd::volumes
