/*
 * Implements the generic Value as a std::variant whose alternatives follow the Kind order. Lists,
 * maps, records and written numbers sit behind shared pointers to const data, so copies share
 * them. Because the storage constructor is private, non-null values come only from the static
 * factories. MakeMap sorts and deduplicates keys so Entry can binary-search, and MakeRecord sizes
 * values to the type's fields so the index Field gets from IndexOf is always in range. ParseTags
 * and FieldInfo::Tag read and look up field tags, and operator== compares values deeply.
 */
#include "platform/values/value.h"

#include <algorithm>

namespace platform::values {

// On a repeated key the first one wins; an absent key and an empty value both return empty.
std::string_view FieldInfo::Tag(std::string_view key) const {
  for (const auto& [k, v] : tags)
    if (k == key) return v;
  return {};
}

std::vector<std::pair<std::string, std::string>> ParseTags(std::string_view s) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    size_t keyStart = i;
    while (i < s.size() && s[i] > ' ' && s[i] != ':' && s[i] != '"') ++i;
    // Anything other than key:" ends the reading and keeps the pairs read so far: json:"id" bad
    // yaml:"x" yields only the json pair.
    if (i == keyStart || i + 1 >= s.size() || s[i] != ':' || s[i + 1] != '"') break;
    std::string key(s.substr(keyStart, i - keyStart));
    i += 2;
    std::string value;
    bool closed = false;
    while (i < s.size()) {
      char c = s[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      // A backslash takes the next byte literally, so \" puts a quote in the value. A backslash as
      // the last byte leaves the value unclosed.
      if (c == '\\' && i < s.size()) c = s[i++];
      value += c;
    }
    // An unterminated value drops its pair and ends the reading.
    if (!closed) break;
    out.emplace_back(std::move(key), std::move(value));
  }
  return out;
}

// Linear scan; on duplicate names the first field wins.
std::optional<size_t> RecordType::IndexOf(std::string_view fieldName) const {
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == fieldName) return i;
  return std::nullopt;
}

Value Value::Bool(bool b) {
  return Value(Storage(std::in_place_type<bool>, b));
}
Value Value::Int(int64_t i) {
  return Value(Storage(std::in_place_type<int64_t>, i));
}
Value Value::Float(double f) {
  return Value(Storage(std::in_place_type<double>, f));
}
Value Value::WrittenNumber(std::string text, double nearest) {
  return Value(Storage(std::make_shared<const Written>(Written{std::move(text), nearest})));
}

double Value::AsFloat() const {
  // A written number answers with its nearest double. Any other non-Float kind makes std::get
  // throw std::bad_variant_access.
  if (const auto* w = std::get_if<WrittenPtr>(&v_)) return (*w)->nearest;
  return std::get<double>(v_);
}

const std::string* Value::WrittenForm() const {
  const auto* w = std::get_if<WrittenPtr>(&v_);
  return w ? &(*w)->text : nullptr;
}
Value Value::Text(std::string s) {
  return Value(Storage(std::in_place_type<std::string>, std::move(s)));
}
Value Value::Time(const DateTime& dt) {
  return Value(Storage(std::in_place_type<DateTime>, dt));
}
Value Value::MakeList(List items) {
  return Value(Storage(std::make_shared<const List>(std::move(items))));
}
Value Value::NilList() {
  return Value(Storage(ListPtr()));
}
Value Value::NilMap() {
  return Value(Storage(MapPtr()));
}

Value Value::MakeMap(Map entries) {
  // stable_sort keeps equal keys in input order, so the merge lets the later duplicate win: {b:1,
  // a:2, b:3} becomes {a:2, b:3}.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Map unique;
  unique.reserve(entries.size());
  for (auto& e : entries) {
    if (!unique.empty() && unique.back().first == e.first)
      unique.back().second = std::move(e.second);
    else
      unique.push_back(std::move(e));
  }
  return Value(Storage(std::make_shared<const Map>(std::move(unique))));
}

Value Value::MakeMap(const std::map<std::string, Value>& entries) {
  // A std::map is already sorted with unique keys, so its entries are copied straight in.
  return Value(Storage(std::make_shared<const Map>(entries.begin(), entries.end())));
}

Value Value::MakeRecord(std::shared_ptr<const RecordType> type, std::vector<Value> values) {
  // Values are padded with nulls or cut to the field count; a record without a type holds no
  // values.
  values.resize(type ? type->fields.size() : 0);
  return Value(Storage(std::make_shared<const Record>(Record{std::move(type), std::move(values)})));
}

Kind Value::kind() const {
  // The written alternative comes after Record, so its index maps to no Kind and is reported as
  // Float before the cast.
  if (std::holds_alternative<WrittenPtr>(v_)) return Kind::Float;
  return static_cast<Kind>(v_.index());
}

bool Value::IsNil() const {
  switch (kind()) {
    case Kind::Null:
      return true;
    case Kind::List:
      return std::get<ListPtr>(v_) == nullptr;
    case Kind::Map:
      return std::get<MapPtr>(v_) == nullptr;
    default:
      return false;
  }
}

const List& Value::AsList() const {
  // A nil list reads as one shared static empty list, so callers need not test the pointer.
  static const List empty;
  const auto& p = std::get<ListPtr>(v_);
  return p ? *p : empty;
}

const Map& Value::AsMap() const {
  static const Map empty;
  const auto& p = std::get<MapPtr>(v_);
  return p ? *p : empty;
}

const Value* Value::Field(std::string_view name) const {
  if (kind() != Kind::Record) return nullptr;
  const Record& r = AsRecord();
  if (!r.type) return nullptr;
  auto i = r.type->IndexOf(name);
  return i ? &r.values[*i] : nullptr;
}

const Value* Value::Entry(std::string_view key) const {
  if (kind() != Kind::Map) return nullptr;
  const Map& m = AsMap();
  // The binary search relies on the sorted, unique keys both MakeMap overloads produce.
  auto it = std::lower_bound(m.begin(), m.end(), key,
                             [](const auto& e, std::string_view k) { return e.first < k; });
  return it != m.end() && it->first == key ? &it->second : nullptr;
}

bool operator==(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Kind::Null:
      return true;
    case Kind::Bool:
      return a.AsBool() == b.AsBool();
    case Kind::Int:
      return a.AsInt() == b.AsInt();
    case Kind::Float:
      // A written number equals only another with the same text: 1.0 and 1.00 differ, and so do a
      // written 1.0 and Float(1.0).
      if (a.WrittenForm() || b.WrittenForm()) {
        return a.WrittenForm() && b.WrittenForm() && *a.WrittenForm() == *b.WrittenForm();
      }
      // Plain doubles compare with ==, so NaN is unequal to itself and 0.0 equals -0.0.
      return a.AsFloat() == b.AsFloat();
    case Kind::Text:
      return a.AsText() == b.AsText();
    case Kind::DateTime:
      return a.AsDateTime() == b.AsDateTime();
    case Kind::List:
      // The comparison recurses through this operator, and a nil list equals an empty one because
      // AsList reads nil as empty.
      return a.AsList() == b.AsList();
    case Kind::Map:
      return a.AsMap() == b.AsMap();
    case Kind::Record: {
      const Record& x = a.AsRecord();
      const Record& y = b.AsRecord();
      // Types match by pointer or else by name, so two separately built schemas with the same name
      // compare equal when their values do.
      return (x.type == y.type || (x.type && y.type && x.type->name == y.type->name)) && x.values == y.values;
    }
  }
  return false;
}

}  // namespace platform::values
