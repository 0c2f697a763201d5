#pragma once
// The two records of the credential files and their record-stream types. Kept free of
// std::expected: the fuzzing harness builds this with the record stream.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gob/record.h"

namespace quorva::creds {

// The token record of `credentials`; its stream type is named "Token".
struct Token {
  std::string AccessToken;
  std::string TokenType;
  std::string RefreshToken;
  platform::gob::Time Expiry;  // zero: none; else in local-clock terms
  std::int64_t ExpiresIn = 0;  // unused; always 0 in what is written
};

// The user-information record of `userinfo`; its stream type is named "UserInfo".
struct UserInfo {
  std::string Name;
  std::string Email;
  std::vector<std::string> MemberOf;  // billing accounts
};

const platform::gob::RecordType& TokenType();
const platform::gob::RecordType& UserInfoType();

platform::gob::Record ToRecord(const Token& t);
platform::gob::Record ToRecord(const UserInfo& u);
// From a record of TokenType() or UserInfoType(), as the decoder gives it.
Token TokenFrom(const platform::gob::Record& r);
UserInfo UserInfoFrom(const platform::gob::Record& r);

}  // namespace quorva::creds
