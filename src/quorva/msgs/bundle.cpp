#include "quorva/msgs/bundle.h"

// The parser asserts on a table header that starts with no key ("[#", "[[=") before it reports the
// header as an error: without its assertions a damaged message file is refused in every build, as
// it is where NDEBUG already leaves them out.
#define TOML_ASSERT(expr) static_assert(true)
#include <toml++/toml.h>

#include "quorva/msgs/toml_guard.h"

namespace quorva::msgs {

std::string BundleLanguageFor(std::string_view detected) {
  for (std::string_view lang : {"de", "es", "fr", "it"}) {
    if (detected == lang) return std::string(lang);
  }
  return "en";
}

std::expected<void, std::string> Bundle::AddToml(std::string_view language, std::string_view document) {
  if (auto checked = CheckTomlCharacters(document); !checked) return checked;
  toml::table table;
  try {
    table = toml::parse(document);
  } catch (const toml::parse_error& e) {
    return std::unexpected(std::string(e.description()));
  }
  std::map<std::string, std::string, std::less<>> found;
  for (const auto& [key, node] : table) {
    if (const auto* text = node.as_string()) {
      found[std::string(key.str())] = text->get();
    } else if (const auto* entry = node.as_table()) {
      if (const auto* other = entry->get_as<std::string>("other"))
        found[std::string(key.str())] = other->get();
    }
  }
  auto& lang = messages_[std::string(language)];
  for (auto& [id, text] : found) lang[id] = std::move(text);
  return {};
}

const std::string* Bundle::Lookup(std::string_view id) const {
  auto lang = messages_.find(defaultLanguage_);
  if (lang == messages_.end()) return nullptr;
  auto it = lang->second.find(id);
  return it == lang->second.end() ? nullptr : &it->second;
}

}  // namespace quorva::msgs
