/*
 * Builds single and composite validation failures and their texts, and runs the Validator checks,
 * which collect failures in order until Result wraps them in one composite. A nested record's
 * failure is moved under its holder's key with Prefixed, which rewrites both name and text, so the
 * key shows in every line Text prints. EnumValues decodes its allowed values from a JSON array
 * when it is constructed.
 */
#include "platform/payload/validation.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "platform/payload/json_reader.h"
#include "platform/values/datetime.h"
#include "platform/values/quote.h"

namespace platform::payload {

ValidationError ValidationError::Required(std::string_view name, std::string_view in) {
  ValidationError e;
  e.name_ = name;
  e.message_ = fmt::format("{} in {} is required", name, in);
  return e;
}

ValidationError ValidationError::Enum(std::string_view name, std::string_view in,
                                      const std::vector<std::string>& allowed) {
  ValidationError e;
  e.name_ = name;
  e.message_ = fmt::format("{} in {} should be one of [{}]", name, in, fmt::join(allowed, " "));
  return e;
}

ValidationError ValidationError::InvalidType(std::string_view name, std::string_view in,
                                             std::string_view type, std::string_view value) {
  ValidationError e;
  e.name_ = name;
  e.message_ = fmt::format("{} in {} must be of type {}: {}", name, in, type, values::Quote(value));
  return e;
}

ValidationError ValidationError::Minimum(std::string_view name, std::string_view in,
                                         std::string_view minimum) {
  ValidationError e;
  e.name_ = name;
  e.message_ = fmt::format("{} in {} should be greater than or equal to {}", name, in, minimum);
  return e;
}

ValidationError ValidationError::Composite(std::vector<ValidationError> members) {
  ValidationError e;
  e.composite_ = true;
  e.message_ = "validation failure list";
  e.members_ = std::move(members);
  return e;
}

std::string ValidationError::Text() const {
  // An empty composite prints only "validation failure list", with no colon.
  if (!composite_ || members_.empty()) return message_;
  std::string out = message_ + ":";
  for (const auto& m : members_) {
    out += "\n";
    out += m.Text();
  }
  return out;
}

ValidationError ValidationError::Prefixed(std::string_view prefix) && {
  if (prefix.empty()) return std::move(*this);
  if (composite_) {
    // The composite keeps no name itself; each member, nested composites included, takes the
    // prefix.
    for (auto& m : members_) m = std::move(m).Prefixed(prefix);
    return std::move(*this);
  }
  // An unnamed failure, as from ValidateEnum, has a text starting at " in body": prefix "color"
  // gives "color in body should be one of [a b]".
  if (name_.empty()) {
    name_ = prefix;
    message_ = std::string(prefix) + message_;
  } else {
    // A named one: "size in body is required" under "item" becomes "item.size in body is
    // required".
    name_ = fmt::format("{}.{}", prefix, name_);
    message_ = fmt::format("{}.{}", prefix, message_);
  }
  return std::move(*this);
}

EnumValues::EnumValues(std::string_view jsonArray) {
  auto reader = JsonReader::Parse(jsonArray);
  bool ok = reader.has_value() && reader->Peek() == Token::kBeginArray;
  if (ok) {
    reader->Advance();
    // Takes strings until the first other token; a number or object there leaves ok false below.
    while (reader->Peek() == Token::kString) {
      values_.emplace_back(reader->Text());
      reader->Advance();
    }
    ok = reader->Peek() == Token::kEndArray;
  }
  // A text that is no array of strings aborts here, in the constructor.
  if (!ok) {
    std::fprintf(stderr, "invalid enumeration values %.*s\n", static_cast<int>(jsonArray.size()),
                 jsonArray.data());
    std::abort();
  }
}

bool EnumValues::Contains(std::string_view v) const {
  for (const auto& a : values_) {
    if (a == v) return true;
  }
  return false;
}

void Validator::Enum(std::string_view key, std::string_view v, const EnumValues& allowed) {
  if (!allowed.Contains(v)) Add(ValidationError::Enum(key, kInBody, allowed.Values()));
}

void Validator::DateTime(std::string_view key, const std::string& text) {
  if (!values::ParseDateTime(text)) Add(ValidationError::InvalidType(key, kInBody, "date-time", text));
}

Validation ValidateEnum(std::string_view v, const EnumValues& allowed) {
  if (allowed.Contains(v)) return {};
  return std::unexpected(ValidationError::Enum("", kInBody, allowed.Values()));
}

// A passing nested result adds nothing; a failing one is filed under key.
void Validator::Nested(std::string_view key, Validation result) {
  if (!result) Add(std::move(result.error()).Prefixed(key));
}

// Consumes the validator; the failures keep the order their checks ran in.
Validation Validator::Result() && {
  if (failures_.empty()) return {};
  return std::unexpected(ValidationError::Composite(std::move(failures_)));
}

}  // namespace platform::payload
