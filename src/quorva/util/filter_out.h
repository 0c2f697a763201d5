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

#include <functional>
#include <string_view>
#include <vector>

#include "platform/expr/expression.h"
#include "platform/values/convert.h"
#include "platform/values/format_string.h"
#include "platform/values/value.h"
#include "quorva/util/filter_check.h"

namespace quorva::util {

// The debug entries of one area's filter function.
struct FilterEntries {
  std::string_view bind;  // written before each variable is bound; empty: none
  // The format of the evaluation entry: error, result, result again.
  platform::values::FormatString<std::string, platform::values::Value, platform::values::Value> result;
  std::string_view keep;  // written for each record kept
  // The field of an embedded record whose fields stand in for the names the record itself lacks
  // (an image's specifications); empty: none. While that record is absent, such a name binds null.
  std::string_view embedded = {};
};

// Binds one variable of the expression: the record's field of exactly that name, when it has one,
// else the field of that name of the record held in its field embedded (none when empty); while
// that record is absent, such a name binds null.
void AddFilterParameter(platform::expr::Parameters& params, const std::string& name,
                        const platform::values::Value& record, std::string_view embedded = {});

// Which of count records to keep, one flag per record, in their order. valueOf(i) gives record i
// as a value (null for an absent one); each is made when it is needed and dropped after.
std::vector<bool> KeepRecords(std::size_t count,
                              const std::function<platform::values::Value(std::size_t)>& valueOf,
                              const FilterData& fData, const FilterEntries& entries);

// The records the expression keeps, in their order (moved, not copied).
template <class T>
std::vector<T> FilterOut(std::vector<T> records, const FilterData& fData, const FilterEntries& entries) {
  const std::vector<bool> keep = KeepRecords(
      records.size(), [&records](std::size_t i) { return platform::values::From(records[i]); }, fData,
      entries);
  std::vector<T> kept;
  for (size_t i = 0; i < records.size(); ++i) {
    if (keep[i]) kept.push_back(std::move(records[i]));
  }
  return kept;
}

}  // namespace quorva::util
