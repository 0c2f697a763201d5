#pragma once
// Any JSON value, held by value. Numbers keep the text they were received in; the members of
// an object are kept (and written) in ascending order of key. A default value is null, which
// also stands for "absent".

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::payload {

class Any {
 public:
  struct Number {
    std::string text;
    friend bool operator==(const Number&, const Number&) = default;
  };
  using Array = std::vector<Any>;
  using Object = std::map<std::string, Any, std::less<>>;

  Any() = default;
  Any(bool v) : v_(v) {}
  Any(Number v) : v_(std::move(v)) {}
  Any(std::string v) : v_(std::move(v)) {}
  Any(const char* v) : v_(std::string(v)) {}
  Any(Array v) : v_(std::move(v)) {}
  Any(Object v) : v_(std::move(v)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  const bool* AsBool() const { return std::get_if<bool>(&v_); }
  const Number* AsNumber() const { return std::get_if<Number>(&v_); }
  const std::string* AsString() const { return std::get_if<std::string>(&v_); }
  const Array* AsArray() const { return std::get_if<Array>(&v_); }
  const Object* AsObject() const { return std::get_if<Object>(&v_); }
  // A member of an object, or nullptr.
  const Any* Find(std::string_view key) const;

  friend bool operator==(const Any&, const Any&) = default;

 private:
  std::variant<std::monostate, bool, Number, std::string, Array, Object> v_;
};

}  // namespace platform::payload

#include "platform/values/value.h"

namespace platform::payload {
// Any as a generic value. A number becomes an integer or a float when that prints back as the text it
// came in; any other keeps its text as a written number (Value::WrittenNumber).
values::Value ToValue(const Any& v);
}  // namespace platform::payload
