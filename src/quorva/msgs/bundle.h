#pragma once
// The loaded messages per language and the language that lookups use.

#include <expected>
#include <map>
#include <string>
#include <string_view>

namespace quorva::msgs {

// The language of the bundle for a detected two-letter language: de, es, fr and it stand for
// themselves; anything else, including a text that is not two letters long, gives en.
std::string BundleLanguageFor(std::string_view detected);

class Bundle {
 public:
  explicit Bundle(std::string defaultLanguage) : defaultLanguage_(std::move(defaultLanguage)) {}

  const std::string& DefaultLanguage() const { return defaultLanguage_; }

  // Adds the messages of one TOML message document for a language: each top-level key is a message
  // ID whose value is the text, or a table whose key "other" holds the text. A document that does
  // not parse, or that holds a character the parser cannot be given (CheckTomlCharacters), adds
  // nothing and gives the reason.
  std::expected<void, std::string> AddToml(std::string_view language, std::string_view document);

  // The text of a message ID in the default language, or null when it has none.
  const std::string* Lookup(std::string_view id) const;

 private:
  std::string defaultLanguage_;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> messages_;
};

}  // namespace quorva::msgs
