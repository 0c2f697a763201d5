#include "quorva/util/filter_out.h"

#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_filters.h"
#include "quorva/util/exit.h"

namespace quorva::util {

namespace {

using logging::Log;
using platform::values::Value;

// The parameters of one record: each variable bound to the field of that name, when it has one.
platform::expr::Parameters Bind(const Value& record, const std::vector<std::string>& names,
                                const FilterEntries& entries) {
  platform::expr::Parameters params;
  for (const std::string& name : names) {
    if (!entries.bind.empty()) Log.Debugf("%s", entries.bind);
    AddFilterParameter(params, name, record, entries.embedded);
  }
  return params;
}

Value Printable(const platform::expr::Parameters& params) {
  platform::values::Map entries;
  for (const auto& [name, value] : params) entries.emplace_back(name, value);
  return Value::MakeMap(std::move(entries));
}

// The result as a boolean, or the end of the process with the FilterNotBoolean text.
bool Decide(const platform::expr::Expression& expr, const platform::expr::Parameters& params,
            const FilterData& fData, const FilterEntries& entries) {
  auto result = expr.Evaluate(params);
  const Value shown = result ? *result : Value();
  Log.Debugf(entries.result, result ? std::string("<nil>") : result.error().message, shown, shown);
  if (!result || result->kind() != platform::values::Kind::Bool) {
    Log.Error(msgs::GetFilterNotBoolean(fData.Filter));
    Exit(1);
  }
  return result->AsBool();
}

}  // namespace

void AddFilterParameter(platform::expr::Parameters& params, const std::string& name, const Value& record,
                        std::string_view embedded) {
  if (const Value* field = record.Field(name)) {
    params[name] = *field;
    return;
  }
  const Value* inner = embedded.empty() ? nullptr : record.Field(embedded);
  if (!inner) return;
  if (const Value* field = inner->Field(name)) {
    params[name] = *field;
  } else if (inner->IsNull()) {
    params[name] = Value();
  }
}

std::vector<bool> KeepRecords(std::size_t count, const std::function<Value(std::size_t)>& valueOf,
                              const FilterData& fData, const FilterEntries& entries) {
  std::vector<bool> keep(count, false);
  if (count == 0) return keep;
  auto expr = platform::expr::Expression::Parse(fData.Filter);
  if (!expr) return keep;  // CheckFilter has reported it; callers stop before filtering
  const std::vector<std::string>& names = expr->Variables();
  if (names.empty()) {
    // Nothing depends on the record: one evaluation decides for all of them.
    const bool all = Decide(*expr, {}, fData, entries);
    for (size_t i = 0; all && i < count; ++i) keep[i] = !valueOf(i).IsNull();
    return keep;
  }
  for (size_t i = 0; i < count; ++i) {
    const Value record = valueOf(i);
    if (record.IsNull()) continue;
    auto params = Bind(record, names, entries);
    Log.Debugf("setting filter parameters=%v", Printable(params));
    if (Decide(*expr, params, fData, entries)) {
      Log.Debugf("%s", entries.keep);
      keep[i] = true;
    }
  }
  return keep;
}

}  // namespace quorva::util
