// libFuzzer target for the message files and their templates: any file content is loaded or refused,
// the texts it holds are filled in as the program's messages are, and any text is tried as a
// template on its own. A refusal is fine; a crash or a hang is not.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quorva/msgs/localizer.h"
#include "quorva/msgs/template.h"

namespace {

using namespace quorva::msgs;

// Message IDs the seeds and the dictionary use, with fields like the program's own.
constexpr std::string_view kIds[] = {"ErrorSettingConfig", "Created", "Deleted", "ErrorFilter",
                                     "ActionCanceled"};

const Fields& SomeFields() {
  static const Fields fields = {
      {"Key", "core.cloudID"}, {"Value", "c-1"}, {"Err", "disk full"}, {"Count", 3}};
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  (void)FillTemplate(input, SomeFields());

  Bundle bundle("de");
  if (!bundle.AddToml("de", input)) return 0;
  Localizer localizer(std::move(bundle));
  for (std::string_view id : kIds) (void)localizer.Localize(id, "{{.Key}} default", SomeFields());
  return 0;
}
