#pragma once
// One command-line flag: its names, type, help text, default and the value it was given.

#include <cstdint>
#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/own_text.h"

namespace platform::cli {

enum class FlagKind { String, Bool, Int, Float, StringList };

class Command;

// What the shell does beside offering the candidates; the values combine as bits.
enum CompletionDirective : int {
  kCompleteDefault = 0,  // with no candidate, the shell offers file names
  kCompleteError = 1,    // something failed: the shell offers nothing
  kCompleteNoFiles = 4,  // never offer file names, also when there is no candidate
};

// Dynamic completion: given the command, the arguments so far and the word being completed,
// returns candidates ("value" or "value\tdescription") and a directive for the shell.
struct Completions {
  std::vector<std::string> candidates;
  int directive = kCompleteDefault;
};
using CompletionFunc =
    std::function<Completions(Command&, const std::vector<std::string>& args, std::string_view toComplete)>;

class Flag {
 public:
  Flag(std::string name, std::string shorthand, FlagKind kind, std::string usage);

  const std::string& Name() const { return name_; }
  const std::string& Shorthand() const { return shorthand_; }
  const std::string& Usage() const { return usage_; }
  FlagKind Kind() const { return kind_; }

  // The type word shown in help and used in completion ("string", "bool", "int", "float64", "stringSlice").
  std::string_view TypeName() const;
  // The default, as text ("" for an empty string, "false", "0", "[]", "[a,b]").
  const std::string& DefValue() const { return defValue_; }
  // Whether the default is the type's zero value (and so left out of help).
  bool DefaultIsZero() const;

  // Sets the value from its command-line text; the error is the parser's own text.
  std::expected<void, values::OwnText> Set(std::string_view text);
  // Whether the flag was given on the command line (also when given its default value).
  bool Changed() const { return changed_; }

  const std::string& String() const { return str_; }
  bool Bool() const { return bool_; }
  std::int64_t Int() const { return int_; }
  double Float() const { return float_; }
  const std::vector<std::string>& StringList() const { return list_; }
  // The current value as text, in the same form as DefValue.
  std::string ValueText() const;

  Flag& Required(bool v = true) {
    required_ = v;
    return *this;
  }
  Flag& Hidden(bool v = true) {
    hidden_ = v;
    return *this;
  }
  Flag& Complete(CompletionFunc f) {
    completion_ = std::move(f);
    return *this;
  }
  // A list flag whose every use adds its text as one item, commas included ("stringArray").
  Flag& Whole(bool v = true) {
    whole_ = v;
    return *this;
  }
  bool IsRequired() const { return required_; }
  bool IsHidden() const { return hidden_; }
  const CompletionFunc& Completion() const { return completion_; }

  // Initial values; only the flag-set builders call these.
  void InitString(std::string v);
  void InitBool(bool v);
  void InitInt(std::int64_t v);
  void InitFloat(double v);
  void InitStringList(std::vector<std::string> v);

 private:
  std::string name_, shorthand_, usage_;
  FlagKind kind_;
  std::string defValue_;
  bool changed_ = false, required_ = false, hidden_ = false, whole_ = false;
  std::string str_;
  bool bool_ = false;
  std::int64_t int_ = 0;
  double float_ = 0;
  std::vector<std::string> list_;
  CompletionFunc completion_;
};

// Go-compatible parsers behind Flag::Set, exposed for tests.
std::expected<bool, values::OwnText> ParseBool(std::string_view text);
std::expected<std::int64_t, values::OwnText> ParseInt(std::string_view text);
std::expected<double, values::OwnText> ParseFloat(std::string_view text);

}  // namespace platform::cli
