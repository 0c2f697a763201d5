#pragma once
// How output formats name the fields of a record, from the field's tags.

#include <string_view>

#include "platform/values/value.h"

namespace quorva::util::renderer {

// A json or yaml tag split into the name and its options ("name,omitempty").
struct EncoderName {
  std::string_view name;  // empty: the format's default name
  bool skip = false;      // the tag is exactly "-"
  bool omitEmpty = false;
};
EncoderName ParseEncoderTag(std::string_view tag);

// The column title of a field for "table" or "csv": that tag when non-empty, else the json name
// up to its first comma when non-empty, else the field's name. "-" means no column.
std::string_view ColumnTitle(const platform::values::FieldInfo& field, std::string_view format);

// Whether a value counts as empty for omitempty: false, 0, "", null, an empty or nil list or map.
bool IsEmptyValue(const platform::values::Value& v);

}  // namespace quorva::util::renderer

namespace quorva::util::renderer {

// A rough size of a value's text in any of the formats, used to reserve the output once.
size_t RoughSize(const platform::values::Value& v);

}  // namespace quorva::util::renderer
