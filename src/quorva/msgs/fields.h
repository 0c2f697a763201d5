#pragma once
// Named fields that fill a message template: each value is kept in its plain text form.

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::msgs {

struct Field {
  std::string name;
  std::string value;

  Field(std::string n, std::string_view v) : name(std::move(n)), value(v) {}
  Field(std::string n, const std::string& v) : name(std::move(n)), value(v) {}
  Field(std::string n, const char* v) : name(std::move(n)), value(v ? v : "") {}
  template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>)
  Field(std::string n, I v) : name(std::move(n)), value(std::to_string(v)) {}
};

using Fields = std::vector<Field>;

}  // namespace quorva::msgs
