#pragma once
// Value trees built from fuzz input, for the round-trip targets of the output writers: texts with
// any bytes (and the texts that YAML or CSV readers take for something else), numbers at the
// edges, booleans, nulls, nested lists, maps and records of one row type.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/values/value.h"
#include "quorva/errors/error.h"

namespace fuzz {

// A field of the row type and the name each format gives it; null where the format leaves it out.
struct RowField {
  const char* name;
  const char* tags;
  bool open;  // may hold a value of any kind
  const char* json;
  const char* yaml;
  const char* csv;
};

inline constexpr RowField kRowFields[] = {
    {"Name", R"(json:"name" yaml:"name" csv:"NAME")", false, "name", "name", "NAME"},
    {"Count", "", false, "Count", "count", "Count"},
    {"Detail", R"(json:"detail_info" yaml:"detail-info" table:"Detail")", true, "detail_info", "detail-info",
     "detail_info"},
    {"Secret", R"(json:"-" yaml:"-" csv:"-")", false, nullptr, nullptr, nullptr},
};

// The members of a map (under its keys) or of a record of the row type (under the names that the
// format, RowField::json or RowField::yaml, gives its fields, leaving out those it skips), in the
// order they are written.
using Members = std::vector<std::pair<std::string, const platform::values::Value*>>;
Members MembersOf(const platform::values::Value& v, const char* RowField::*format);

// Any value, nested at most depth levels.
platform::values::Value BuildValue(FuzzedDataProvider& in, int depth = 5);

// A value tree built from the whole input, and its text in a format of the renderer ("json", "yaml").
struct Rendered {
  platform::values::Value tree;
  std::expected<std::string, quorva::Error> text;
};
Rendered Render(const std::uint8_t* data, std::size_t size, std::string_view format);

// A record of the row type.
platform::values::Value BuildRow(FuzzedDataProvider& in, int depth = 3);

// A text of any bytes, often one that some reader takes for a number, a boolean, a date, null or syntax.
std::string BuildText(FuzzedDataProvider& in);

}  // namespace fuzz
