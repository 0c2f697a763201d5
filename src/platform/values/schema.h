#pragma once
// The field table of a plain struct: its type name and, per field, the member it reads, the field's
// tags and its secret mark. A struct exposes itself as a generic record through it:
//
//   struct Config {
//     std::string AccountID;
//     std::string Token;
//     platform::values::Value ToValue() const {
//       static const auto schema = platform::values::RecordSchema<Config>("root.Config")
//           .Field("AccountID", &Config::AccountID, R"(json:"accountID" yaml:"accountID")")
//           .Secret("Token", &Config::Token, R"(json:"token")");
//       return schema.Make(*this);
//     }
//   };

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/values/convert.h"
#include "platform/values/value.h"

namespace platform::values {

// The tag that marks a field which can be absent (an optional, a reference, or a type with a null of
// its own), so that absence is told apart from an empty value. Plain and computed fields lack it.
inline constexpr std::string_view kOptionalTag = "optional";

template <class T>
class RecordSchema {
 public:
  explicit RecordSchema(std::string typeName) : type_(std::make_shared<RecordType>()) {
    type_->name = std::move(typeName);
  }

  template <class M>
  RecordSchema& Field(std::string name, M T::*member, std::string_view tags = {}) & {
    return Add(std::move(name), member, tags, false);
  }
  template <class M>
  RecordSchema&& Field(std::string name, M T::*member, std::string_view tags = {}) && {
    return std::move(Add(std::move(name), member, tags, false));
  }
  template <class M>
  RecordSchema& Secret(std::string name, M T::*member, std::string_view tags = {}) & {
    return Add(std::move(name), member, tags, true);
  }
  template <class M>
  RecordSchema&& Secret(std::string name, M T::*member, std::string_view tags = {}) && {
    return std::move(Add(std::move(name), member, tags, true));
  }
  // A field computed from the whole struct; it may hold a value of any kind.
  RecordSchema&& Computed(std::string name, std::function<Value(const T&)> get,
                          std::string_view tags = {}) && {
    type_->fields.push_back(FieldInfo{std::move(name), false, ParseTags(tags), true});
    getters_.push_back(std::move(get));
    return std::move(*this);
  }

  std::shared_ptr<const RecordType> Type() const { return type_; }

  Value Make(const T& obj) const {
    std::vector<Value> values;
    values.reserve(getters_.size());
    for (const auto& get : getters_) values.push_back(get(obj));
    return Value::MakeRecord(type_, std::move(values));
  }

 private:
  template <class M>
  static constexpr bool kOpen = std::is_same_v<M, Value> || std::is_same_v<M, std::optional<Value>> ||
                                std::is_same_v<M, std::shared_ptr<Value>>;

  template <class M>
  static constexpr bool kOptional =
      detail::IsOptional<M>::value || detail::IsSmartPtr<M>::value ||
      (std::is_pointer_v<M> && !std::is_convertible_v<M, std::string_view>) || requires(const M& m) {
        { m.IsNull() } -> std::same_as<bool>;
      };

  template <class M>
  RecordSchema& Add(std::string name, M T::*member, std::string_view tags, bool secret) {
    auto parsed = ParseTags(tags);
    if constexpr (kOptional<M>) parsed.emplace_back(std::string(kOptionalTag), "true");
    type_->fields.push_back(FieldInfo{std::move(name), secret, std::move(parsed), kOpen<M>});
    getters_.push_back([member](const T& obj) { return From(obj.*member); });
    return *this;
  }

  std::shared_ptr<RecordType> type_;
  std::vector<std::function<Value(const T&)>> getters_;
};

}  // namespace platform::values
