#include "platform/payload/any.h"

namespace platform::payload {

const Any* Any::Find(std::string_view key) const {
  const Object* o = AsObject();
  if (!o) return nullptr;
  auto it = o->find(key);
  return it == o->end() ? nullptr : &it->second;
}

}  // namespace platform::payload

#include <charconv>
#include <cmath>

#include "platform/values/float_text.h"

namespace platform::payload {

namespace {

// A number of a free-form payload. It becomes an integer or a float only when every writer prints
// that value back as the very text received; any other text (1.0, -0.0, 1.5e3, more digits than a
// double keeps, out of its range) stays as written, with the nearest double for comparisons.
values::Value NumberValue(const std::string& t) {
  const char* end = t.data() + t.size();
  std::int64_t i = 0;
  const auto r = std::from_chars(t.data(), end, i);
  if (r.ec == std::errc() && r.ptr == end && std::to_string(i) == t) return values::Value::Int(i);
  double d = 0;
  const auto f = std::from_chars(t.data(), end, d);
  if (f.ec == std::errc::result_out_of_range) {
    const auto e = t.find_first_of("eE");
    const bool tiny = e != std::string::npos && e + 1 < t.size() && t[e + 1] == '-';
    d = tiny ? (t.starts_with('-') ? -0.0 : 0.0) : (t.starts_with('-') ? -HUGE_VAL : HUGE_VAL);
  }
  if (f.ec == std::errc() && f.ptr == end && values::ShortestFloat(d) == t && values::JSONFloat(d) == t)
    return values::Value::Float(d);
  return values::Value::WrittenNumber(t, d);
}

}  // namespace

values::Value ToValue(const Any& v) {
  if (const bool* b = v.AsBool()) return values::Value::Bool(*b);
  if (const Any::Number* n = v.AsNumber()) return NumberValue(n->text);
  if (const std::string* s = v.AsString()) return values::Value::Text(*s);
  if (const Any::Array* a = v.AsArray()) {
    values::List items;
    items.reserve(a->size());
    for (const auto& e : *a) items.push_back(ToValue(e));
    return values::Value::MakeList(std::move(items));
  }
  if (const Any::Object* o = v.AsObject()) {
    values::Map entries;
    entries.reserve(o->size());
    for (const auto& [k, e] : *o) entries.emplace_back(k, ToValue(e));
    return values::Value::MakeMap(std::move(entries));
  }
  return values::Value();
}

}  // namespace platform::payload
