/*
 * Gives each output record of the clouds commands a ToValue that maps its fields, in order, to
 * their names in the YAML, JSON, CSV and table outputs. Each method builds its RecordSchema once,
 * in a function-local static, and fills it from *this on every call. Cloud and CloudDescribe are
 * built on CloudFigures, so they share helpers: AddIdentity adds the five identity fields,
 * AddFigures the usage and limits, and AddStorageLimits the storage limits text, the last two
 * reaching base members through Own. Nested records such as CloudUsage and CloudStorageDetails
 * have schemas of their own.
 */
#include "quorva/cmd/clouds/records.h"

#include "platform/values/schema.h"

namespace quorva::cmd::clouds {

using platform::values::RecordSchema;
using platform::values::Value;

namespace {

// A member of CloudFigures as a member of the record T built on it.
template <class T, class M>
M T::*Own(M CloudFigures::*member) {
  // Field takes a pointer to a member of T, but &CloudFigures::Usage points into the base.
  // static_cast converts it, which is valid only for a T derived from CloudFigures, as Cloud and
  // CloudDescribe are.
  return static_cast<M T::*>(member);
}

// The five identity fields that open Cloud and CloudDescribe.
template <class T>
void AddIdentity(RecordSchema<T>& s) {
  // The chain adds the fields in output order; the schema name KCN differs from the name its tags
  // give in every format.
  s.Field("CloudID", &T::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"CloudID")")
      .Field("Name", &T::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
      .Field("AccountID", &T::AccountID,
             R"(yaml:"accountID" json:"accountID" csv:"account_id" table:"AccountID")")
      .Field(
          "KCN", &T::KCN,
          R"(yaml:"norvanCustomerNumber" json:"norvanCustomerNumber" csv:"norvan_customer_number" table:"Norvan customer number")")
      .Field("Region", &T::Region, R"(yaml:"region" json:"region" csv:"region" table:"Region")");
}

// Usage, Limits, Limits2, UsageLimits and LimitsPerVM, in that order.
template <class T>
void AddFigures(RecordSchema<T>& s) {
  // Usage and Limits are named only for yaml and json, Limits2 only for csv, UsageLimits only for
  // csv and the table, and LimitsPerVM for all four formats; the braces in the csv and table tags
  // list inner fields.
  s.Field("Usage", Own<T>(&CloudFigures::Usage), R"(yaml:"usage" json:"usage" csv:"-" table:"-")")
      .Field("Limits", Own<T>(&CloudFigures::Limits), R"(yaml:"limits" json:"limits" csv:"-" table:"-")")
      .Field("Limits2", Own<T>(&CloudFigures::Limits2),
             R"(yaml:"-" json:"-" csv:"limits{storageSSD}" table:"-")")
      .Field(
          "UsageLimits", Own<T>(&CloudFigures::UsageLimits),
          R"(yaml:"-" json:"-" csv:"usage/limits{memory cores storage instances}" table:"Usage/Limits{memory cores storage instances}")")
      .Field(
          "LimitsPerVM", Own<T>(&CloudFigures::LimitsPerVM),
          R"(yaml:"limitsPerVM" json:"limitsPerVM" csv:"limits_per_vm{memory cores}" table:"Limits per VM{memory cores}")");
}

template <class T>
void AddStorageLimits(RecordSchema<T>& s) {
  // StorageLimits, the sorted text of the tier limits, is named only for csv and the table.
  s.Field("StorageLimits", Own<T>(&CloudFigures::StorageLimits),
          R"(yaml:"-" json:"-" csv:"Storage Limits" table:"Storage Limits")");
}

}  // namespace

Value CloudStorageDetails::ToValue() const {
  // C++ initializes a function-local static once, even with concurrent callers, so the schema is
  // built on the first call and every later call reuses it.
  static const auto schema = RecordSchema<CloudStorageDetails>("clouds.CloudStorageDetails")
                                 .Field("Total", &CloudStorageDetails::Total,
                                        R"(yaml:"total" json:"total" csv:"total" table:"Total")")
                                 .Field("Types", &CloudStorageDetails::Types,
                                        R"(yaml:"types" json:"types" csv:"types" table:"Types")");
  return schema.Make(*this);
}

Value CloudUsage::ToValue() const {
  // StorageDetails is a CloudStorageDetails, which has its own schema above.
  static const auto schema =
      RecordSchema<CloudUsage>("clouds.CloudUsage")
          .Field("Memory", &CloudUsage::Memory, R"(yaml:"memory" json:"memory" csv:"memory" table:"Memory")")
          .Field("Cores", &CloudUsage::Cores, R"(yaml:"cores" json:"cores" csv:"cores" table:"Cores")")
          .Field("Storage", &CloudUsage::Storage,
                 R"(yaml:"storage" json:"storage" csv:"storage" table:"Storage")")
          .Field("StorageDetails", &CloudUsage::StorageDetails,
                 R"(yaml:"storageDetails" json:"storageDetails" csv:"storageDetails" table:"StorageDetails")")
          .Field("Instances", &CloudUsage::Instances,
                 R"(yaml:"instances" json:"instances" csv:"instances" table:"Instances")");
  return schema.Make(*this);
}

Value CloudLimits2::ToValue() const {
  static const auto schema =
      RecordSchema<CloudLimits2>("clouds.CloudLimits2")
          .Field("StorageSSD", &CloudLimits2::StorageSSD,
                 R"(yaml:"storageSSD" json:"storageSSD" csv:"storage_SSD" table:"StorageSSD")");
  return schema.Make(*this);
}

Value CloudLimitsPerVM::ToValue() const {
  // The member names start with Instance, but the tags use plain memory and cores.
  static const auto schema = RecordSchema<CloudLimitsPerVM>("clouds.CloudLimitsPerVM")
                                 .Field("InstanceMemory", &CloudLimitsPerVM::InstanceMemory,
                                        R"(yaml:"memory" json:"memory" csv:"memory" table:"Memory")")
                                 .Field("InstanceCores", &CloudLimitsPerVM::InstanceCores,
                                        R"(yaml:"cores" json:"cores" csv:"cores" table:"Cores")");
  return schema.Make(*this);
}

Value CloudUsageVSLimits::ToValue() const {
  // The four texts are filled by UsageVsLimit and are empty where a figure is missing.
  static const auto schema =
      RecordSchema<CloudUsageVSLimits>("clouds.CloudUsageVSLimits")
          .Field("Memory", &CloudUsageVSLimits::Memory,
                 R"(yaml:"memory" json:"memory" csv:"memory" table:"Memory")")
          .Field("Cores", &CloudUsageVSLimits::Cores,
                 R"(yaml:"cores" json:"cores" csv:"cores" table:"Cores")")
          .Field("Storage", &CloudUsageVSLimits::Storage,
                 R"(yaml:"storage" json:"storage" csv:"storage" table:"Storage")")
          .Field("Instances", &CloudUsageVSLimits::Instances,
                 R"(yaml:"instances" json:"instances" csv:"instances" table:"Instances")");
  return schema.Make(*this);
}

Value CloudQuick::ToValue() const {
  static const auto schema =
      RecordSchema<CloudQuick>("clouds.CloudQuick")
          .Field("CloudID", &CloudQuick::CloudID,
                 R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"CloudID")")
          .Field("Name", &CloudQuick::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("Region", &CloudQuick::Region, R"(yaml:"region" json:"region" csv:"region" table:"Region")")
          .Field("Current", &CloudQuick::Current,
                 R"(yaml:"current" json:"current" csv:"current" table:"Current")");
  return schema.Make(*this);
}

Value Cloud::ToValue() const {
  // The helpers take the schema by reference and return nothing, so the schema is built in a
  // lambda called once to initialize the static.
  static const auto schema = [] {
    RecordSchema<Cloud> s("clouds.Cloud");
    AddIdentity(s);
    AddFigures(s);
    // Current sits between the figures and the storage limits text.
    s.Field("Current", &Cloud::Current, R"(yaml:"current" json:"current" csv:"current" table:"Current")");
    AddStorageLimits(s);
    return s;
  }();
  return schema.Make(*this);
}

Value CloudDescribe::ToValue() const {
  static const auto schema = [] {
    RecordSchema<CloudDescribe> s("clouds.CloudDescribe");
    AddIdentity(s);
    // In the brief report, the storage types and the default follow the identity fields and come
    // before the figures.
    s.Field("Types", &CloudDescribe::Types,
            R"(yaml:"storageTypes" json:"storageTypes" csv:"storageTypes" table:"StorageTypes")")
        .Field(
            "Default", &CloudDescribe::Default,
            R"(yaml:"defaultStorageType" json:"defaultStorageType" csv:"defaultStorageType" table:"DefaultStorageType")");
    AddFigures(s);
    AddStorageLimits(s);
    return s;
  }();
  return schema.Make(*this);
}

Value CloudRegion::ToValue() const {
  static const auto schema =
      RecordSchema<CloudRegion>("clouds.CloudRegion")
          .Field("Region", &CloudRegion::Region, R"(yaml:"region" json:"region" csv:"REGION" table:"REGION")")
          .Field("Location", &CloudRegion::Location,
                 R"(yaml:"location" json:"location" csv:"LOCATION" table:"LOCATION")")
          .Field(
              "SupportedByPlan", &CloudRegion::SupportedByPlan,
              R"(yaml:"supported_by_plan" json:"supported_by_plan" csv:"SUPPORTED_BY_PLAN" table:"SUPPORTED_BY_PLAN")");
  return schema.Make(*this);
}

}  // namespace quorva::cmd::clouds
