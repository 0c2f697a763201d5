#include "quorva/util/renderer/fields.h"

namespace quorva::util::renderer {

using platform::values::Kind;

EncoderName ParseEncoderTag(std::string_view tag) {
  EncoderName out;
  if (tag == "-") {
    out.skip = true;
    return out;
  }
  size_t comma = tag.find(',');
  out.name = tag.substr(0, comma);
  while (comma != std::string_view::npos) {
    size_t next = tag.find(',', comma + 1);
    if (tag.substr(comma + 1, next - comma - 1) == "omitempty") out.omitEmpty = true;
    comma = next;
  }
  return out;
}

std::string_view ColumnTitle(const platform::values::FieldInfo& field, std::string_view format) {
  std::string_view own = field.Tag(format);
  if (!own.empty()) return own;
  std::string_view json = field.Tag("json");
  json = json.substr(0, json.find(','));
  if (!json.empty()) return json;
  return field.name;
}

bool IsEmptyValue(const platform::values::Value& v) {
  switch (v.kind()) {
    case Kind::Null: return true;
    case Kind::Bool: return !v.AsBool();
    case Kind::Int: return v.AsInt() == 0;
    case Kind::Float: return v.AsFloat() == 0;
    case Kind::Text: return v.AsText().empty();
    case Kind::List: return v.AsList().empty();
    case Kind::Map: return v.AsMap().empty();
    default: return false;
  }
}

}  // namespace quorva::util::renderer

namespace quorva::util::renderer {

size_t RoughSize(const platform::values::Value& v) {
  constexpr size_t kEntry = 12;  // indentation, quotes, separators and a line end
  switch (v.kind()) {
    case Kind::Text: return v.AsText().size() + 2;
    case Kind::DateTime: return 32;
    case Kind::List: {
      size_t n = 2;
      for (const auto& item : v.AsList()) n += RoughSize(item) + kEntry;
      return n;
    }
    case Kind::Map: {
      size_t n = 2;
      for (const auto& [k, val] : v.AsMap()) n += k.size() + RoughSize(val) + kEntry;
      return n;
    }
    case Kind::Record: {
      const auto& r = v.AsRecord();
      size_t n = 2;
      for (size_t i = 0; i < r.values.size(); ++i) n += r.type->fields[i].name.size() + RoughSize(r.values[i]) + kEntry;
      return n;
    }
    default: return 8;
  }
}

}  // namespace quorva::util::renderer
