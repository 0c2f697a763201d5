#pragma once
// The --range flag of `create` and `update`: "startIP-endIP[,startIP-endIP]".

#include <expected>
#include <string_view>
#include <vector>

#include "models/ip_address_range.h"
#include "platform/values/own_text.h"

namespace quorva::cmd::networks {

// The ranges in their order, each item split at its hyphens into exactly two parts taken as they
// are (start, then end). skipEmpty leaves empty items out; otherwise an empty item fails like any
// item without exactly one hyphen. The failure is the text "provide a range of IP addresses ...".
std::expected<std::vector<std::optional<models::IPAddressRange>>, platform::values::OwnText> ParseRanges(
    std::string_view text, bool skipEmpty);

}  // namespace quorva::cmd::networks
