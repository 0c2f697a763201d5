#pragma once
// Render: formats a command's result in the chosen format and prints it at info level.

#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/convert.h"
#include "platform/values/value.h"
#include "quorva/errors/error.h"

namespace quorva::util::renderer {

struct Options {
  bool LogError = false;                         // write a formatting failure at error level
  bool ExitOnError = false;                      // end the process with status 1 on a formatting failure
  std::function<Error(const Error&)> OnError{};  // replaces the failure handling
  // replaces the printing of the text, which is the program's own (values from outside made safe)
  std::function<void(const platform::values::OwnText&)> OnSuccess{};

  // OnError's result when set; otherwise logs and/or ends the process as the flags say, and returns
  // the error.
  Error HandleError(const Error& err) const;
  // OnSuccess when set; otherwise the text at info level.
  void HandleSuccess(platform::values::OwnText text) const;
};

// Options that write the rendered text at debug level instead of printing it: records shown only
// to whoever asked for debug output.
Options DebugOnly();

// Options that write a formatting failure at error level as "<context>: <failure>" (the context on one
// line).
Options LogErrorAs(std::string context);

// The format is the global flag `format` when given, else defaultFormat. On success the text goes to
// HandleSuccess and no error is returned; on failure HandleError decides.
std::expected<void, Error> Render(const platform::values::Value& object, std::string_view defaultFormat,
                                  const Options& options = {});

template <class T>
std::expected<void, Error> Render(const T& object, std::string_view defaultFormat,
                                  const Options& options = {}) {
  return Render(platform::values::From(object), defaultFormat, options);
}

// Whether the format Render would use (the global flag `format` when given, else defaultFormat) is
// one the renderer writes; an unknown one goes to HandleError as Render hands it its failure. A
// command whose result is rendered asks this before it sends anything, so that a bad --format
// never fails a command after the service has acted.
std::expected<void, Error> CheckFormat(std::string_view defaultFormat, const Options& options = {});

// Renders the list of rows that load makes, one per record (records held in an optional are skipped
// while absent), as Render renders a vector of those rows. Each row goes straight into the generic
// value, and the records are given up before the text is made: a large listing never holds records,
// rows and text all at once.
template <class Record, class Load>
std::expected<void, Error> RenderRows(std::vector<Record> records, Load&& load,
                                      std::string_view defaultFormat) {
  platform::values::List rows;
  rows.reserve(records.size());
  for (const Record& r : records) {
    if constexpr (requires { r.has_value(); }) {
      if (r) rows.push_back(platform::values::From(load(*r)));
    } else {
      rows.push_back(platform::values::From(load(r)));
    }
  }
  records = {};
  return Render(platform::values::Value::MakeList(std::move(rows)), defaultFormat);
}

// Start-up wiring. The format source gives the global flag `format` when it is set, else the
// default it is handed (the root command's GetFormat); without one the default is used. The exit
// function replaces the process-wide Exit of ICommon (tests).
void SetFormatSource(std::function<std::string(const std::string& defaultFormat)> source);
void SetExit(std::function<void(int status)> exit);

}  // namespace quorva::util::renderer
