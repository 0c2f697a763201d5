/*
 * Tests ValidateResourceName and ValidateCIDR by comparing each result, turned into "ok" or its
 * error text, with the expected string. Error texts echo the input with control characters
 * escaped, so each text stays one line.
 */
#include "quorva/util/validations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva::util {
namespace {

std::string Outcome(const std::expected<void, Error>& r) {
  return r ? "ok" : r.error().Text();
}

// Names must be 2 to 12 ASCII letters, digits or underscores. A blank name and one starting and
// ending with "_" get their own texts; "__" fails on its underscores, not its length. A single
// leading underscore passes. The bytes of "é" fail as characters.
TEST(ValidateResourceName, LengthsCharactersAndUnderscores) {
  auto tooLong = [](const std::string& n) {
    return "name \"" + n + "\" must be between 2 and 12 alphanumeric or \"_\" (underscore) characters";
  };
  struct Case {
    std::string name;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"", "name may not be blank"},
      {"a", tooLong("a")},
      {"ab", "ok"},
      {"abcdefghijkl", "ok"},
      {"abcdefghijklm", tooLong("abcdefghijklm")},
      {"_pool_", "name may not begin and end with underscore"},
      {"__", "name may not begin and end with underscore"},
      {"_pool", "ok"},
      {"my_pool1", "ok"},
      {"my-pool", tooLong("my-pool")},
      {"caf\xc3\xa9", tooLong("caf\xc3\xa9")},
      // The name is one line of the text: its line break escaped.
      {"ab\n", tooLong("ab\\n")},
      {"a b", tooLong("a b")},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(ValidateResourceName(c.name)), c.want) << c.name;
}

TEST(ValidateCIDR, AddressSlashAndPrefixThatFits) {
  const std::vector<std::string> good = {"192.168.1.0/24", "10.1.2.3/24", "0.0.0.0/0",
                                         "10.0.0.0/32",    "10.0.0.0/08", "2001:db8::/32",
                                         "::/0",           "::1/128",     "::ffff:1.2.3.4/96"};
  for (const auto& t : good) EXPECT_EQ(Outcome(ValidateCIDR(t)), "ok") << t;

  const std::vector<std::string> bad = {"192.168.1.0",
                                        "192.168.1.0/33",
                                        "192.168.1.0/",
                                        "2001:db8::/129",
                                        "garbage",
                                        "garbage/24",
                                        "/24",
                                        "10.0.0/24",
                                        "010.0.0.0/8",
                                        "10.0.0.0/-1",
                                        "10.0.0.0/+8",
                                        "10.0.0.0/8/8",
                                        " 10.0.0.0/8",
                                        "10.0.0.0/8 ",
                                        "fe80::1%eth0/64",
                                        "10.0.0.0/99999999999999999999"};
  for (const auto& t : bad) EXPECT_EQ(Outcome(ValidateCIDR(t)), "invalid CIDR notation: " + t) << t;
  // A control character in the text is escaped: the text stays one line.
  EXPECT_EQ(Outcome(ValidateCIDR(std::string("10.0.0.0\0/8", 11))), "invalid CIDR notation: 10.0.0.0\\x00/8");
  EXPECT_EQ(Outcome(ValidateCIDR("10.0.0.0/8\n")), "invalid CIDR notation: 10.0.0.0/8\\n");
}

}  // namespace
}  // namespace quorva::util
