#pragma once
// Validation failures of payload records: single failures with a name and a text, and the
// composite "validation failure list" that Validate returns.

#include <expected>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::payload {

class ValidationError {
 public:
  // "%s in %s is required"
  static ValidationError Required(std::string_view name, std::string_view in);
  // "%s in %s should be one of %v"
  static ValidationError Enum(std::string_view name, std::string_view in,
                              const std::vector<std::string>& allowed);
  // "%s in %s must be of type %s: %q"
  static ValidationError InvalidType(std::string_view name, std::string_view in, std::string_view type,
                                     std::string_view value);
  // "%s in %s should be greater than or equal to %v"
  static ValidationError Minimum(std::string_view name, std::string_view in, std::string_view minimum);
  // "validation failure list" holding the members in order.
  static ValidationError Composite(std::vector<ValidationError> members);

  bool IsComposite() const { return composite_; }
  const std::string& Name() const { return name_; }
  const std::vector<ValidationError>& Members() const { return members_; }
  // The failure's text; for a composite, "validation failure list" followed by ":" and one line
  // per member (nothing more when it has none).
  std::string Text() const;

  // The failure moved under prefix: an unnamed failure takes the prefix as its name and text
  // prefix; a named one gets prefix and a point in front of both; a composite passes it to
  // every member.
  ValidationError Prefixed(std::string_view prefix) &&;

 private:
  bool composite_ = false;
  std::string name_;
  std::string message_;
  std::vector<ValidationError> members_;
};

using Validation = std::expected<void, ValidationError>;

// The allowed values of one enumeration, decoded once from their JSON array text; a text that
// does not decode stops the program when it is first used.
class EnumValues {
 public:
  explicit EnumValues(std::string_view jsonArray);
  bool Contains(std::string_view v) const;
  const std::vector<std::string>& Values() const { return values_; }

 private:
  std::vector<std::string> values_;
};

// The location named in validation texts of payload records.
inline constexpr std::string_view kInBody = "body";

// Collects the failures of one record's checks, in the order they run.
class Validator {
 public:
  // Fails when the value is absent.
  template <class T>
  bool Required(std::string_view key, const std::optional<T>& v) {
    if (v) return true;
    Add(ValidationError::Required(key, kInBody));
    return false;
  }
  // Fails when the value is not one of the allowed ones.
  void Enum(std::string_view key, std::string_view v, const EnumValues& allowed);
  // A date-time must read back from its own text.
  void DateTime(std::string_view key, const std::string& text);
  // Fails when v is below the minimum (written as minimumText in the failure).
  template <class N>
  void Minimum(std::string_view key, N v, N minimum, std::string_view minimumText) {
    if (v < minimum) Add(ValidationError::Minimum(key, kInBody, minimumText));
  }
  // Adds a nested record's failure under key.
  void Nested(std::string_view key, Validation result);
  // Walks a list of records: absent entries are skipped, the first failing entry is the only one
  // reported, under "key.index".
  template <class List>
  void EachEntry(std::string_view key, const List& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      if (Validation r = list[i]->Validate(); !r) {
        Add(std::move(r.error()).Prefixed(std::string(key) + "." + std::to_string(i)));
        return;
      }
    }
  }
  void Add(ValidationError e) { failures_.push_back(std::move(e)); }

  // Nothing when no check failed, else the composite failure.
  Validation Result() &&;

 private:
  std::vector<ValidationError> failures_;
};

// Validate of a named enumeration type: an unnamed failure, completed by the holder's key.
Validation ValidateEnum(std::string_view v, const EnumValues& allowed);

// Validate of a list type on its own: the first failing entry, prefixed with its index alone.
template <class List>
Validation ValidateEntries(const List& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    if (Validation r = list[i]->Validate(); !r)
      return std::unexpected(std::move(r.error()).Prefixed(std::to_string(i)));
  }
  return {};
}

// Validate of a map type: each value must be present, then valid; the first failure alone.
template <class Map>
Validation ValidateMapValues(const Map& map) {
  for (const auto& [key, value] : map) {
    if (!value) return std::unexpected(ValidationError::Required(key, kInBody));
    if (Validation r = value->Validate(); !r) return std::unexpected(std::move(r.error()).Prefixed(key));
  }
  return {};
}

// Validate of a map whose records are held by value: an entry with nothing set fails as required
// under its key, any other is validated; the first failure alone, prefixed with the entry's key.
template <class Map>
Validation ValidateMapRecords(const Map& map) {
  for (const auto& [key, value] : map) {
    if (value.IsZero()) return std::unexpected(ValidationError::Required(key, kInBody));
    if (Validation r = value.Validate(); !r) return std::unexpected(std::move(r.error()).Prefixed(key));
  }
  return {};
}

}  // namespace platform::payload
