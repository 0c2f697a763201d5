/*
 * Reads environment variables and finds the home folder, preferring HOME over the password entry
 * of the real user id.
 */
#include "platform/appdirs/appdirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::appdirs {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string HomeDir() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace platform::appdirs
