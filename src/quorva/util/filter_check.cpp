/*
 * Checks the names a --filter expression uses against the fields a listing supports. CheckFilter
 * parses the expression, records its variables and clears a flag for each field list a name falls
 * outside of. FilterAccepted then reads those flags to decide whether the listing may go on.
 */
#include "quorva/util/filter_check.h"

#include <algorithm>

#include "platform/expr/expression.h"
#include "platform/values/schema.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_filters.h"

namespace quorva::util {

namespace {

using logging::Log;

// Exact, case-sensitive match, found by linear search.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Names are joined by a comma without a space: {"Name","State"} gives "Name,State".
std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) out += ',';
    out += names[i];
  }
  return out;
}

}  // namespace

platform::values::Value FilterData::ToValue() const {
  static const auto schema = platform::values::RecordSchema<FilterData>("util.FilterData")
                                 .Field("Filter", &FilterData::Filter)
                                 .Field("OnlyRefVar", &FilterData::OnlyRefVar)
                                 .Field("OnlyObjVar", &FilterData::OnlyObjVar)
                                 .Field("FilterOK", &FilterData::FilterOK)
                                 .Field("FilterVars", &FilterData::FilterVars);
  return schema.Make(*this);
}

FilterData CheckFilter(std::string_view objType, std::string_view filter,
                       const std::vector<std::string>& refFields, const std::vector<std::string>& objFields,
                       bool details) {
  Log.Debugf("objType=%s, filter=%v, refFields=%v, objFields=%v, optionDetail=%t", objType, filter, refFields,
             objFields, details);
  // All three flags start true and are cleared only by problems. On a parse failure the two Only
  // flags stay true, so FilterAccepted depends on checking FilterOK first.
  FilterData data{std::string(filter), true, true, true, {}};
  auto parsed = platform::expr::Expression::Parse(filter);
  if (!parsed) {
    Log.Error(msgs::GetErrorFilter(filter, platform::values::OwnTextf("%s", parsed.error().message)));
    data.FilterOK = false;
  } else {
    data.FilterVars = parsed->Variables();
    // FilterVars keeps repeats, so a name used twice outside the fields is reported twice.
    for (const std::string& name : data.FilterVars) {
      if (!Contains(refFields, name)) {
        data.OnlyRefVar = false;
        if (details) {
          Log.Debugf("Warning in \"%s\" filter: \"%s\" field cannot be used in search filter on %s refs.",
                     filter, name, objType);
        } else {
          Log.Error(msgs::GetErrorFilterFieldRef(filter, name, objType));
          Log.Error(msgs::GetFilterFieldsUsableRef(objType, Join(refFields)));
        }
      }
      // Without details, OnlyObjVar stays true, since FilterAccepted then reads only OnlyRefVar.
      // Example: with names Status and Foo, where Foo is in neither list and details are off,
      // OnlyRefVar becomes false, two error entries are written and the filter is not accepted.
      if (details && !Contains(objFields, name)) {
        data.OnlyObjVar = false;
        Log.Error(msgs::GetErrorFilterFieldObj(filter, name, objType));
        Log.Error(msgs::GetFilterFieldsUsableObj(objType, Join(objFields)));
      }
    }
  }
  Log.Debugf("Returning %v", data);
  return data;
}

bool FilterAccepted(const FilterData& fData, bool details) {
  if (!fData.FilterOK) return false;
  return details ? fData.OnlyObjVar : fData.OnlyRefVar;
}

}  // namespace quorva::util
