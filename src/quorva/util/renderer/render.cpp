/*
 * Sends a value through the Formatter in the format chosen at run time and hands the outcome to
 * the caller's Options. The format source and the exit function live in function-local statics set
 * at start-up by SetFormatSource and SetExit; without them the default format and the process-wide
 * Exit are used. Render and CheckFormat both resolve the name through ChosenFormat, so they agree
 * on it.
 */
#include "quorva/util/renderer/render.h"

#include "quorva/logging/logger.h"
#include "quorva/util/common.h"
#include "quorva/util/renderer/formatter.h"

namespace quorva::util::renderer {

namespace {

// A function-local static exists from its first use, whatever order start-up code runs in.
std::function<std::string(const std::string&)>& FormatSource() {
  static std::function<std::string(const std::string&)> source;
  return source;
}

std::function<void(int)>& ExitFunction() {
  static std::function<void(int)> exit;
  return exit;
}

// The process-wide Exit, unless another exit function was set; one that returns (as in tests) lets
// the caller go on.
void Exit(int status) {
  if (ExitFunction()) {
    ExitFunction()(status);
    return;
  }
  Common().Exit(status);
}

// The global flag `format` when given, else the default.
std::string ChosenFormat(std::string_view defaultFormat) {
  std::string format(defaultFormat);
  if (FormatSource()) format = FormatSource()(format);
  return format;
}

}  // namespace

void SetFormatSource(std::function<std::string(const std::string&)> source) {
  FormatSource() = std::move(source);
}
void SetExit(std::function<void(int)> exit) {
  ExitFunction() = std::move(exit);
}

Error Options::HandleError(const Error& err) const {
  // A set OnError takes over completely: LogError and ExitOnError are then ignored.
  if (OnError) return OnError(err);
  if (LogError) logging::Log.Error(err);
  // When the exit function returns, as a test one may, err is still returned to the caller.
  if (ExitOnError) Exit(1);
  return err;
}

void Options::HandleSuccess(platform::values::OwnText text) const {
  if (OnSuccess)
    OnSuccess(text);
  else
    logging::Log.Info(std::move(text));
}

Options DebugOnly() {
  Options options;
  options.OnSuccess = [](const platform::values::OwnText& text) { logging::Log.Debug(text); };
  return options;
}

Options LogErrorAs(std::string context) {
  Options options;
  // Since this sets OnError, the LogError and ExitOnError flags of these options have no effect.
  options.OnError = [context = std::move(context)](const Error& err) {
    logging::Log.Errorf("%s: %v", context, err);
    return err;
  };
  return options;
}

std::expected<void, Error> Render(const platform::values::Value& object, std::string_view defaultFormat,
                                  const Options& options) {
  Formatter f;
  f.LoadObject(object);
  auto text = f.FormatObject(ChosenFormat(defaultFormat));
  if (!text) return std::unexpected(options.HandleError(text.error()));
  options.HandleSuccess(std::move(*text));
  return {};
}

std::expected<void, Error> CheckFormat(std::string_view defaultFormat, const Options& options) {
  // Only the name is checked; nothing is formatted.
  auto known = Formatter::Supports(ChosenFormat(defaultFormat));
  if (!known) return std::unexpected(options.HandleError(known.error()));
  return {};
}

}  // namespace quorva::util::renderer
