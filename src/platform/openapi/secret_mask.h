#pragma once
// Keeping a request's secrets out of what is made of the service's answer: a service that repeats
// its request in an error answer must not bring a token or a key into an error text.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::openapi {

// The JSON keys under which request bodies hold secrets, for the whole process (the properties the
// API description marks secret). Set once at start-up, before the first request.
void SetSecretKeys(std::span<const std::string_view> keys);

// A secret the program holds outside any request (an access token read from standard input): every
// request of the process counts it among its secrets from now on.
void AddSecret(std::string secret);

// The secrets a request carries: the texts at any depth under a secret key of its JSON body, the
// credentials of its Authorization header value ("<scheme> <credentials>"), and the held ones.
std::vector<std::string> RequestSecrets(std::string_view body, std::string_view authorization);

// text with every occurrence of each secret replaced by the mask: as it stands, and inside each
// JSON string literal of text whatever escapes spell it there (such a literal is written anew).
// Either way each byte of a secret may also be percent-encoded, in hex digits of either case (a
// blank also as "+"), as an encoder of a query, a path or a form leaves it, or as a service spells
// it half encoded.
std::string MaskSecrets(std::string text, const std::vector<std::string>& secrets);

// A JSON answer with the secrets masked in the texts it holds, whatever escapes spell them (JSON
// and percent escapes alike); the names of its members and everything outside its texts stay as
// they are, so it reads as before.
std::string MaskSecretsInJSON(std::string json, const std::vector<std::string>& secrets);

}  // namespace platform::openapi
