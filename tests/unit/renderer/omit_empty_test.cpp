// What omitempty leaves out, by the kind of the field, in every format.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "models/cloud_instance_usage_limits.h"
#include "models/storage_migration_job.h"
#include "quorva/util/renderer/formatter.h"

namespace quorva::util::renderer {
namespace {

namespace pv = platform::values;

struct Inner {
  std::optional<bool> Set;
  pv::Value ToValue() const {
    static const auto schema = pv::RecordSchema<Inner>("test.Inner")
                                   .Field("Set", &Inner::Set, R"(json:"set,omitempty" yaml:"set,omitempty")");
    return schema.Make(*this);
  }
};

// An ID and one field of type T marked omitempty in JSON and YAML.
template <class T>
struct One {
  T Field;
  pv::Value ToValue() const {
    static const auto schema =
        pv::RecordSchema<One>("test.One")
            .Computed(
                "ID", [](const One&) { return pv::Value::Text("r"); }, R"(json:"id" csv:"id" table:"ID")")
            .Field("Field", &One::Field,
                   R"(json:"field,omitempty" yaml:"field,omitempty" csv:"field" table:"Field")");
    return schema.Make(*this);
  }
};

template <class T>
pv::Value Of(T field) {
  return pv::From(One<T>{std::move(field)});
}

std::string Rendered(const pv::Value& object, std::string_view format) {
  Formatter f;
  f.LoadObject(object);
  auto text = f.FormatObject(format);
  return text ? *text : "ERROR: " + text.error().Text();
}

using Texts = std::vector<std::string>;
using OptTexts = std::optional<Texts>;

TEST(OmitEmpty, ByKindOfFieldInEveryFormat) {
  struct Case {
    const char* name;
    pv::Value record;
    const char* json;  // the field's member, empty when left out
    const char* yaml;  // the field's line, empty when left out
    const char* cell;  // its cell in the table and CSV
  };
  const Case cases[] = {
      // optional fields: left out only when absent
      {"optional absent", Of(std::optional<bool>{}), "", "", ""},
      {"optional false", Of(std::optional<bool>{false}), "\"field\": false", "field: false", "false"},
      {"optional zero", Of(std::optional<std::int64_t>{0}), "\"field\": 0", "field: 0", "0"},
      {"optional empty text", Of(std::optional<std::string>{""}), "\"field\": \"\"", "field: \"\"", ""},
      {"optional empty record", Of(std::optional<Inner>{Inner{}}), "\"field\": {}", "field: {}", "{<nil>}"},
      // lists and maps, whatever holds them: left out when absent or without entries
      {"optional absent list", Of(OptTexts{}), "", "", "[]"},
      {"optional empty list", Of(OptTexts{Texts{}}), "", "", "[]"},
      {"plain empty list", Of(Texts{}), "", "", "[]"},
      {"plain empty map", Of(std::map<std::string, std::string>{}), "", "", "{}"},
      // plain fields: left out at their zero value
      {"plain false", Of(false), "", "", "false"},
      {"plain zero", Of(std::int64_t{0}), "", "", "0"},
      {"plain empty text", Of(std::string{}), "", "", ""},
      {"plain true", Of(true), "\"field\": true", "field: true", "true"},
      // a record held by value: JSON writes it always, YAML leaves it out when its every field is empty
      {"plain empty record", Of(Inner{}), "\"field\": {}", "", "{<nil>}"},
      {"plain record with a false switch", Of(Inner{false}), "\"field\": {\n    \"set\": false\n  }",
       "field:\n  set: false", "{false}"},
  };
  for (const auto& c : cases) {
    const std::string member = *c.json ? std::string(",\n  ") + c.json : "";
    EXPECT_EQ(Rendered(c.record, "json"), "{\n  \"id\": \"r\"" + member + "\n}") << c.name;
    const std::string line = *c.yaml ? std::string(c.yaml) + "\n" : "";
    EXPECT_EQ(Rendered(c.record, "yaml"), "id: r\n" + line) << c.name;
    EXPECT_EQ(Rendered(c.record, "csv"), std::string("id,field\nr,") + c.cell + "\n") << c.name;
    const std::string cell = c.cell;
    const size_t width = std::max<size_t>(cell.size(), 5) + 2;
    EXPECT_EQ(Rendered(c.record, "table"), "ID  Field" + std::string(width - 5, ' ') + "\nr   " + cell +
                                               std::string(width - cell.size(), ' ') + "\n")
        << c.name;
  }
}

TEST(OmitEmpty, ZeroDateTimeLeftOutUnderOmitzero) {
  struct Dated {
    pv::DateTime At, Seen;
    pv::Value ToValue() const {
      static const auto schema =
          pv::RecordSchema<Dated>("test.Dated")
              .Field("At", &Dated::At, R"(json:"at,omitzero" yaml:",omitzero")")
              .Field("Seen", &Dated::Seen, R"(json:"seen,omitempty" yaml:",omitempty")");
      return schema.Make(*this);
    }
  };
  Dated never{pv::MakeDateTime(1, 1, 1), pv::MakeDateTime(1, 1, 1)};
  EXPECT_EQ(Rendered(pv::From(never), "json"), "{\n  \"seen\": \"0001-01-01T00:00:00.000Z\"\n}");
  EXPECT_EQ(Rendered(pv::From(never), "yaml"), "seen: \"0001-01-01T00:00:00.000Z\"\n");
  Dated set{pv::MakeDateTime(2024, 5, 20), pv::MakeDateTime(2024, 5, 21)};
  EXPECT_EQ(Rendered(pv::From(set), "yaml"),
            "at: \"2024-05-20T00:00:00.000Z\"\nseen: \"2024-05-21T00:00:00.000Z\"\n");
}

// A payload record in JSON follows its own rules: a field left out when empty is not written as null.
TEST(OmitEmpty, PayloadRecordsLeaveOutWhatTheirJSONLeavesOut) {
  models::CloudInstanceUsageLimits limits;
  limits.Instances = 2;
  limits.Memory = 0;
  limits.StorageSSD = 0;  // optional and present: written
  EXPECT_EQ(Rendered(pv::From(limits), "json"),
            "{\n  \"instances\": 2,\n  \"memory\": 0,\n  \"procUnits\": null,\n  \"processors\": null,\n"
            "  \"storage\": null,\n  \"storageSSD\": 0\n}");
  // YAML shows every field of a payload record
  EXPECT_EQ(Rendered(pv::From(limits), "yaml"),
            "instancememory: null\ninstanceprocunits: null\ninstances: 2\nmemory: 0\npeeringbandwidth: null\n"
            "peeringnetworks: null\nprocunits: null\nprocessors: null\nstorage: null\nstoragessd: 0\n"
            "storagestandard: null\nstoragetiers: []\n");
  EXPECT_EQ(nlohmann::json::parse(Rendered(pv::From(limits), "json")),
            nlohmann::json::parse(*limits.MarshalBinary()));

  models::StorageMigrationJob job;  // plain fields and two date-times never set
  job.Name = "m1";
  EXPECT_EQ(Rendered(pv::From(job), "json"), "{\n  \"Name\": \"m1\"\n}");
  EXPECT_THAT(Rendered(pv::From(job), "yaml"),
              ::testing::StartsWith("cluster: false\ncreatedat: \"0001-01-01T00:00:00.000Z\"\n"));
  EXPECT_EQ(nlohmann::json::parse(Rendered(pv::From(job), "json")),
            nlohmann::json::parse(*job.MarshalBinary()));
}

}  // namespace
}  // namespace quorva::util::renderer
