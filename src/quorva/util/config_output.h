/*
 * Describes the configured account and cloud instance as one output record whose keys differ for
 * each output format.
 */
#pragma once
// The output record of the configured account and cloud instance (config list, and the login's
// summary).

#include <string>

#include "platform/values/schema.h"

namespace quorva::util {

struct Config {
  std::string AccountID;
  std::string CloudID;
  std::string CloudName;
  std::string Region;

  platform::values::Value ToValue() const {
    // The schema is built once, on the first call, and shared by every later record. Each field's
    // tag string gives its key in YAML, JSON, CSV and table output.
    static const auto schema =
        platform::values::RecordSchema<Config>("util.Config")
            .Field("AccountID", &Config::AccountID,
                   R"(yaml:"accountID" json:"accountID" csv:"account_id" table:"AccountID")")
            .Field("CloudID", &Config::CloudID,
                   R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"CloudID")")
            .Field("CloudName", &Config::CloudName,
                   R"(yaml:"cloudName" json:"cloudName" csv:"cloud_name" table:"CloudName")")
            .Field("Region", &Config::Region, R"(yaml:"region" json:"region" csv:"region" table:"Region")");
    return schema.Make(*this);
  }
};

}  // namespace quorva::util
