#pragma once
// The check of a --filter expression against the fields a listing can filter on.

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/value.h"

namespace quorva::util {

// What the check found; the zero value (no filter) has every flag off and no names.
struct FilterData {
  std::string Filter;       // the expression as the user typed it
  bool OnlyRefVar = false;  // every name is a reference field
  bool OnlyObjVar = false;  // every name is an object field (checked only when details are asked for)
  bool FilterOK = false;    // the expression parsed
  std::vector<std::string> FilterVars;  // the names used, in order of appearance, repeats kept

  platform::values::Value ToValue() const;
};

// Parses the filter and checks each name it uses against the reference fields and, when details
// are requested, against the object fields; every problem is written at error level (a name that
// is no reference field only at debug level when details are requested). Never fails: whether to
// go on is the caller's decision. objType is the word used in messages ("VM Instance").
FilterData CheckFilter(std::string_view objType, std::string_view filter,
                       const std::vector<std::string>& refFields, const std::vector<std::string>& objFields,
                       bool details);

// Whether a listing may go on with what CheckFilter found: the filter parsed and every name it uses
// is in the list that applies (object fields when details are requested, else reference fields).
bool FilterAccepted(const FilterData& fData, bool details);

}  // namespace quorva::util
