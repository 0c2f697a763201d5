/*
 * Wraps the values library's date-time parsing and formatting: a parse error's text is passed on
 * unchanged, and a success becomes a DateTime.
 */
#include "platform/payload/date_time.h"

namespace platform::payload {

std::expected<DateTime, std::string> DateTime::Parse(std::string_view text) {
  auto parsed = values::ParseDateTime(text);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  return DateTime(*parsed);
}

std::string DateTime::String() const {
  return values::FormatDateTime(v_);
}

}  // namespace platform::payload
