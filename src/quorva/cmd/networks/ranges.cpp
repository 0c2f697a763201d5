/*
 * Parses the --range text into IP address ranges. Split cuts a view at every separator and keeps
 * empty pieces. ParseRanges splits first at commas, then each item at hyphens.
 */
#include "quorva/cmd/networks/ranges.h"

#include <string>

namespace quorva::cmd::networks {

namespace {

// The pieces are views into text and live only as long as its storage. Examples: "a,,b" gives "a",
// "", "b"; "a," gives "a", ""; "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

std::expected<std::vector<std::optional<models::IPAddressRange>>, platform::values::OwnText> ParseRanges(
    std::string_view text, bool skipEmpty) {
  std::vector<std::optional<models::IPAddressRange>> ranges;
  for (std::string_view item : Split(text, ',')) {
    if (item.empty() && skipEmpty) continue;
    auto parts = Split(item, '-');
    if (parts.size() != 2)
      return std::unexpected(platform::values::OwnText{"provide a range of IP addresses \"startIP-endIP\""});
    models::IPAddressRange r;
    r.StartingIPAddress = std::string(parts[0]);
    r.EndingIPAddress = std::string(parts[1]);
    // Every element pushed here is engaged, so this function never yields a nullopt entry.
    ranges.push_back(std::move(r));
  }
  return ranges;
}

}  // namespace quorva::cmd::networks
