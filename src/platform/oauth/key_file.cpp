/*
 * Parses credential-file text as one JSON object and copies selected text members out of it.
 * ParseObject is the shared first step of ReadCredentialType and ReadServiceAccountKey, and both
 * report a failure by position or member name alone, never by quoting the text. Member treats
 * absent and null alike and refuses any other non-text value.
 */
#include "platform/oauth/key_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace platform::oauth {

namespace {

// Line and column (both from 1) of the byte at offset (from 1, as the parser counts).
std::string Position(std::string_view text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  // The bound on text.size() keeps an offset past the end, as for an error at the end of input,
  // from reading beyond the text.
  for (std::size_t i = 0; i + 1 < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return fmt::format("line {}, column {}", line, column);
}

}  // namespace

std::expected<nlohmann::json, std::string> ParseObject(std::string_view text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser's own message quotes what it last read: only its position is kept.
    return std::unexpected("invalid JSON at " + Position(text, e.byte));
  }
  // Valid JSON that is an array or a scalar is still refused.
  if (!doc.is_object()) return std::unexpected(std::string("the content is not a JSON object"));
  return doc;
}

namespace {

// The text member name of doc into out; absent leaves out empty.
std::expected<void, std::string> Member(const nlohmann::json& doc, const char* name, std::string& out) {
  auto it = doc.find(name);
  // A null member counts as absent, leaving out untouched.
  if (it == doc.end() || it->is_null()) return {};
  // The error names the member but never quotes its value.
  if (!it->is_string()) return std::unexpected(fmt::format("the member \"{}\" is not a text", name));
  out = it->get<std::string>();
  return {};
}

}  // namespace

std::expected<std::string, std::string> ReadCredentialType(std::string_view json) {
  auto doc = ParseObject(json);
  if (!doc) return std::unexpected(doc.error());
  std::string type;
  // Only "type" is checked here; other members may hold anything.
  if (auto r = Member(*doc, "type", type); !r) return std::unexpected(r.error());
  return type;
}

std::expected<ServiceAccountKey, std::string> ReadServiceAccountKey(std::string_view json) {
  auto doc = ParseObject(json);
  if (!doc) return std::unexpected(doc.error());
  ServiceAccountKey key;
  // Each name points at the field it fills, so one loop reads all five; the first member that is
  // not a text stops the read with its error.
  const std::pair<const char*, std::string*> members[] = {{"type", &key.type},
                                                          {"private_key_id", &key.privateKeyID},
                                                          {"private_key", &key.privateKey},
                                                          {"client_email", &key.clientEmail},
                                                          {"token_uri", &key.tokenURI}};
  for (const auto& [name, out] : members) {
    if (auto r = Member(*doc, name, *out); !r) return std::unexpected(r.error());
  }
  return key;
}

}  // namespace platform::oauth
