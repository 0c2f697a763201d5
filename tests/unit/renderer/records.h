/*
 * Record types that the renderer tests pass through Render and EncodeYAML as platform values. Each
 * ToValue builds its RecordSchema once, in a function-local static, by naming the record and
 * binding each member to a tag string that gives its key for each output format. Make then turns
 * *this into a value through that schema. The render tests show the csv keys in the header row and
 * the yaml keys in YAML output. Disk and Event give json keys alone.
 */
#pragma once
// Output records shared by the renderer tests.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/values/schema.h"

namespace renderer_test {

namespace pv = platform::values;

struct Config {
  std::string AccountID, CloudID, CloudName, Region;
  pv::Value ToValue() const {
    // A function-local static is initialized once, on the first call, and is then shared by every
    // later call and every Config, so a change to a tag affects all records of this type.
    static const auto schema =
        pv::RecordSchema<Config>("root.Config")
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

struct Pool {
  std::string Name;
  double Size = 0;
  std::optional<std::vector<std::string>> Members;  // absent: never filled
  std::map<std::string, std::string> Labels;
  std::string CloudID;
  pv::Value ToValue() const {
    // Labels is the only Pool member whose json tag adds omitempty, and CloudID is the only one
    // whose table key is "-".
    static const auto schema =
        pv::RecordSchema<Pool>("cmd.Pool")
            .Field("Name", &Pool::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
            .Field("Size", &Pool::Size, R"(yaml:"size" json:"size" csv:"size" table:"Size")")
            .Field("Members", &Pool::Members,
                   R"(yaml:"members" json:"members" csv:"members" table:"Members")")
            .Field("Labels", &Pool::Labels,
                   R"(yaml:"labels" json:"labels,omitempty" csv:"labels" table:"Labels")")
            .Field("CloudID", &Pool::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")");
    return schema.Make(*this);
  }
};

// A payload model: json keys only.
struct Disk {
  std::string DiskType;
  std::optional<int64_t> SizeGB;
  // Owner nests a whole Config record inside the disk under the json key owner.
  std::shared_ptr<Config> Owner;
  pv::Value ToValue() const {
    static const auto schema = pv::RecordSchema<Disk>("models.Disk")
                                   .Field("DiskType", &Disk::DiskType, R"(json:"diskType,omitempty")")
                                   .Field("SizeGB", &Disk::SizeGB, R"(json:"sizeGB")")
                                   .Field("Owner", &Disk::Owner, R"(json:"owner")");
    return schema.Make(*this);
  }
};

// An event-like record with a field of open type.
struct Event {
  std::map<std::string, std::string> Labels;
  // Metadata is an open platform value, so Event can carry data that no schema of this file
  // describes.
  pv::Value Metadata;
  pv::Value ToValue() const {
    static const auto schema = pv::RecordSchema<Event>("cmd.Event")
                                   .Field("Labels", &Event::Labels, R"(json:"labels")")
                                   .Field("Metadata", &Event::Metadata, R"(json:"metadata")");
    return schema.Make(*this);
  }
};

}  // namespace renderer_test
