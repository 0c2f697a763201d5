#pragma once
// Shared libraries opened when they are first needed, so that a run that never uses one does not
// pay for loading it.

#include <expected>
#include <string>
#include <string_view>

namespace platform::dynlib {

// An opened library whose functions are looked up by name. The library stays loaded for the rest
// of the process.
class Library {
 public:
  // Opens the library by its file name; the error is "cannot load <label>: " and the loader's reason.
  static std::expected<Library, std::string> Open(const char* fileName, std::string_view label);

  // Sets fn to the named function; false when the library has none.
  template <class F>
  bool Resolve(const char* name, F& fn) const {
    fn = reinterpret_cast<F>(Symbol(name));
    return fn != nullptr;
  }

 private:
  explicit Library(void* handle) : handle_(handle) {}
  void* Symbol(const char* name) const;
  void* handle_;
};

// A library's table of functions as loaded once per process: the table, or why there is none.
template <class Api>
struct Loaded {
  Api api{};
  std::string error;
  bool ok = false;

  // The table, or nullptr with the reason in why.
  const Api* Get(std::string& why) const {
    if (!ok) {
      why = error;
      return nullptr;
    }
    return &api;
  }
};

}  // namespace platform::dynlib
