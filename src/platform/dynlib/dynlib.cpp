/*
 * Opens a shared library with dlopen and finds its functions by name with dlsym.
 */
#include "platform/dynlib/dynlib.h"

#include <dlfcn.h>

namespace platform::dynlib {

std::expected<Library, std::string> Library::Open(const char* fileName, std::string_view label) {
  // RTLD_NOW makes an unresolvable symbol fail here instead of at its first call.
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* e = dlerror();
    return std::unexpected("cannot load " + std::string(label) + ": " + (e ? e : "unknown error"));
  }
  return Library(handle);
}

void* Library::Symbol(const char* name) const {
  return dlsym(handle_, name);
}

}  // namespace platform::dynlib
