#pragma once
// The user's locale and language, as the operating system reports them.

#include <string>

namespace quorva::msgs {

class LocaleDetector {
 public:
  // The locale as a tag such as "en-US"; "en-US" when it cannot be determined.
  std::string DetectLocale() const;
  // The language as a code such as "fr"; "en" when it cannot be determined.
  std::string DetectLanguage() const;
};

}  // namespace quorva::msgs
