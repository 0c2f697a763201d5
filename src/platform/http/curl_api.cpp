#include "platform/http/curl_api.h"

#include <dlfcn.h>

#include <mutex>

namespace platform::http::curl {

namespace {

template <class F>
bool Resolve(void* lib, const char* name, F& fn) {
  fn = reinterpret_cast<F>(dlsym(lib, name));
  return fn != nullptr;
}

struct Loaded {
  Api api{};
  std::string error;
  bool ok = false;
};

Loaded LoadOnce() {
  Loaded l;
  void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* e = dlerror();
    l.error = std::string("cannot load libcurl: ") + (e ? e : "unknown error");
    return l;
  }
  Api& a = l.api;
  const bool all = Resolve(lib, "curl_global_init", a.global_init) && Resolve(lib, "curl_easy_init", a.easy_init) &&
                   Resolve(lib, "curl_easy_cleanup", a.easy_cleanup) && Resolve(lib, "curl_easy_reset", a.easy_reset) &&
                   Resolve(lib, "curl_easy_setopt", a.easy_setopt) &&
                   Resolve(lib, "curl_easy_perform", a.easy_perform) &&
                   Resolve(lib, "curl_easy_getinfo", a.easy_getinfo) &&
                   Resolve(lib, "curl_easy_strerror", a.easy_strerror) &&
                   Resolve(lib, "curl_slist_append", a.slist_append) &&
                   Resolve(lib, "curl_slist_free_all", a.slist_free_all);
  if (!all) {
    l.error = "cannot load libcurl: a function is missing";
    return l;
  }
  if (a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    l.error = "cannot load libcurl: global set-up failed";
    return l;
  }
  l.ok = true;
  return l;
}

}  // namespace

const Api* Load(std::string& why) {
  static const Loaded loaded = LoadOnce();  // thread-safe, once per process
  if (!loaded.ok) {
    why = loaded.error;
    return nullptr;
  }
  return &loaded.api;
}

}  // namespace platform::http::curl
