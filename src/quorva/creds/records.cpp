/*
 * Describes the token and user-information records to the record stream and converts between them
 * and their structs. Each record type lists its fields in a fixed order. ToRecord and the From
 * functions rely on that same order by position, so a field added or moved must change all three
 * together.
 */
#include "quorva/creds/records.h"

namespace quorva::creds {

using platform::gob::Kind;

const platform::gob::RecordType& TokenType() {
  // A function-local static is built once, on the first call, and the returned reference stays
  // valid for the rest of the program.
  static const platform::gob::RecordType type{"Token",
                                              {{"AccessToken", Kind::kText},
                                               {"TokenType", Kind::kText},
                                               {"RefreshToken", Kind::kText},
                                               {"Expiry", Kind::kTime},
                                               {"ExpiresIn", Kind::kInt}}};
  return type;
}

const platform::gob::RecordType& UserInfoType() {
  static const platform::gob::RecordType type{
      "UserInfo", {{"Name", Kind::kText}, {"Email", Kind::kText}, {"MemberOf", Kind::kTextList}}};
  return type;
}

platform::gob::Record ToRecord(const Token& t) {
  return {{t.AccessToken, t.TokenType, t.RefreshToken, t.Expiry, t.ExpiresIn}};
}

platform::gob::Record ToRecord(const UserInfo& u) {
  return {{u.Name, u.Email, u.MemberOf}};
}

Token TokenFrom(const platform::gob::Record& r) {
  // Reads by position. A record with fewer than five values throws std::out_of_range from at, and
  // a value of another kind throws std::bad_variant_access.
  return Token{std::get<std::string>(r.values.at(0)), std::get<std::string>(r.values.at(1)),
               std::get<std::string>(r.values.at(2)), std::get<platform::gob::Time>(r.values.at(3)),
               std::get<std::int64_t>(r.values.at(4))};
}

UserInfo UserInfoFrom(const platform::gob::Record& r) {
  return UserInfo{std::get<std::string>(r.values.at(0)), std::get<std::string>(r.values.at(1)),
                  std::get<std::vector<std::string>>(r.values.at(2))};
}

}  // namespace quorva::creds
