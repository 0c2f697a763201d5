/*
 * Makes the empty value of each field kind, and records of a type filled with those values in
 * field order.
 */
#include "platform/gob/record.h"

namespace platform::gob {

Value EmptyValue(Kind kind) {
  switch (kind) {
    case Kind::kInt:
      return std::int64_t{0};
    case Kind::kText:
      return std::string();
    case Kind::kTime:
      return Time{};
    case Kind::kTextList:
      return std::vector<std::string>();
  }
  // Only a kind outside the four enumerators reaches here; it gets empty text.
  return std::string();
}

Record Record::Empty(const RecordType& type) {
  Record r;
  r.values.reserve(type.fields.size());
  for (const Field& f : type.fields) r.values.push_back(EmptyValue(f.kind));
  return r;
}

}  // namespace platform::gob
