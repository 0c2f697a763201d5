#pragma once
// Dates as people type them on the command line, read into an instant with its zone. The whole
// text counts, blanks around it aside, and must be one of:
//   yyyy-mm-dd                                  midnight, UTC
//   yyyy-mm-dd[T or one blank]hh:mm[:ss[.fraction]][zone]
//                                               zone: Z, +hh:mm or +hhmm (or -); none means UTC
//   n/n/yyyy                                    one or two digits each: mm/dd/yyyy when only the
//                                               second exceeds 12, dd/mm/yyyy when only the first
//                                               does; equal numbers read the same either way, other
//                                               numbers of 12 or less are refused as ambiguous
//   9 or 10 digits                              seconds since the epoch, in the local zone (TZ)
// Anything else, impossible dates and times included, is refused with a short reason.

#include <expected>
#include <string>
#include <string_view>

#include "platform/values/datetime.h"

namespace platform::dateparse {

inline constexpr std::string_view kAmbiguous = "this date has ambiguous mm/dd vs dd/mm type format";

std::expected<values::DateTime, std::string> Parse(std::string_view text);

// RFC 3339 to the second, in the value's zone: any fraction dropped, "Z" for a zero offset, else
// the offset as sign, hours, colon and minutes ("2024-05-19T19:00:00-05:00").
std::string FormatSeconds(const values::DateTime& dt);

}  // namespace platform::dateparse
