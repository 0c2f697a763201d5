/*
 * Generates two RSA 2048 keys and a P-256 key once per process, on the first call to Keys or
 * VerifiedByGoodKey. Their PEM texts are kept beside the keys, so the good key can also verify
 * signatures. Written runs an OpenSSL PEM writer into a memory BIO and copies the bytes out.
 * Base64URLDecode is a standalone decoder for the URL-safe alphabet.
 */
#include "test_keys.h"

#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace quorva::testing {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

std::string Written(const std::function<int(BIO*)>& write) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
  if (!bio || write(bio.get()) != 1) throw std::runtime_error("cannot write a test key");
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio.get(), &data);
  // The memory BIO's data has no terminator, so the string is built from pointer and length; the
  // buffer is freed with bio at scope end.
  return std::string(data, static_cast<std::size_t>(n));
}

std::string PKCS8(EVP_PKEY* k) {
  return Written(
      [k](BIO* b) { return PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr); });
}

struct Made {
  Key good{EVP_RSA_gen(2048), EVP_PKEY_free};
  Key other{EVP_RSA_gen(2048), EVP_PKEY_free};
  Key ec{EVP_EC_gen("P-256"), EVP_PKEY_free};
  TestKeys pems;

  Made() {
    // A throwing constructor leaves the function-local static uninitialised, so the next call to
    // TheKeys tries again.
    if (!good || !other || !ec) throw std::runtime_error("cannot generate the test keys");
    pems.goodPEM = PKCS8(good.get());
    pems.otherPEM = PKCS8(other.get());
    pems.ecPEM = PKCS8(ec.get());
    EVP_PKEY* g = good.get();
    pems.goodPKCS1PEM = Written([g](BIO* b) {
      return PEM_write_bio_PrivateKey_traditional(b, g, nullptr, nullptr, 0, nullptr, nullptr);
    });
    // The length passed excludes the array's terminating NUL.
    static char passphrase[] = "test-pass-phrase";
    pems.encryptedPEM = Written([g](BIO* b) {
      return PEM_write_bio_PKCS8PrivateKey(b, g, EVP_aes_256_cbc(), passphrase, sizeof passphrase - 1,
                                           nullptr, nullptr);
    });
  }
};

const Made& TheKeys() {
  static const Made made;
  return made;
}

}  // namespace

const TestKeys& Keys() {
  return TheKeys().pems;
}

bool VerifiedByGoodKey(const std::string& data, const std::string& signature) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, TheKeys().good.get()) != 1)
    return false;
  // EVP_DigestVerify returns 1 only for a valid signature; 0 and negative error values both give
  // false.
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                          signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                          data.size()) == 1;
}

std::string Base64URLDecode(const std::string& text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
  };
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    // Padding ends the text, so anything after the first '=' is ignored.
    if (c == '=') break;
    const int v = value(c);
    if (v < 0) return "";
    // Each character adds 6 bits, and a byte comes out whenever 8 or more are held. So 4
    // characters (24 bits) give 3 bytes, while 3 characters (18 bits) give 2 bytes and drop 2
    // bits. High bits shifted out of bits were already emitted.
    bits = bits << 6 | static_cast<unsigned>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>(bits >> count & 0xFF);
    }
  }
  return out;
}

}  // namespace quorva::testing
