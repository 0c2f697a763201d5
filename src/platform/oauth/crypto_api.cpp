/*
 * Opens libcrypto at run time, resolves each function of Api by name, and caches the result for
 * the process, so every Load call shares one outcome.
 */
#include "platform/oauth/crypto_api.h"

#include "platform/dynlib/dynlib.h"

static_assert(OPENSSL_VERSION_MAJOR == 3, "the library opened at run time must match the headers");

namespace platform::oauth::crypto {

namespace {

dynlib::Loaded<Api> LoadOnce() {
  dynlib::Loaded<Api> l;
  auto lib = dynlib::Library::Open("libcrypto.so.3", "libcrypto");
  if (!lib) {
    l.error = lib.error();
    return l;
  }
  Api& a = l.api;
  // The chain of && stops at the first missing name, leaving later pointers unresolved while ok is
  // false.
  const bool all =
      lib->Resolve("BIO_new_mem_buf", a.BIO_new_mem_buf) && lib->Resolve("BIO_free", a.BIO_free) &&
      lib->Resolve("PEM_read_bio_PrivateKey", a.PEM_read_bio_PrivateKey) &&
      lib->Resolve("EVP_PKEY_get_base_id", a.EVP_PKEY_get_base_id) &&
      lib->Resolve("EVP_PKEY_free", a.EVP_PKEY_free) && lib->Resolve("EVP_MD_CTX_new", a.EVP_MD_CTX_new) &&
      lib->Resolve("EVP_MD_CTX_free", a.EVP_MD_CTX_free) && lib->Resolve("EVP_sha256", a.EVP_sha256) &&
      lib->Resolve("EVP_DigestSignInit", a.EVP_DigestSignInit) &&
      lib->Resolve("EVP_DigestSign", a.EVP_DigestSign) && lib->Resolve("ERR_clear_error", a.ERR_clear_error);
  l.ok = all;
  // The error does not say which function is missing.
  if (!all) l.error = "cannot load libcrypto: a function is missing";
  return l;
}

}  // namespace

const Api* Load(std::string& why) {
  // A failed load is cached too, so later calls never retry and all report the same error.
  static const dynlib::Loaded<Api> loaded = LoadOnce();  // thread-safe, once per process
  return loaded.Get(why);
}

}  // namespace platform::oauth::crypto
