/*
 * Opens libcurl at run time, resolves every function used into an Api table, and runs the
 * library's global set-up, once per process.
 */
#include "platform/http/curl_api.h"

#include "platform/dynlib/dynlib.h"

namespace platform::http::curl {

namespace {

dynlib::Loaded<Api> LoadOnce() {
  dynlib::Loaded<Api> l;
  auto lib = dynlib::Library::Open("libcurl.so.4", "libcurl");
  if (!lib) {
    l.error = lib.error();
    return l;
  }
  Api& a = l.api;
  // The && chain stops at the first name that fails to resolve, leaving later pointers unset; any
  // miss fails the whole load.
  const bool all =
      lib->Resolve("curl_global_init", a.global_init) && lib->Resolve("curl_easy_init", a.easy_init) &&
      lib->Resolve("curl_easy_cleanup", a.easy_cleanup) && lib->Resolve("curl_easy_reset", a.easy_reset) &&
      lib->Resolve("curl_easy_setopt", a.easy_setopt) && lib->Resolve("curl_easy_perform", a.easy_perform) &&
      lib->Resolve("curl_easy_getinfo", a.easy_getinfo) &&
      lib->Resolve("curl_easy_strerror", a.easy_strerror) &&
      lib->Resolve("curl_slist_append", a.slist_append) &&
      lib->Resolve("curl_slist_free_all", a.slist_free_all) &&
      lib->Resolve("curl_multi_init", a.multi_init) && lib->Resolve("curl_multi_cleanup", a.multi_cleanup) &&
      lib->Resolve("curl_multi_setopt", a.multi_setopt) &&
      lib->Resolve("curl_multi_add_handle", a.multi_add_handle) &&
      lib->Resolve("curl_multi_remove_handle", a.multi_remove_handle) &&
      lib->Resolve("curl_multi_perform", a.multi_perform) && lib->Resolve("curl_multi_poll", a.multi_poll) &&
      lib->Resolve("curl_multi_wakeup", a.multi_wakeup) &&
      lib->Resolve("curl_multi_info_read", a.multi_info_read);
  if (!all) {
    l.error = "cannot load libcurl: a function is missing";
    return l;
  }
  // Set-up runs only after every function has resolved, because global_init itself comes from the
  // library.
  if (a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    l.error = "cannot load libcurl: global set-up failed";
    return l;
  }
  l.ok = true;
  return l;
}

}  // namespace

const Api* Load(std::string& why) {
  // The first call runs LoadOnce. A failed load is kept as well, so later calls get the same
  // reason and nothing is retried.
  static const dynlib::Loaded<Api> loaded = LoadOnce();  // thread-safe, once per process
  return loaded.Get(why);
}

}  // namespace platform::http::curl
