#include "platform/openapi/secret_mask.h"

#include "platform/openapi/secret_spelling.h"
#include "platform/payload/codec.h"
#include "platform/payload/json_scan.h"
#include "platform/values/json_text.h"
#include "platform/values/sprintf.h"

namespace platform::openapi {

namespace {

std::vector<std::string>& SecretKeys() {
  static std::vector<std::string> keys;
  return keys;
}

std::vector<std::string>& HeldSecrets() {
  static std::vector<std::string> held;
  return held;
}

bool IsSecretKey(std::string_view key) {
  for (const std::string& k : SecretKeys()) {
    if (k == key) return true;
  }
  return false;
}

// Every text below value; under a secret key, all of it is secret.
void CollectTexts(const payload::Any& value, bool secret, std::vector<std::string>& out) {
  if (const std::string* text = value.AsString()) {
    if (secret && !text->empty()) out.push_back(*text);
  } else if (const payload::Any::Array* items = value.AsArray()) {
    for (const payload::Any& item : *items) CollectTexts(item, secret, out);
  } else if (const payload::Any::Object* members = value.AsObject()) {
    for (const auto& [key, member] : *members) CollectTexts(member, secret || IsSecretKey(key), out);
  }
}

// Replaces every spelling of a secret in text by the mask. True when there was one.
bool ReplaceAll(std::string& text, SpellingFinder& finder) {
  const std::vector<TextSpan>& spans = finder.Find(text);
  if (spans.empty()) return false;
  std::string out;
  std::size_t copied = 0;
  for (const TextSpan& span : spans) {
    out.append(text, copied, span.start - copied);
    out += values::kSecretMask;
    copied = span.end;
  }
  out.append(text, copied, std::string::npos);
  text = std::move(out);
  return true;
}

}  // namespace

void AddSecret(std::string secret) {
  if (!secret.empty()) HeldSecrets().push_back(std::move(secret));
}

void SetSecretKeys(std::span<const std::string_view> keys) {
  SecretKeys().assign(keys.begin(), keys.end());
}

std::vector<std::string> RequestSecrets(std::string_view body, std::string_view authorization) {
  std::vector<std::string> secrets;
  if (!body.empty()) {
    payload::Any parsed;
    if (payload::Decode(body, parsed, "body", true)) CollectTexts(parsed, false, secrets);
  }
  if (const std::size_t blank = authorization.find(' '); blank != std::string_view::npos) {
    authorization.remove_prefix(blank + 1);
  }
  if (!authorization.empty()) secrets.emplace_back(authorization);
  secrets.insert(secrets.end(), HeldSecrets().begin(), HeldSecrets().end());
  return secrets;
}

namespace {

// text with each JSON string literal that holds a secret decoded, masked and written anew, whatever
// escapes (\/, \u0041) spell the secret there. With namesToo false, the names of object members are
// left as they are: they are the answer's grammar, not its text.
std::string MaskLiterals(std::string text, SpellingFinder& finder, bool namesToo) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    std::size_t end = i + 1;
    bool escaped = false;
    if (payload::scan::String(text, end, escaped) != payload::scan::StringFault::kNone) {
      // Each quote before the fault is an escaped one, and a literal opened there would read the
      // same bytes and fail at the same place: the search goes on at the fault itself, which may be
      // a quote (the bad digit of a \u escape).
      i = end - 1;
      continue;
    }
    const std::size_t literal = i;
    i = end;
    if (!namesToo) {
      std::size_t next = end + 1;
      while (next < text.size() &&
             (text[next] == ' ' || text[next] == '\t' || text[next] == '\n' || text[next] == '\r')) {
        ++next;
      }
      if (next < text.size() && text[next] == ':') continue;
    }
    const std::string_view inside = std::string_view(text).substr(literal + 1, end - literal - 1);
    std::string decoded;
    if (escaped) {
      payload::scan::Decode(inside, decoded);
    } else {
      decoded.assign(inside);
    }
    if (!ReplaceAll(decoded, finder)) continue;
    out.append(text, copied, literal - copied);
    values::AppendJSONString(out, decoded, false);
    copied = end + 1;
  }
  if (copied == 0) return text;
  out.append(text, copied, std::string::npos);
  return out;
}

}  // namespace

std::string MaskSecrets(std::string text, const std::vector<std::string>& secrets) {
  if (secrets.empty()) return text;
  SpellingFinder finder(secrets);
  ReplaceAll(text, finder);
  return MaskLiterals(std::move(text), finder, /*namesToo=*/true);
}

std::string MaskSecretsInJSON(std::string json, const std::vector<std::string>& secrets) {
  if (secrets.empty()) return json;
  SpellingFinder finder(secrets);
  return MaskLiterals(std::move(json), finder, /*namesToo=*/false);
}

}  // namespace platform::openapi
