/*
 * Keeps header fields as an ordered list of name and value pairs, and answers every lookup by a
 * linear scan with ASCII case folding; Add keeps duplicates, Get returns the earliest match, and
 * Set removes every match before appending, so a replaced header moves to the end.
 */
#include "platform/http/headers.h"

#include <algorithm>

namespace platform::http {

bool EqualFoldAscii(std::string_view a, std::string_view b) {
  // Only A to Z fold, so bytes outside ASCII must match exactly.
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<std::string> Headers::Get(std::string_view name) const {
  for (const auto& [k, v] : fields_) {
    if (EqualFoldAscii(k, name)) return v;
  }
  return std::nullopt;
}

std::vector<std::string> Headers::Values(std::string_view name) const {
  std::vector<std::string> out;
  for (const auto& [k, v] : fields_) {
    if (EqualFoldAscii(k, name)) out.push_back(v);
  }
  return out;
}

void Headers::Set(std::string_view name, std::string_view value) {
  Remove(name);
  Add(name, value);
}

void Headers::Add(std::string_view name, std::string_view value) {
  fields_.emplace_back(name, value);
}

void Headers::Remove(std::string_view name) {
  std::erase_if(fields_, [&](const auto& f) { return EqualFoldAscii(f.first, name); });
}

}  // namespace platform::http
