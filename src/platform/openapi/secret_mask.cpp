#include "platform/openapi/secret_mask.h"

#include <algorithm>

#include "platform/openapi/percent.h"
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

// Replaces each secret in text; true when one was found.
bool ReplaceAll(std::string& text, const std::vector<std::string>& secrets) {
  bool found = false;
  for (const std::string& secret : secrets) {
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
      text.replace(at, secret.size(), values::kSecretMask);
      at += values::kSecretMask.size();
      found = true;
    }
  }
  return found;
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
  // A service may echo a secret as it would stand in a query or a form: percent-encoded.
  const std::size_t spelled = secrets.size();
  for (std::size_t i = 0; i < spelled; ++i) {
    for (const bool lowerHex : {false, true}) {
      std::string encoded = PercentEncoded(secrets[i], lowerHex);
      if (encoded != secrets[i] && std::ranges::find(secrets, encoded) == secrets.end()) {
        secrets.push_back(std::move(encoded));
      }
    }
  }
  return secrets;
}

std::string MaskSecrets(std::string text, const std::vector<std::string>& secrets) {
  if (secrets.empty()) return text;
  // Longer secrets first, so that one holding another is masked whole.
  std::vector<std::string> ordered(secrets);
  std::ranges::sort(ordered, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  ReplaceAll(text, ordered);

  // A string literal may spell a secret with escapes (\/, \u0041); such a literal is decoded,
  // masked and written again.
  std::string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    std::size_t end = i + 1;
    bool escaped = false;
    if (payload::scan::String(text, end, escaped) != payload::scan::StringFault::kNone) continue;
    if (escaped) {
      std::string decoded;
      payload::scan::Decode(std::string_view(text).substr(i + 1, end - i - 1), decoded);
      if (ReplaceAll(decoded, ordered)) {
        out.append(text, copied, i - copied);
        values::AppendJSONString(out, decoded, false);
        copied = end + 1;
      }
    }
    i = end;
  }
  if (copied == 0) return text;
  out.append(text, copied, std::string::npos);
  return out;
}

std::string MaskSecretsInJSON(std::string json, const std::vector<std::string>& secrets) {
  if (secrets.empty()) return json;
  std::vector<std::string> ordered(secrets);
  std::ranges::sort(ordered, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  std::string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (json[i] != '"') continue;
    std::size_t end = i + 1;
    bool escaped = false;
    if (payload::scan::String(json, end, escaped) != payload::scan::StringFault::kNone) break;
    const std::size_t literal = i;
    i = end;
    // A member's name is the answer's grammar, not its text.
    std::size_t next = end + 1;
    while (next < json.size() &&
           (json[next] == ' ' || json[next] == '\t' || json[next] == '\n' || json[next] == '\r')) {
      ++next;
    }
    if (next < json.size() && json[next] == ':') continue;
    std::string text;
    const std::string_view inside = std::string_view(json).substr(literal + 1, end - literal - 1);
    if (escaped) {
      payload::scan::Decode(inside, text);
    } else {
      text.assign(inside);
    }
    if (!ReplaceAll(text, ordered)) continue;
    out.append(json, copied, literal - copied);
    values::AppendJSONString(out, text, false);
    copied = end + 1;
  }
  if (copied == 0) return json;
  out.append(json, copied, std::string::npos);
  return out;
}

}  // namespace platform::openapi
