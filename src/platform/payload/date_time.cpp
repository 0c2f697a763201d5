#include "platform/payload/date_time.h"

#include <fmt/format.h>

namespace platform::payload {

std::expected<DateTime, std::string> DateTime::Parse(std::string_view text) {
  auto parsed = values::ParseDateTime(text);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  return DateTime(*parsed);
}

std::string DateTime::String() const {
  // The shared form writes "Z" for every zero offset; a zone given as +00:00 keeps its offset.
  values::DateTime shown = v_;
  std::string out = values::FormatDateTime(shown);
  if (!v_.utc && v_.offsetMinutes == 0 && !out.empty() && out.back() == 'Z') {
    out.pop_back();
    out += "+00:00";
  }
  return out;
}

}  // namespace platform::payload
