#pragma once
// How output formats name the fields of a record, from the field's tags.

#include <string_view>

#include "platform/values/value.h"

namespace quorva::util::renderer {

// A json or yaml tag split into the name and its options ("name,omitempty", "name,omitzero").
struct EncoderName {
  std::string_view name;  // empty: the format's default name
  bool skip = false;      // the tag is exactly "-"
  bool omitEmpty = false;
  bool omitZero = false;  // a date-time is left out while it holds the zero time (never set)
};
EncoderName ParseEncoderTag(std::string_view tag);

// The column title of a field for "table" or "csv": that tag when non-empty, else the json name
// up to its first comma when non-empty, else the field's name. "-" means no column.
std::string_view ColumnTitle(const platform::values::FieldInfo& field, std::string_view format);

// The encoders that name fields by tag. They differ in one point of omitempty: JSON always writes a
// record held by value, YAML leaves it out when each of its fields is empty.
enum class Syntax { JSON, YAML };

// Whether the field's tag leaves its value out. Under omitempty an absent value is left out, and so is
// a list or map without entries; an optional field (one that can be absent) is written whenever it is
// present, even as "", 0 or false; a plain field is left out at its zero value: "", 0, false, or (in
// YAML) a record whose every field is empty by the same rule. Under omitzero the zero date-time is
// left out.
bool LeavesOut(const EncoderName& tag, const platform::values::FieldInfo& field,
               const platform::values::Value& v, Syntax syntax);

}  // namespace quorva::util::renderer

namespace quorva::util::renderer {

// A rough size of a value's text in any of the formats, used to reserve the output once.
size_t RoughSize(const platform::values::Value& v);

}  // namespace quorva::util::renderer
