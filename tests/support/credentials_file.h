#pragma once
// Credentials files for end-to-end tests, written from the record stream's published bytes by an
// encoder of its own (so that a fault shared by the program's writer and reader still shows).

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace quorva::testing::credfile {

inline void Uint(std::string& out, std::uint64_t v) {
  if (v < 128) {
    out.push_back(static_cast<char>(v));
    return;
  }
  std::string be;
  for (; v; v >>= 8) be.insert(be.begin(), static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(256 - be.size()));
  out += be;
}

inline void Text(std::string& out, const std::string& s) {
  Uint(out, s.size());
  out += s;
}

inline std::string FromHex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 3)
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// The descriptions of "Token" (64) and "Time" (65), byte for byte.
inline const std::string kDescriptions = FromHex(
    "5B 7F 03 01 01 05 54 6F 6B 65 6E 01 FF 80 00 01 05 01 0B 41 63 63 65 73 73 54 6F 6B 65 6E 01 0C 00 01 "
    "09 54 6F "
    "6B 65 6E 54 79 70 65 01 0C 00 01 0C 52 65 66 72 65 73 68 54 6F 6B 65 6E 01 0C 00 01 06 45 78 70 69 72 "
    "79 01 FF "
    "82 00 01 09 45 78 70 69 72 65 73 49 6E 01 04 00 00 00 "
    "10 FF 81 05 01 01 04 54 69 6D 65 01 FF 82 00 00 00");

// A `credentials` file with the three texts and, when given, the expiry in UTC.
inline std::string Credentials(const std::string& access, const std::string& type, const std::string& refresh,
                               std::optional<std::chrono::system_clock::time_point> expiry) {
  std::string value = FromHex("FF 80");
  int last = -1;
  auto field = [&](int n) {
    Uint(value, n - last);
    last = n;
  };
  const std::string* texts[] = {&access, &type, &refresh};
  for (int n = 0; n < 3; ++n) {
    if (texts[n]->empty()) continue;
    field(n);
    Text(value, *texts[n]);
  }
  if (expiry) {
    field(3);
    auto since = expiry->time_since_epoch();
    auto secs = std::chrono::floor<std::chrono::seconds>(since);
    std::uint64_t internal = static_cast<std::uint64_t>(secs.count() + 62135596800LL);
    auto nanos = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since - secs).count());
    std::string t(1, '\x01');
    for (int i = 7; i >= 0; --i) t.push_back(static_cast<char>((internal >> (8 * i)) & 0xFF));
    for (int i = 3; i >= 0; --i) t.push_back(static_cast<char>((nanos >> (8 * i)) & 0xFF));
    t += FromHex("FF FF");
    Text(value, t);
  }
  value.push_back('\0');
  std::string out = kDescriptions;
  Uint(out, value.size());
  return out + value;
}

// The descriptions of "UserInfo" (64) and its list of texts (65), byte for byte.
inline const std::string kUserInfoDescriptions = FromHex(
    "36 7F 03 01 01 08 55 73 65 72 49 6E 66 6F 01 FF 80 00 01 03 01 04 4E 61 6D 65 01 0C 00 01 05 45 6D 61 "
    "69 6C "
    "01 0C 00 01 08 4D 65 6D 62 65 72 4F 66 01 FF 82 00 00 00 "
    "16 FF 81 02 01 01 08 5B 5D 73 74 72 69 6E 67 01 FF 82 00 01 0C 00 00");

// A `userinfo` file with the name, the e-mail address and the billing accounts.
inline std::string UserInfo(const std::string& name, const std::string& email,
                            const std::vector<std::string>& memberOf) {
  std::string value = FromHex("FF 80");
  int last = -1;
  auto field = [&](int n) {
    Uint(value, n - last);
    last = n;
  };
  if (!name.empty()) {
    field(0);
    Text(value, name);
  }
  if (!email.empty()) {
    field(1);
    Text(value, email);
  }
  if (!memberOf.empty()) {
    field(2);
    Uint(value, memberOf.size());
    for (const auto& m : memberOf) Text(value, m);
  }
  value.push_back('\0');
  std::string out = kUserInfoDescriptions;
  Uint(out, value.size());
  return out + value;
}

// RFC 3339 text of a time point, in UTC with whole seconds.
inline std::string Rfc3339(std::chrono::system_clock::time_point t) {
  std::time_t c = std::chrono::system_clock::to_time_t(t);
  std::tm utc{};
  gmtime_r(&c, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buf;
}

}  // namespace quorva::testing::credfile
