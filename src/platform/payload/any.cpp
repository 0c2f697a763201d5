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

namespace platform::payload {

values::Value ToValue(const Any& v) {
  if (const bool* b = v.AsBool()) return values::Value::Bool(*b);
  if (const Any::Number* n = v.AsNumber()) {
    const std::string& t = n->text;
    std::int64_t i = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), i);
    if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return values::Value::Int(i);
    // Free-form numbers keep their written form where a double would change them: out of its range
    // (1e400), or an integer with more digits than it holds exactly.
    double d = 0;
    const auto f = std::from_chars(t.data(), t.data() + t.size(), d);
    const bool integer = t.find_first_of(".eE") == std::string::npos;
    if (f.ec != std::errc() || (integer && r.ec == std::errc::result_out_of_range)) {
      if (f.ec == std::errc::result_out_of_range) {
        const auto e = t.find_first_of("eE");
        const bool tiny = e != std::string::npos && e + 1 < t.size() && t[e + 1] == '-';
        d = tiny ? 0.0 : (t.starts_with('-') ? -HUGE_VAL : HUGE_VAL);
      }
      return values::Value::WrittenNumber(t, d);
    }
    return values::Value::Float(d);
  }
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
