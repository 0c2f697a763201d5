/*
 * Decides, field by field, how records are rendered: it parses encoder tags, chooses column
 * titles, and judges whether omitempty or omitzero leaves a value out. Nested records count as
 * empty only for YAML. RoughSize gives a rough rendered length of a value.
 */
#include "quorva/util/renderer/fields.h"

#include "platform/values/schema.h"

namespace quorva::util::renderer {

using platform::values::Kind;

// Only the exact tag "-" skips. Otherwise the name is the text before the first comma, and the
// later options are matched whole, so "id,omitempty,omitzero" sets both flags and unknown options
// are ignored.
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
    std::string_view option = tag.substr(comma + 1, next - comma - 1);
    if (option == "omitempty") out.omitEmpty = true;
    if (option == "omitzero") out.omitZero = true;
    comma = next;
  }
  return out;
}

// A json tag of "id,omitempty" titles the column "id"; a field with neither tag keeps its own
// name.
std::string_view ColumnTitle(const platform::values::FieldInfo& field, std::string_view format) {
  std::string_view own = field.Tag(format);
  if (!own.empty()) return own;
  std::string_view json = field.Tag("json");
  json = json.substr(0, json.find(','));
  if (!json.empty()) return json;
  return field.name;
}

namespace {

// Declared ahead because it and EveryFieldEmpty call each other for nested records.
bool IsEmptyField(const platform::values::FieldInfo& field, const platform::values::Value& v,
                  bool emptyRecords);

bool EveryFieldEmpty(const platform::values::Record& r) {
  for (size_t i = 0; i < r.values.size(); ++i)
    if (!IsEmptyField(r.type->fields[i], r.values[i], true)) return false;
  return true;
}

bool IsEmptyField(const platform::values::FieldInfo& field, const platform::values::Value& v,
                  bool emptyRecords) {
  switch (v.kind()) {
    case Kind::Null:
      return true;
    case Kind::List:
      return v.AsList().empty();
    case Kind::Map:
      return v.AsMap().empty();
    default:
      break;
  }
  // A field with the optional tag is empty only as null or as an empty list or map; a present
  // false, zero or empty text still shows.
  if (!field.Tag(platform::values::kOptionalTag).empty()) return false;
  switch (v.kind()) {
    case Kind::Bool:
      return !v.AsBool();
    case Kind::Int:
      return v.AsInt() == 0;
    case Kind::Float:
      return v.AsFloat() == 0;
    case Kind::Text:
      return v.AsText().empty();
    // A nested record counts as empty only when the caller asks, and then only if each of its
    // fields is empty, with deeper records checked the same way.
    case Kind::Record:
      return emptyRecords && EveryFieldEmpty(v.AsRecord());
    default:
      return false;
  }
}

}  // namespace

bool LeavesOut(const EncoderName& tag, const platform::values::FieldInfo& field,
               const platform::values::Value& v, Syntax syntax) {
  if (tag.skip) return true;
  // Made once; omitzero acts only on a DateTime equal to MakeDateTime(1, 1, 1) and leaves other
  // kinds alone.
  static const platform::values::DateTime kZeroTime = platform::values::MakeDateTime(1, 1, 1);
  if (tag.omitZero && v.kind() == Kind::DateTime && v.AsDateTime() == kZeroTime) return true;
  return tag.omitEmpty && IsEmptyField(field, v, syntax == Syntax::YAML);
}

}  // namespace quorva::util::renderer

namespace quorva::util::renderer {

// An estimate, not an exact length: the text "abc" counts 5, and a list of "a" and "bc" counts 2 +
// (3 + 12) + (4 + 12) = 33.
size_t RoughSize(const platform::values::Value& v) {
  constexpr size_t kEntry = 12;  // indentation, quotes, separators and a line end
  switch (v.kind()) {
    case Kind::Text:
      return v.AsText().size() + 2;
    case Kind::DateTime:
      return 32;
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
      for (size_t i = 0; i < r.values.size(); ++i)
        n += r.type->fields[i].name.size() + RoughSize(r.values[i]) + kEntry;
      return n;
    }
    default:
      return 8;
  }
}

}  // namespace quorva::util::renderer
