// The record stream: its primitive forms, the exact bytes of the two credential files' type
// descriptions, round trips, and damaged streams.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/gob/decoder.h"
#include "platform/gob/encoder.h"
#include "platform/gob/time_form.h"
#include "platform/gob/wire.h"

namespace {

using namespace platform::gob;

// Uppercase two-digit hex per byte, separated by single spaces, so bytes compare as readable
// strings in failures.
std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Reads a pair of hex digits at every third position, the inverse of Hex; a lone trailing digit is
// ignored because the loop needs i + 1 to be in range.
std::string Bytes(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 3) {
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// Field order sets the field numbers, and Record values are indexed the same way: values[1] is
// TokenType, values[3] Expiry, values[4] ExpiresIn.
const RecordType kToken{"Token",
                        {{"AccessToken", Kind::kText},
                         {"TokenType", Kind::kText},
                         {"RefreshToken", Kind::kText},
                         {"Expiry", Kind::kTime},
                         {"ExpiresIn", Kind::kInt}}};
const RecordType kUserInfo{"UserInfo",
                           {{"Name", Kind::kText}, {"Email", Kind::kText}, {"MemberOf", Kind::kTextList}}};

// The exact bytes a token file must begin with, followed by kTimeDescription;
// CredentialsStartWithTheGivenDescriptions compares Encode's output against both.
const std::string kTokenDescription =
    "5B 7F 03 01 01 05 54 6F 6B 65 6E 01 FF 80 00 01 05 01 0B 41 63 63 65 73 73 54 6F 6B 65 6E 01 0C 00 01 "
    "09 54 6F "
    "6B 65 6E 54 79 70 65 01 0C 00 01 0C 52 65 66 72 65 73 68 54 6F 6B 65 6E 01 0C 00 01 06 45 78 70 69 72 "
    "79 01 FF "
    "82 00 01 09 45 78 70 69 72 65 73 49 6E 01 04 00 00 00";
const std::string kTimeDescription = "10 FF 81 05 01 01 04 54 69 6D 65 01 FF 82 00 00 00";
// The user-info and string-list descriptions as written when the token's two types already hold
// ids 64 and 65 in the same run, hence the 66 in their names.
const std::string kUserInfoDescription66 =
    "37 FF 83 03 01 01 08 55 73 65 72 49 6E 66 6F 01 FF 84 00 01 03 01 04 4E 61 6D 65 01 0C 00 01 05 45 6D "
    "61 69 6C "
    "01 0C 00 01 08 4D 65 6D 62 65 72 4F 66 01 FF 86 00 00 00";
const std::string kListDescription66 = "16 FF 85 02 01 01 08 5B 5D 73 74 72 69 6E 67 01 FF 86 00 01 0C 00 00";

// 2026-06-01T12:00:00 UTC in the stream's own terms.
Time June1Noon(std::int32_t nanos = 0, std::int16_t offsetMinutes = Time::kUTC) {
  using namespace std::chrono;
  // Seconds since the Unix epoch for the fixed noon instant, computed with chrono calendar types
  // rather than written out.
  auto unix =
      duration_cast<seconds>((sys_days{year{2026} / June / 1} + hours{12}).time_since_epoch()).count();
  // The seconds are shifted by kUnixToInternal into the stream's own count, so TimeBytes and
  // ParseTimeBytes work on that count directly.
  return Time{unix + kUnixToInternal, nanos, offsetMinutes, 0};
}

// ExpiresIn is zero here, so Encode leaves that field out of the value.
Record SampleToken() {
  return Record{
      {std::string("acc.ess"), std::string("Bearer"), std::string("ref-resh"), June1Noon(), std::int64_t{0}}};
}

// The empty middle element of MemberOf checks that empty strings inside a list survive a round
// trip.
Record SampleUser() {
  return Record{
      {std::string("Ann"), std::string("ann@example.com"), std::vector<std::string>{"t1", "", "t3"}}};
}

// Each case pairs a value with its expected bytes; 127 still fits one byte while 128 takes two,
// and 256 takes three.
TEST(Wire, IntegerForms) {
  struct Case {
    std::uint64_t u;
    const char* hex;
  } unsignedCases[] = {{0, "00"},      {127, "7F"},       {128, "FF 80"},
                       {255, "FF FF"}, {256, "FE 01 00"}, {1200, "FE 04 B0"}};
  // Besides the bytes, each value is read back and AtEnd checks the reader consumed exactly what
  // the writer put.
  for (const auto& c : unsignedCases) {
    std::string out;
    wire::PutUint(out, c.u);
    EXPECT_EQ(Hex(out), c.hex) << c.u;
    wire::Reader r(out);
    std::uint64_t back;
    ASSERT_TRUE(r.Uint(back));
    EXPECT_EQ(back, c.u);
    EXPECT_TRUE(r.AtEnd());
  }
  struct SignedCase {
    std::int64_t n;
    const char* hex;
  } signedCases[] = {{2, "04"},     {6, "0C"},   {64, "FF 80"},  {65, "FF 82"},  {66, "FF 84"},
                     {67, "FF 86"}, {-64, "7F"}, {-65, "FF 81"}, {-66, "FF 83"}, {-67, "FF 85"}};
  // The signed cases show the encoding is not symmetric in size: 64 takes two bytes while -64
  // takes one.
  for (const auto& c : signedCases) {
    std::string out;
    wire::PutInt(out, c.n);
    EXPECT_EQ(Hex(out), c.hex) << c.n;
    wire::Reader r(out);
    std::int64_t back;
    ASSERT_TRUE(r.Int(back));
    EXPECT_EQ(back, c.n);
  }
  // The extremes and -1 are only round-tripped, to catch overflow in the sign handling.
  for (std::int64_t n : {INT64_MIN, INT64_MAX, std::int64_t{-1}}) {
    std::string out;
    wire::PutInt(out, n);
    wire::Reader r(out);
    std::int64_t back;
    ASSERT_TRUE(r.Int(back));
    EXPECT_EQ(back, n);
  }
}

// Each read that would go past the data fails instead of reading on.
TEST(Wire, ReadsNeverPassTheEnd) {
  std::uint64_t u;
  std::string_view s;
  const std::string tooWide = Bytes("F7 01 02 03 04 05 06 07 08 09");  // nine bytes announced
  EXPECT_FALSE(wire::Reader(tooWide).Uint(u));
  const std::string shortInt = Bytes("FE 04");
  wire::Reader shortReader(shortInt);
  // The count byte promises more bytes than follow, so the read fails.
  EXPECT_FALSE(shortReader.Uint(u));
  // A failed read leaves the position untouched, so both bytes are still left.
  EXPECT_EQ(shortReader.Left(), 2u);
  const std::string longText = Bytes("05 41 42");
  EXPECT_FALSE(wire::Reader(longText).Text(s));
  const std::string hugeText = Bytes("F8 7F FF FF FF FF FF FF FF");
  // A text length far past the data must fail rather than wrap around when added to the position.
  EXPECT_FALSE(wire::Reader(hugeText).Text(s));
}

TEST(TimeForm, GivenExamples) {
  // An offset given in whole minutes gives the 15-byte form.
  EXPECT_EQ(Hex(TimeBytes(June1Noon())), "01 00 00 00 0E E1 AF 6B 40 00 00 00 00 FF FF");
  // 14:00:00.5 at +02:00 is the same instant as 12:00:00.5 UTC.
  Time plusTwo = June1Noon(500000000, 120);
  EXPECT_EQ(Hex(TimeBytes(plusTwo)), "01 00 00 00 0E E1 AF 6B 40 1D CD 65 00 00 78");
  // An offset with leftover seconds needs the longer form, whose first byte is 2 and length 16.
  Time odd = June1Noon(0, -300);
  odd.offsetSeconds = -30;
  std::string oddBytes = TimeBytes(odd);
  EXPECT_EQ(oddBytes.size(), 16u);
  EXPECT_EQ(oddBytes[0], 2);

  for (const Time& t : {June1Noon(), plusTwo, odd}) {
    Time back;
    ASSERT_TRUE(ParseTimeBytes(TimeBytes(t), back));
    EXPECT_EQ(back, t);
  }
  Time back;
  // Parsing needs the exact length of the form named by the first byte, so a short or long input,
  // an unknown form byte, and an empty input all fail.
  EXPECT_FALSE(ParseTimeBytes(oddBytes.substr(0, 15), back));    // form 2 needs 16 bytes
  EXPECT_FALSE(ParseTimeBytes(TimeBytes(plusTwo) + "x", back));  // form 1 has 15
  EXPECT_FALSE(ParseTimeBytes("\x03" + TimeBytes(plusTwo).substr(1), back));
  EXPECT_FALSE(ParseTimeBytes("", back));
}

TEST(Encode, CredentialsStartWithTheGivenDescriptions) {
  TypeIds ids;
  std::string file = Encode(kToken, SampleToken(), ids);
  std::string head = Bytes(kTokenDescription) + Bytes(kTimeDescription);
  // The three extra bytes are the value's length byte and its two-byte type id, checked by the
  // substr calls below.
  ASSERT_GE(file.size(), head.size() + 3);
  EXPECT_EQ(Hex(file.substr(0, head.size())), Hex(head));
  std::string value = file.substr(head.size());
  // The first byte equals the remaining size only while that size fits one byte, which holds for
  // this short sample.
  EXPECT_EQ(static_cast<unsigned char>(value[0]), value.size() - 1);  // its byte count
  EXPECT_EQ(Hex(value.substr(1, 2)), "FF 80");
  // Fields 0 to 3 in order (the zero ExpiresIn is not sent), then the end of the record.
  EXPECT_EQ(Hex(value.substr(3)),
            "01 07 61 63 63 2E 65 73 73 01 06 42 65 61 72 65 72 01 08 72 65 66 2D 72 65 73 68 01 0F "
            "01 00 00 00 0E E1 AF 6B 40 00 00 00 00 FF FF 00");
}

// One TypeIds is shared by every Encode in a run: a type keeps the id it got first, and a type
// first seen later gets the next free ids.
TEST(Encode, IdsAreNumberedPerRunInFirstUse) {
  TypeIds ids;
  Encode(kToken, SampleToken(), ids);
  std::string userinfo = Encode(kUserInfo, SampleUser(), ids);
  std::string head = Bytes(kUserInfoDescription66) + Bytes(kListDescription66);
  EXPECT_EQ(Hex(userinfo.substr(0, head.size())), Hex(head));
  EXPECT_EQ(Hex(userinfo.substr(head.size() + 1, 2)), "FF 84");
  // Written again in the same run, the credentials keep 64 and 65.
  std::string again = Encode(kToken, SampleToken(), ids);
  // Each file still starts with its full descriptions, so re-encoding the token gives the same
  // leading bytes as the first time.
  EXPECT_EQ(Hex(again.substr(0, 2)), "5B 7F");

  // First in a run, userinfo carries 64 and 65.
  TypeIds fresh;
  // With a fresh TypeIds, user-info takes 64 and 65 and its description is one byte shorter, so
  // the length byte drops by one.
  std::string first = Encode(kUserInfo, SampleUser(), fresh);
  EXPECT_EQ(Hex(first.substr(0, 3)), "36 7F 03");  // -64 takes one byte less than -66
}

TEST(Encode, EmptyFieldsAreLeftOut) {
  TypeIds ids;
  Record token = SampleToken();
  // With field 1 empty the next field is sent with a number difference of 2, as the value bytes
  // show after the access token.
  token.values[1] = std::string();  // no token type: the refresh token follows with difference 2
  std::string file = Encode(kToken, token, ids);
  std::string value = file.substr(Bytes(kTokenDescription).size() + Bytes(kTimeDescription).size() + 3);
  EXPECT_EQ(Hex(value.substr(0, 12)), "01 07 61 63 63 2E 65 73 73 02 08 72");

  // With every field empty the value holds only its type id and the end of the record.
  Record empty = Record::Empty(kToken);
  std::string bare = Encode(kToken, empty, ids);
  EXPECT_EQ(Hex(bare.substr(bare.size() - 4)), "03 FF 80 00");
}

// A negative ExpiresIn and a time with nanoseconds and a non-zero offset cover fields the sample
// leaves at zero.
TEST(Decode, RoundTrips) {
  TypeIds ids;
  Record token = SampleToken();
  token.values[4] = std::int64_t{-42};
  token.values[3] = June1Noon(123456789, 330);
  Decoded back = Decode(Encode(kToken, token, ids), kToken);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.record.values, token.values);

  Decoded user = Decode(Encode(kUserInfo, SampleUser(), ids), kUserInfo);
  ASSERT_TRUE(user.ok()) << user.error;
  EXPECT_EQ(user.record.values, SampleUser().values);

  Decoded empty = Decode(Encode(kToken, Record::Empty(kToken), ids), kToken);
  ASSERT_TRUE(empty.ok()) << empty.error;
  EXPECT_EQ(empty.record.values, Record::Empty(kToken).values);
}

// With 0, 1 or 5 other types registered first, user-info's ids shift each time; Decode must take
// the ids from the file's own descriptions rather than expect fixed ones.
TEST(Decode, AcceptsAnyIdsTheFileDescribes) {
  for (int written : {0, 1, 5}) {
    TypeIds ids;
    for (int i = 0; i < written; ++i) ids.IdOf("other " + std::to_string(i));
    Decoded user = Decode(Encode(kUserInfo, SampleUser(), ids), kUserInfo);
    ASSERT_TRUE(user.ok()) << written << ": " << user.error;
    EXPECT_EQ(user.record.values, SampleUser().values);
  }
}

// Fields are matched by name, so Name comes from the file's last field and Email from its first;
// Extra, Count and When are skipped, and the missing MemberOf stays an empty list.
TEST(Decode, MatchesFieldsByNameAndSkipsOthers) {
  // The file's type has the fields in another order, one the reader lacks, and lacks MemberOf.
  const RecordType other{"UserInfo",
                         {{"Email", Kind::kText},
                          {"Extra", Kind::kTextList},
                          {"Count", Kind::kInt},
                          {"When", Kind::kTime},
                          {"Name", Kind::kText}}};
  TypeIds ids;
  std::string file = Encode(other,
                            Record{{std::string("e@x"), std::vector<std::string>{"a", "b"}, std::int64_t{7},
                                    June1Noon(), std::string("Ann")}},
                            ids);
  Decoded back = Decode(file, kUserInfo);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(std::get<std::string>(back.record.values[0]), "Ann");
  EXPECT_EQ(std::get<std::string>(back.record.values[1]), "e@x");
  EXPECT_TRUE(std::get<std::vector<std::string>>(back.record.values[2]).empty());
}

// Decode stops after the first value, so any tail, even a second complete file, is ignored.
TEST(Decode, ReadsNothingAfterTheValue) {
  TypeIds ids;
  std::string file = Encode(kToken, SampleToken(), ids);
  for (const std::string& tail : {std::string("\xFF"), std::string("\x05\x01\x02"), file}) {
    Decoded back = Decode(file + tail, kToken);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.record.values, SampleToken().values);
  }
}

// Every proper prefix, from zero bytes up to one short of the file, must fail, and the whole file
// must still succeed.
TEST(Decode, EveryTruncationIsUndecodable) {
  TypeIds ids;
  for (const auto& [type, file] : {std::pair{&kToken, Encode(kToken, SampleToken(), ids)},
                                   std::pair{&kUserInfo, Encode(kUserInfo, SampleUser(), ids)}}) {
    for (std::size_t n = 0; n < file.size(); ++n) {
      EXPECT_FALSE(Decode(file.substr(0, n), *type).ok()) << type->name << " cut at " << n;
    }
    EXPECT_TRUE(Decode(file, *type).ok());
  }
}

// A credentials stream built from its parts, so that single parts can be damaged.
std::string Message(const std::string& bodyHex) {
  std::string body = Bytes(bodyHex);
  std::string out;
  wire::PutUint(out, body.size());
  return out + body;
}

TEST(Decode, DamagedStreamsAreUndecodable) {
  const std::string tokenDesc = Bytes(kTokenDescription), timeDesc = Bytes(kTimeDescription);
  const std::string value = Message("FF 80 01 01 41 00");  // AccessToken "A"
  const std::string good = tokenDesc + timeDesc + value;
  ASSERT_TRUE(Decode(good, kToken).ok());

  // The token description with Expiry's id replaced (bytes FF 82 at the Expiry field).
  std::string expiryAsText = tokenDesc;
  std::size_t at = expiryAsText.find(Bytes("06 45 78 70 69 72 79 01 FF 82"));
  ASSERT_NE(at, std::string::npos);
  // The two-byte id at offset 8 of the match becomes the one-byte text id, making the description
  // one byte shorter.
  expiryAsText.replace(at + 8, 2, Bytes("0C"));
  // So the leading length byte is recomputed; a single byte is enough because the description
  // stays under 128 bytes.
  expiryAsText[0] = static_cast<char>(expiryAsText.size() - 1);

  std::string undescribedExpiry = tokenDesc;  // Expiry says 66, which nothing describes
  // The replacement is the same length as the original id, so the length byte needs no change.
  undescribedExpiry.replace(at + 8, 2, Bytes("FF 84"));

  struct Case {
    const char* name;
    std::string stream;
  } cases[] = {
      {"empty", ""},
      {"descriptions only", tokenDesc + timeDesc},
      {"value with an undescribed id", tokenDesc + timeDesc + Message("FF 84 01 01 41 00")},
      {"value of the time type", tokenDesc + timeDesc + Message("FF 82 01 01 41 00")},
      {"time in another binary form",
       tokenDesc + Message("FF 81 06 01 01 04 54 69 6D 65 01 FF 82 00 00 00") + value},
      {"time described as a text list",
       tokenDesc + Message("FF 81 02 01 01 04 54 69 6D 65 01 FF 82 00 01 0C 00 00") + value},
      {"Expiry described as text", expiryAsText + timeDesc + value},
      {"Expiry with an undescribed id", undescribedExpiry + timeDesc + value},
      {"type described twice", tokenDesc + tokenDesc + timeDesc + value},
      {"type with a built-in id", Message("7D 05 01 01 01 41 01 7D 00 00 00") + tokenDesc + timeDesc + value},
      {"zero-length message", std::string(1, '\0') + good},
      {"value longer than its message", tokenDesc + timeDesc + Message("FF 80 01 05 41 00")},
      {"value with bytes after the record", tokenDesc + timeDesc + Message("FF 80 01 01 41 00 00")},
      {"field number out of range", tokenDesc + timeDesc + Message("FF 80 06 01 41 00")},
      {"huge message count", Bytes("F8 7F FF FF FF FF FF FF FF") + good},
      {"type id at the smallest integer", Message("F8 FF FF FF FF FF FF FF FF") + good},
      {"description with two members",
       Message("FF 83 02 01 01 01 41 01 FF 84 00 01 0C 00 01 01 01 01 41 00 00 00")},
  };
  // Every stream in the table must be refused, though several begin with valid descriptions or end
  // with the good value.
  for (const Case& c : cases) EXPECT_FALSE(Decode(c.stream, kToken).ok()) << c.name;

  // A text where a list is expected, and a list of integers.
  std::string userDesc66 = Bytes(kUserInfoDescription66);
  std::string textList = Bytes(kListDescription66);
  std::string userValue = Message("FF 84 01 01 41 00");
  ASSERT_TRUE(Decode(userDesc66 + textList + userValue, kUserInfo).ok());
  std::string memberOfAsText = userDesc66;
  std::size_t m = memberOfAsText.find(Bytes("08 4D 65 6D 62 65 72 4F 66 01 FF 86"));
  ASSERT_NE(m, std::string::npos);
  // MemberOf's list id at offset 10 becomes the text id, and the length byte is recomputed as
  // above.
  memberOfAsText.replace(m + 10, 2, Bytes("0C"));
  memberOfAsText[0] = static_cast<char>(memberOfAsText.size() - 1);
  EXPECT_FALSE(Decode(memberOfAsText + textList + userValue, kUserInfo).ok());
  std::string intList = Message("FF 85 02 01 01 05 5B 5D 69 6E 74 01 FF 86 00 01 04 00 00");
  // A list whose elements are integers instead of text is refused for MemberOf.
  EXPECT_FALSE(Decode(userDesc66 + intList + userValue, kUserInfo).ok());
  // A list value whose count exceeds what is left.
  EXPECT_FALSE(
      Decode(userDesc66 + textList + Message("FF 84 03 F8 7F FF FF FF FF FF FF FF 00"), kUserInfo).ok());
}

// Skipping a field the reader lacks means walking its value, so a self-nesting list type could
// drive that walk arbitrarily deep.
TEST(Decode, DeeplyNestedSkippedValuesAreRefused) {
  // A file type whose one field is a list of lists of ... nested far deeper than any real file.
  std::string stream = Message("FF 80 03 01 01 01 52 01 FF 80 00 01 01 01 01 4E 01 FF 82 00 00 00");
  stream += Message("FF 81 02 01 01 01 4C 01 FF 82 00 01 FF 82 00 00");  // id 65: list of itself
  // After the type id, each of the 100 added bytes opens one more level of the nested list before
  // the closing bytes.
  std::string body = Bytes("FF 80 01");
  for (int i = 0; i < 100; ++i) body += Bytes("01");
  body += Bytes("00 00");
  std::string value;
  wire::PutUint(value, body.size());
  Decoded d = Decode(stream + value + body, kToken);
  EXPECT_FALSE(d.ok());
}

}  // namespace
