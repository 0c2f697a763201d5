/*
 * Reads an RSA private key through the libcrypto loaded at run time and signs data with SHA-256.
 * FromPEM parses the key and hands it to a shared_ptr whose deleter frees it through the same
 * loaded Api, so copies of a signer share one key. Sign fetches the cached Api again on each call,
 * signs in two passes (size, then bytes) and clears the library's error queue on each failure.
 */
#include "platform/oauth/rs256.h"

#include <climits>

#include "platform/oauth/crypto_api.h"

namespace platform::oauth {

namespace {

// Refuses to ask for a pass phrase: an encrypted key simply fails to load.
int NoPassphrase(char*, int, int, void*) {
  return -1;
}

}  // namespace

std::expected<RS256Signer, std::string> RS256Signer::FromPEM(std::string_view pem) {
  std::string why;
  const crypto::Api* api = crypto::Load(why);
  if (!api) return std::unexpected(why);
  // BIO_new_mem_buf takes the length as an int, so a longer key is refused before the cast.
  if (pem.size() > INT_MAX) return std::unexpected("the private key is too long");

  BIO* bio = api->BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  if (!bio) return std::unexpected("out of memory while reading the private key");
  EVP_PKEY* key = api->PEM_read_bio_PrivateKey(bio, nullptr, NoPassphrase, nullptr);
  // The buffer is freed right after the read, whether the key was read or not.
  api->BIO_free(bio);
  // Clears this thread's error queue so a failed read leaves no stale entries for later library
  // calls.
  api->ERR_clear_error();
  if (!key) return std::unexpected("the private key is not an unencrypted private key in PEM form");
  // The key is owned before the type check, so a non-RSA key is freed on the error path too.
  std::shared_ptr<void> owned(key, [api](void* k) { api->EVP_PKEY_free(static_cast<EVP_PKEY*>(k)); });
  // Only the plain RSA type is accepted; any other key type is refused.
  if (api->EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA)
    return std::unexpected("the private key is not an RSA key");
  return RS256Signer(std::move(owned));
}

std::expected<std::string, std::string> RS256Signer::Sign(std::string_view data) const {
  std::string why;
  const crypto::Api* api = crypto::Load(why);
  if (!api) return std::unexpected(why);

  // The context is freed through the loaded library on every return path.
  std::unique_ptr<EVP_MD_CTX, decltype(api->EVP_MD_CTX_free)> ctx(api->EVP_MD_CTX_new(),
                                                                  api->EVP_MD_CTX_free);
  auto fail = [api](const char* what) {
    api->ERR_clear_error();
    return std::unexpected(std::string(what));
  };
  if (!ctx) return fail("out of memory while signing");
  auto* key = static_cast<EVP_PKEY*>(key_.get());
  // Sets SHA-256 as the digest for a sign with the key; no engine is given.
  if (api->EVP_DigestSignInit(ctx.get(), nullptr, api->EVP_sha256(), nullptr, key) != 1) {
    return fail("the signature cannot be started");
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  std::size_t length = 0;
  // A null output asks only for the signature's length, used to size the buffer.
  if (api->EVP_DigestSign(ctx.get(), nullptr, &length, bytes, data.size()) != 1)
    return fail("signing failed");
  std::string signature(length, '\0');
  if (api->EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, bytes,
                          data.size()) != 1) {
    return fail("signing failed");
  }
  // The second call may write fewer bytes than first announced, so the string is cut to the
  // written length.
  signature.resize(length);
  return signature;
}

}  // namespace platform::oauth
