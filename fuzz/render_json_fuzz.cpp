// libFuzzer round-trip target for the JSON output: a value tree built from the input is written by
// the renderer and parsed by nlohmann-json, which must give back the same tree, invalid UTF-8 as
// U+FFFD. A tree holding NaN or an infinity must be refused instead.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "utf8.h"
#include "value_tree.h"

namespace {

using platform::values::Kind;
using platform::values::Value;
using Json = nlohmann::json;

bool HasNonFinite(const Value& v) {
  switch (v.kind()) {
    case Kind::Float:
      return !std::isfinite(v.AsFloat());
    case Kind::List:
      for (const Value& item : v.AsList())
        if (HasNonFinite(item)) return true;
      return false;
    case Kind::Map:
      for (const auto& [key, value] : v.AsMap())
        if (HasNonFinite(value)) return true;
      return false;
    case Kind::Record:
      for (const Value& field : v.AsRecord().values)
        if (HasNonFinite(field)) return true;
      return false;
    default:
      return false;
  }
}

bool Same(const Json& j, const Value& v);

// Members by their written key; a later key that reads the same as an earlier one replaces it, as
// the parser does.
bool SameMembers(const Json& j, const std::map<std::string, const Value*>& members) {
  if (!j.is_object() || j.size() != members.size()) return false;
  for (const auto& [key, value] : members) {
    auto it = j.find(key);
    if (it == j.end() || !Same(*it, *value)) return false;
  }
  return true;
}

bool Same(const Json& j, const Value& v) {
  switch (v.kind()) {
    case Kind::Null:
      return j.is_null();
    case Kind::Bool:
      return j.is_boolean() && j.get<bool>() == v.AsBool();
    case Kind::Int:
      if (j.is_number_unsigned())
        return v.AsInt() >= 0 && j.get<std::uint64_t>() == static_cast<std::uint64_t>(v.AsInt());
      return j.is_number_integer() && j.get<std::int64_t>() == v.AsInt();
    case Kind::Float:
      return j.is_number() && j.get<double>() == v.AsFloat();
    case Kind::Text:
      return j.is_string() && j.get<std::string>() == fuzz::ValidUTF8(v.AsText());
    case Kind::List: {
      if (!j.is_array() || j.size() != v.AsList().size()) return false;
      for (std::size_t i = 0; i < j.size(); ++i)
        if (!Same(j[i], v.AsList()[i])) return false;
      return true;
    }
    case Kind::Map:
    case Kind::Record: {
      std::map<std::string, const Value*> members;
      for (const auto& [key, value] : fuzz::MembersOf(v, &fuzz::RowField::json))
        members[fuzz::ValidUTF8(key)] = value;
      return SameMembers(j, members);
    }
    default:
      return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto [tree, text] = fuzz::Render(data, size, "json");
  if (HasNonFinite(tree)) {
    if (text) __builtin_trap();
    return 0;
  }
  if (!text) __builtin_trap();
  Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !Same(parsed, tree)) __builtin_trap();
  return 0;
}
