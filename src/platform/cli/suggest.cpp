/*
 * Finds sub-command names close to a mistyped word. Levenshtein measures the edit distance,
 * SuggestionsFor keeps each available child within that distance or sharing the word's prefix, and
 * SuggestionsText formats the list.
 */
#include "platform/cli/suggest.h"

#include <algorithm>
#include <cctype>

#include "platform/cli/command.h"

namespace platform::cli {

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char keeps tolower defined for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

int Levenshtein(std::string_view a0, std::string_view b0, bool ignoreCase) {
  std::string a = ignoreCase ? Lower(a0) : std::string(a0);
  std::string b = ignoreCase ? Lower(b0) : std::string(b0);
  // Only one row of the table is kept; diag carries the previous row's value at j-1. E.g. "serve"
  // against "server" ends at 1.
  std::vector<int> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    int diag = row[0];
    row[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j) {
      int up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

std::vector<std::string> SuggestionsFor(const Command& cmd, std::string_view word) {
  std::vector<std::string> out;
  // A setting of zero or below falls back to 2.
  const int distance = cmd.suggestionsMinimumDistance > 0 ? cmd.suggestionsMinimumDistance : 2;
  const std::string lowered = Lower(word);
  for (const Command* c : cmd.Commands()) {
    if (!c->IsAvailable()) continue;
    const std::string name = c->Name();
    // Names come in the order Commands() returns them; e.g. "stat" matches "status" both by
    // distance 2 and as a prefix.
    if (Levenshtein(word, name, true) <= distance || Lower(name).starts_with(lowered)) out.push_back(name);
  }
  return out;
}

values::OwnText SuggestionsText(const Command& cmd, std::string_view word) {
  auto list = SuggestionsFor(cmd, word);
  if (list.empty()) return {};
  std::string out = "\n\nDid you mean this?\n";
  for (const auto& s : list) out += "\t" + s + "\n";
  return {out};
}

}  // namespace platform::cli
