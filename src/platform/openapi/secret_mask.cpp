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

// Where the spellings of secrets in a text end. A secret's byte may stand as it is, as a percent
// escape with hex digits of either case, or (a blank) as the "+" of a form: a service may echo a
// secret as any encoder of a query, a path or a form left it, or only partly encoded.
class SpellingMatcher {
 public:
  // The farthest end of a spelling of secret that starts at text[at], or npos.
  std::size_t End(std::string_view text, std::size_t at, std::string_view secret) {
    // Only a literal "%" may also be the start of "%25": the ends reached after each byte of the
    // secret are kept side by side, a few at most, so no text makes this slow.
    ends_.assign(1, at);
    for (const unsigned char c : secret) {
      next_.clear();
      for (const std::size_t j : ends_) {
        if (j >= text.size()) continue;
        const auto t = static_cast<unsigned char>(text[j]);
        if (t == c || (c == ' ' && t == '+')) Reach(j + 1);
        if (t == '%' && PercentEscapeAt(text, j) == c) Reach(j + 3);
      }
      if (next_.empty()) return std::string_view::npos;
      ends_.swap(next_);
    }
    return *std::ranges::max_element(ends_);
  }

 private:
  void Reach(std::size_t end) {
    if (std::ranges::find(next_, end) == next_.end()) next_.push_back(end);
  }
  std::vector<std::size_t> ends_, next_;
};

// Replaces every spelling of each secret in text by the mask; spellings that overlap are masked as
// one, so no part of a secret shows beside the mask of another. True when one was found.
bool ReplaceAll(std::string& text, const std::vector<std::string>& secrets) {
  SpellingMatcher matcher;
  std::string out;
  std::size_t copied = 0;
  std::size_t spanStart = std::string::npos, spanEnd = 0;
  const auto flush = [&] {
    out.append(text, copied, spanStart - copied);
    out += values::kSecretMask;
    copied = spanEnd;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto t = static_cast<unsigned char>(text[i]);
    std::size_t end = std::string::npos;
    for (const std::string& secret : secrets) {
      if (secret.empty()) continue;
      const auto first = static_cast<unsigned char>(secret.front());
      if (t != first && t != '%' && !(first == ' ' && t == '+')) continue;
      const std::size_t e = matcher.End(text, i, secret);
      if (e != std::string::npos && (end == std::string::npos || e > end)) end = e;
    }
    if (end == std::string::npos) continue;
    if (spanStart != std::string::npos && i < spanEnd) {
      spanEnd = std::max(spanEnd, end);
      continue;
    }
    if (spanStart != std::string::npos) flush();
    spanStart = i;
    spanEnd = end;
  }
  if (spanStart == std::string::npos) return false;
  flush();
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
std::string MaskLiterals(std::string text, const std::vector<std::string>& secrets, bool namesToo) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    std::size_t end = i + 1;
    bool escaped = false;
    if (payload::scan::String(text, end, escaped) != payload::scan::StringFault::kNone) continue;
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
    if (!ReplaceAll(decoded, secrets)) continue;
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
  ReplaceAll(text, secrets);
  return MaskLiterals(std::move(text), secrets, /*namesToo=*/true);
}

std::string MaskSecretsInJSON(std::string json, const std::vector<std::string>& secrets) {
  if (secrets.empty()) return json;
  return MaskLiterals(std::move(json), secrets, /*namesToo=*/false);
}

}  // namespace platform::openapi
