#pragma once
// The shared filtering of listings: a --filter expression, checked by CheckFilter, applied to the
// records of a list. Each variable of the expression is bound to the record's field of that name
// through the record's generic value (an absent optional binds null), or to the field of its
// embedded record when the entries name one; a name found in neither binds nothing, so the
// evaluation fails.
//
// An expression without variables is evaluated once and keeps every record or none. A result that
// is not a boolean (or an evaluation that fails) writes the FilterNotBoolean text at error level and
// ends the process with status 1. A null record (a null list entry) is passed over: never evaluated,
// never kept.

#include <string_view>
#include <vector>

#include "platform/expr/expression.h"
#include "platform/values/convert.h"
#include "platform/values/value.h"
#include "quorva/util/filter_check.h"

namespace quorva::util {

// The debug entries of one area's filter function.
struct FilterEntries {
  std::string_view bind;    // written before each variable is bound; empty: none
  std::string_view result;  // the format of the evaluation entry (error, result, result again)
  std::string_view keep;    // written for each record kept
  // The field of an embedded record whose fields stand in for the names the record itself lacks
  // (an image's specifications); empty: none. While that record is absent, such a name binds null.
  std::string_view embedded = {};
};

// Binds one variable of the expression: the record's field of exactly that name, when it has one,
// else the field of that name of the record held in its field embedded (none when empty); while
// that record is absent, such a name binds null.
void AddFilterParameter(platform::expr::Parameters& params, const std::string& name,
                        const platform::values::Value& record, std::string_view embedded = {});

// Which records to keep, one flag per record, in their order.
std::vector<bool> KeepRecords(const std::vector<platform::values::Value>& records, const FilterData& fData,
                              const FilterEntries& entries);

// The records the expression keeps, in their order.
template <class T>
std::vector<T> FilterOut(const std::vector<T>& records, const FilterData& fData, const FilterEntries& entries) {
  std::vector<platform::values::Value> values;
  values.reserve(records.size());
  for (const T& r : records) values.push_back(platform::values::From(r));
  const std::vector<bool> keep = KeepRecords(values, fData, entries);
  std::vector<T> kept;
  for (size_t i = 0; i < records.size(); ++i) {
    if (keep[i]) kept.push_back(records[i]);
  }
  return kept;
}

}  // namespace quorva::util
