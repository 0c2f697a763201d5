/*
 * Writes the text as stored, with no escaping of its lines.
 */
#include "platform/values/own_text.h"

#include <ostream>

namespace platform::values {

std::ostream& operator<<(std::ostream& out, const OwnText& t) {
  return out << t.text;
}

}  // namespace platform::values
