/*
 * Asks the platform for the user's locale, falls back to "en-US" or "en" when there is none, and
 * logs each result at debug level.
 */
#include "quorva/msgs/locale_detector.h"

#include "platform/locale/locale.h"
#include "quorva/logging/logger.h"

namespace quorva::msgs {

std::string LocaleDetector::DetectLocale() const {
  auto loc = platform::locale::UserLocale();
  std::string tag = loc ? loc->Tag() : "en-US";
  logging::Log.Debugf("userLocale:%v\n", tag);
  return tag;
}

std::string LocaleDetector::DetectLanguage() const {
  auto loc = platform::locale::UserLocale();
  std::string lang = loc ? loc->language : "en";
  logging::Log.Debugf("lang:%v\n", lang);
  return lang;
}

}  // namespace quorva::msgs
