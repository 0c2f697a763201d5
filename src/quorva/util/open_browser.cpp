#include "quorva/util/open_browser.h"

#include <unistd.h>

#include "platform/browser/browser.h"
#include "quorva/logging/logger.h"
#include "quorva/util/url_check.h"

namespace quorva::util {

namespace {

// Straight to standard output, past the logger. The link holds the service's host from the settings:
// it is one line.
void PrintLink(std::string_view url) {
  logging::WriteConsole(
      STDOUT_FILENO, platform::values::OwnTextf("Go to the following link in a browser:\n\n\t%s\n\n", url));
}

}  // namespace

void OpenBrowser(std::string_view url, bool headless) {
  logging::Log.Debugf("Attempting to open browser for url: %s", url);
  if (auto valid = isValidURL(url); !valid) {
    logging::Log.Errorf("Invalid or potentially malicious URL detected: %v. Falling back to printing URL.",
                        valid.error());
    PrintLink(url);
    return;
  }
  if (headless) {
    PrintLink(url);
    return;
  }
  if (!platform::browser::Open(url)) {
    PrintLink(url);
    return;
  }
  logging::Log.Info("Your browser has been opened to complete the login process.");
}

}  // namespace quorva::util
