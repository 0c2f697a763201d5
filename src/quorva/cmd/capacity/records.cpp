/*
 * Turns the service's capacity entries into flat output records. From keeps an entry only when it
 * carries a maximum allocation size. ToValue maps each record's fields to their names in every
 * output format through a schema built once.
 */
#include "quorva/cmd/capacity/records.h"

#include "platform/values/schema.h"

namespace quorva::cmd::capacity {

using platform::values::RecordSchema;

std::optional<CapacitiesType> CapacitiesType::From(const models::StorageTypeCapacity& entry) {
  const auto& max = entry.MaximumStorageAllocation;
  // An entry with no maximum allocation block, or a block without a size, yields nothing rather
  // than a record with a zero size.
  if (!max || !max->MaxAllocationSize) return std::nullopt;
  // A missing storage type becomes an empty string; only the size is required.
  return CapacitiesType{max->StorageType.value_or(""), *max->MaxAllocationSize};
}

platform::values::Value CapacitiesType::ToValue() const {
  // This is a function-local static, so the schema is built on the first call and reused by every
  // later one.
  static const auto schema =
      RecordSchema<CapacitiesType>("capacity.CapacitiesType")
          .Field("StorageType", &CapacitiesType::StorageType,
                 R"(yaml:"storageType" json:"storageType" csv:"storageType" table:"StorageType")")
          .Field("MaxAllocationSize", &CapacitiesType::MaxAllocationSize,
                 R"(yaml:"maxAllocationSize" json:"maxAllocationSize" csv:"maxAllocationSize" )"
                 R"(table:"MaxAllocationSize")");
  return schema.Make(*this);
}

std::optional<CapacitiesStoragePool> CapacitiesStoragePool::From(const models::StoragePoolCapacity& entry) {
  // Only the size is checked; the pool name, type and total capacity are copied as they come.
  if (!entry.MaxAllocationSize) return std::nullopt;
  return CapacitiesStoragePool{entry.PoolName, entry.StorageType, *entry.MaxAllocationSize,
                               entry.TotalCapacity};
}

platform::values::Value CapacitiesStoragePool::ToValue() const {
  using R = CapacitiesStoragePool;
  static const auto schema =
      RecordSchema<R>("capacity.CapacitiesStoragePool")
          .Field("PoolName", &R::PoolName,
                 R"(yaml:"poolName" json:"poolName" csv:"poolName" table:"PoolName")")
          .Field("StorageType", &R::StorageType,
                 R"(yaml:"storageType" json:"storageType" csv:"storageType" table:"StorageType")")
          .Field("MaxAllocationSize", &R::MaxAllocationSize,
                 R"(yaml:"maxAllocationSize" json:"maxAllocationSize" csv:"maxAllocationSize" )"
                 R"(table:"MaxAllocationSize")")
          .Field("TotalCapacity", &R::TotalCapacity,
                 R"(yaml:"totalCapacity" json:"totalCapacity" csv:"totalCapacity" table:"TotalCapacity")");
  return schema.Make(*this);
}

}  // namespace quorva::cmd::capacity
