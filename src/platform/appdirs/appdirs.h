#pragma once
// The user's folders and environment, in place of the desktop platform's own services.

#include <string>

namespace platform::appdirs {

inline constexpr char kSeparator = '/';

// The value of an environment variable, empty when unset.
std::string Env(const char* name);

// The user's home folder: HOME, else the password database; empty when neither knows.
std::string HomeDir();

}  // namespace platform::appdirs
