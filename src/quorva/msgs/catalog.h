#pragma once
// Setting the message catalog up: language detection, the message files of the i18n folder and the
// process-wide localiser.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorva::msgs {

// The languages that get a message file, in this order; the first two letters name the language.
inline constexpr std::array<std::string_view, 5> kSupportedLanguages = {"de_DE", "en_US", "es_ES", "fr_FR",
                                                                        "it_IT"};

// "active.<ll>.toml".
std::string MessageFileName(std::string_view language);

// The packaged translation of a language; this build carries none.
std::optional<std::string> PackagedMessages(std::string_view language);

// Detects the language, rewrites the five message files in i18nDir, loads them, installs the
// localiser and fills the pre-localised texts. Failures with the folder or the files leave the
// catalog without messages of its own; every text is then its English default.
void Init(const std::string& i18nDir);

// Init with the application's i18n folder.
void Init();

}  // namespace quorva::msgs
