#include "platform/oauth/crypto_api.h"

#include <dlfcn.h>

static_assert(OPENSSL_VERSION_MAJOR == 3, "the library opened at run time must match the headers");

namespace platform::oauth::crypto {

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
  void* lib = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* e = dlerror();
    l.error = std::string("cannot load libcrypto: ") + (e ? e : "unknown error");
    return l;
  }
  Api& a = l.api;
  const bool all =
      Resolve(lib, "BIO_new_mem_buf", a.BIO_new_mem_buf) && Resolve(lib, "BIO_free", a.BIO_free) &&
      Resolve(lib, "PEM_read_bio_PrivateKey", a.PEM_read_bio_PrivateKey) &&
      Resolve(lib, "EVP_PKEY_get_base_id", a.EVP_PKEY_get_base_id) &&
      Resolve(lib, "EVP_PKEY_free", a.EVP_PKEY_free) && Resolve(lib, "EVP_MD_CTX_new", a.EVP_MD_CTX_new) &&
      Resolve(lib, "EVP_MD_CTX_free", a.EVP_MD_CTX_free) && Resolve(lib, "EVP_sha256", a.EVP_sha256) &&
      Resolve(lib, "EVP_DigestSignInit", a.EVP_DigestSignInit) &&
      Resolve(lib, "EVP_DigestSign", a.EVP_DigestSign) && Resolve(lib, "ERR_clear_error", a.ERR_clear_error);
  if (!all) {
    l.error = "cannot load libcrypto: a function is missing";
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

}  // namespace platform::oauth::crypto
