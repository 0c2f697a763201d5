/*
 * Sets up the message catalog. It detects the user's language and rewrites each supported
 * language's file in the i18n folder. It reads the files back into a Bundle, installs a Localizer
 * over it, and fills the pre-localised texts. Failures with the folder, a write, a read or a parse
 * are ignored and never stop Init.
 */
#include "quorva/msgs/catalog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/files/folders.h"
#include "quorva/defaults/defaults.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/bundle.h"
#include "quorva/msgs/locale_detector.h"
#include "quorva/msgs/localizer.h"
#include "quorva/msgs/prelocalized.h"

namespace quorva::msgs {

namespace {

// Creates or replaces the file with owner-only permissions; a symbolic link in its place is not
// followed. Failures are ignored.
void WriteMessageFile(const std::string& path, const std::string& content) {
  // O_TRUNC drops the old content; O_NOFOLLOW makes open fail on a symbolic link, and the file is
  // then left unwritten.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  std::string_view rest = content;
  while (!rest.empty()) {
    ssize_t n = ::write(fd, rest.data(), rest.size());
    // A write interrupted by a signal is retried; any other error or zero progress ends the loop
    // and leaves the file short.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  ::close(fd);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // bad() reports a read error mid-file; reaching end of file is not a failure.
  if (in.bad()) return std::nullopt;
  return ss.str();
}

}  // namespace

std::string MessageFileName(std::string_view language) {
  return "active." + std::string(language) + ".toml";
}

std::optional<std::string> PackagedMessages(std::string_view) {
  return std::nullopt;
}

void Init(const std::string& i18nDir) {
  LocaleDetector detector;
  const std::string locale = detector.DetectLocale();
  const std::string language = detector.DetectLanguage();

  // Readable, writable and searchable by the owner only.
  if (auto made = platform::files::MakeFolders(i18nDir, 0700); !made) {
    const platform::files::Failure failure{"mkdir", i18nDir, made.error().err};
    logging::Log.Debugf("Unable to create i18n dir: %v\n", failure.Text(platform::files::Reason::kAsGiven));
  }
  logging::Log.Debugf("locale1=%s, language1=%s, i18nResourcesDir=%s", locale, language, i18nDir);

  Bundle bundle(BundleLanguageFor(language));
  for (std::string_view supported : kSupportedLanguages) {
    std::string_view lang = supported.substr(0, 2);
    // With PackagedMessages giving nothing, each file is rewritten empty, replacing whatever it
    // held.
    WriteMessageFile(i18nDir + "/" + MessageFileName(lang), PackagedMessages(lang).value_or(""));
  }
  for (std::string_view supported : kSupportedLanguages) {
    std::string_view lang = supported.substr(0, 2);
    // A missing or unreadable file is skipped, and a document AddToml refuses adds nothing; either
    // way those IDs fall back to their English defaults.
    if (auto content = ReadWholeFile(i18nDir + "/" + MessageFileName(lang))) {
      (void)bundle.AddToml(lang, *content);
    }
  }
  // Installed before InitPrelocalized, whose texts are looked up through this localiser.
  InstallLocalizer(Localizer(std::move(bundle)));
  InitPrelocalized();
}

void Init() {
  Init(defaults::I18nDir);
}

}  // namespace quorva::msgs
