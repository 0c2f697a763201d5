// The option checks that instance creation and cloning share: network values, licence words and
// the stop at the first bad network.

#include "quorva/cmd/instances/options.h"

#include <gtest/gtest.h>

#include "platform/cli/flagset.h"
#include "quorva/networks/networks.h"

namespace quorva::cmd::instances {
namespace {

using platform::cli::Command;

// A command with the shared flags, given the words as the framework would parse them.
struct Parsed {
  // Members are built in declaration order, so cmd exists before the three helpers add their flags
  // to it, and the constructor parses the words only once all three flags are in place.
  Command cmd{"create"};
  platform::cli::Flag& network = flagNetwork(cmd);
  platform::cli::Flag& license = flagLicenses(cmd);
  platform::cli::Flag& dwsUsers = flagDwsUsers(cmd);
  explicit Parsed(const std::vector<std::string>& words) {
    EXPECT_TRUE(platform::cli::ParseFlags(cmd.AllFlags(), words));
  }
};

// A network service whose Valid refuses the names it is given, counting the calls.
class ValidOnlyNetworks final : public networks::Networks {
 public:
  // bad holds the networks that Valid rejects. asked records, in call order, each network Valid
  // was given, which shows where validation stopped.
  std::vector<std::string> bad, asked;

  // The cloud ID argument is ignored. A name found in bad returns the error "no <name>", which the
  // tests then look for in the problem text.
  std::expected<void, Error> Valid(std::string_view, std::string_view network) override {
    asked.emplace_back(network);
    for (const auto& b : bad)
      if (b == network) return std::unexpected(Errorf("no %s", b));
    return {};
  }
  // This and the remaining overrides only complete the interface. Each returns an error, except
  // GetNetworks, which returns an empty result, so none of them supplies data.
  std::expected<models::Network, Error> Create(std::string_view, const models::NetworkCreate&) override {
    return Unused();
  }
  std::expected<void, Error> Delete(std::string_view, std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<models::Network, Error> Describe(std::string_view, std::string_view) override {
    return Unused();
  }
  networks::NetworksRead GetNetworks(std::string_view,
                                     const std::vector<models::NetworkReference>&) override {
    return {};
  }
  std::expected<std::vector<models::NetworkReference>, Error> List(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<models::NetworkPort, Error> PortCreate(std::string_view, std::string_view,
                                                       const models::NetworkPortCreate&) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<void, Error> PortDelete(std::string_view, std::string_view, std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<models::NetworkPort, Error> PortDescribe(std::string_view, std::string_view,
                                                         std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<std::vector<models::NetworkPort>, Error> PortList(std::string_view,
                                                                  std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<models::NetworkPort, Error> PortUpdate(std::string_view, std::string_view, std::string_view,
                                                       const models::NetworkPortUpdate&) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<models::Network, Error> Update(std::string_view, std::string_view,
                                               const models::NetworkUpdate&) override {
    return Unused();
  }

 private:
  static std::expected<models::Network, Error> Unused() { return std::unexpected(Error("unused")); }
};

TEST(BuildNetworks, AddressIsBetweenTheFirstAndASecondColon) {
  struct Case {
    std::string value, id;
    std::string body;  // the element as written in the request
  };
  const std::vector<Case> cases = {
      {"net1", "net1", R"({"networkID":"net1"})"},
      {"net1:10.0.0.5", "net1", R"({"ipAddress":"10.0.0.5","networkID":"net1"})"},
      {"net1:", "net1", R"({"networkID":"net1"})"},
      {"a:b:c", "a", R"({"ipAddress":"b","networkID":"a"})"},
      {":10.0.0.5", "", R"({"ipAddress":"10.0.0.5","networkID":""})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(networkOf(c.value), c.id) << c.value;
    auto nets = buildNetworks({c.value});
    ASSERT_EQ(nets.size(), 1u);
    // value_or("?") turns a failed marshal into "?", which matches no expected body. Keys are
    // written with ipAddress before networkID.
    EXPECT_EQ(nets[0].MarshalBinary().value_or("?"), c.body) << c.value;
  }
}

TEST(ValidateNetworks, StopsAtTheFirstBadNetwork) {
  auto fake = std::make_shared<ValidOnlyNetworks>();
  fake->bad = {"b1", "b2"};
  // networks::Service is shared, so it is replaced by the fake for this test and the saved service
  // is put back at the end.
  auto saved = networks::Service;
  networks::Service = fake;
  // "-n" and "--network" add to the same flag. b2 is never passed to Valid because validation
  // stops at b1.
  Parsed p({"-n", "good:1.2.3.4", "-n", "b1:9.9.9.9", "--network", "b2"});
  // On the first bad value, the returned list is empty and the problem text names the flag, the
  // whole value as given, and the service's error.
  auto [nets, problem] = validateNetworks(p.network, "ci");
  EXPECT_TRUE(nets.empty());
  EXPECT_EQ(fake->asked, (std::vector<std::string>{"good", "b1"}));
  EXPECT_NE(problem.text.find("\"--network\""), std::string::npos) << problem.text;
  EXPECT_NE(problem.text.find("b1:9.9.9.9"), std::string::npos) << problem.text;
  EXPECT_NE(problem.text.find("no b1"), std::string::npos) << problem.text;

  fake->bad.clear();
  fake->asked.clear();
  // One value can hold several networks separated by a comma. Both are validated and built, in the
  // order given.
  Parsed ok({"-n", "good:1.2.3.4,other"});
  auto [built, none] = validateNetworks(ok.network, "ci");
  EXPECT_EQ(none, "");
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(built[1].NetworkID.value_or(""), "other");
  networks::Service = saved;
}

// Licence words match without regard to case ("tarsikva", "TARSIdws"). An unknown word such as
// "Windows" adds nothing, yet every word comes back exactly as given. The count from "-d" goes
// into the same licence object.
TEST(ValidateLicenses, WordsMatchWithoutCaseAndUnknownOnesAreIgnored) {
  Parsed p({"-l", "tarsikva", "-l", "Windows", "--license", "TARSIdws", "-d", "7"});
  auto [licenses, given] = validateLicenses(p.license, p.dwsUsers);
  EXPECT_EQ(given, (std::vector<std::string>{"tarsikva", "Windows", "TARSIdws"}));
  EXPECT_EQ(licenses.MarshalBinary().value_or("?"), R"({"tarsiKVA":true,"tarsiDWS":true,"tarsiDWSUsers":7})");

  Parsed unknown({"-l", "other"});
  auto [none, words] = validateLicenses(unknown.license, unknown.dwsUsers);
  // A value with only unknown words leaves the licences at zero, but the word is still reported
  // back.
  EXPECT_TRUE(none.IsZero());
  EXPECT_EQ(words.size(), 1u);
}

// dwsUsers becomes required only when the DWS word appears. Here it is found inside a
// comma-separated value and in mixed case.
TEST(MaybeRequireDWSUsers, OnlyTheDWSWordMakesUsersRequired) {
  Parsed dws({"-l", "TarsiKVA,tarsiDWS"});
  maybeRequireDWSUsers(dws.license, dws.dwsUsers);
  EXPECT_TRUE(dws.cmd.Flags().Lookup("dwsUsers")->IsRequired());
  Parsed other({"-l", "TarsiKVA"});
  maybeRequireDWSUsers(other.license, other.dwsUsers);
  EXPECT_FALSE(other.cmd.Flags().Lookup("dwsUsers")->IsRequired());
}

}  // namespace
}  // namespace quorva::cmd::instances
