/*
 * Turns an optional JSON value from the store into the text, truth value or word list that the
 * preference getters need. Each function checks the JSON type before reading it, and an absent
 * value gives "", false or an empty list.
 */
#include "quorva/userprefs/convert.h"

#include <cctype>

namespace quorva::userprefs {

std::string ToText(const std::optional<Json>& value) {
  if (!value) return "";
  if (value->is_string()) return value->get<std::string>();
  // dump gives the JSON spelling: 3 becomes "3", 2.5 becomes "2.5", true becomes "true".
  if (value->is_number() || value->is_boolean()) return value->dump();
  return "";
}

bool ToBool(const std::optional<Json>& value) {
  if (!value) return false;
  if (value->is_boolean()) return value->get<bool>();
  if (!value->is_string()) return false;
  const std::string& s = value->get_ref<const std::string&>();
  // Only these exact spellings count, so "yes" or "true " with a trailing space gives false.
  return s == "1" || s == "t" || s == "T" || s == "TRUE" || s == "true" || s == "True";
}

std::vector<std::string> ToTextList(const std::optional<Json>& value) {
  std::vector<std::string> out;
  if (!value) return out;
  if (value->is_array()) {
    // Elements that are arrays, objects or null still take a slot as "": ["a", 2, {}] gives a, 2
    // and "".
    for (const Json& element : *value) out.push_back(ToText(element));
    return out;
  }
  if (value->is_string()) {
    std::string word;
    for (char c : value->get_ref<const std::string&>()) {
      // Runs of white space yield no empty words: " debug  info\t" gives debug and info.
      if (std::isspace(static_cast<unsigned char>(c))) {
        if (!word.empty()) out.push_back(std::move(word));
        word.clear();
      } else {
        word.push_back(c);
      }
    }
    if (!word.empty()) out.push_back(std::move(word));
  }
  return out;
}

}  // namespace quorva::userprefs
