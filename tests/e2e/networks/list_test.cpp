// `compute networks list` through the binary: the short and long tables, and --filter on
// references and on full networks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/networks/networks_fixture.h"

namespace networks_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

// Checks `compute networks list` against three networks, n-1, n-2 and n-3 with VLAN IDs 10, 200
// and 300, in the short reference table, in the long form built from a full read of each network,
// and with --filter. SetUp registers the networks once; List clears the recorded requests,
// registers them again and runs the command in CSV, so the first field of each row is the network
// ID. A filter on reference fields is evaluated before any full read. With -l, a filter that uses
// only reference fields limits which networks are read, while one using a full-network field such
// as Cidr reads them all.
class NetworksList : public Networks {
 protected:
  void SetUp() override {
    Networks::SetUp();
    Known({FullNetwork("n-1", "a", 10, "10.1.0.0/24"), FullNetwork("n-2", "b", 200, "10.2.0.0/24"),
           FullNetwork("n-3", "c", 300, "10.3.0.0/24")});
  }

  RunResult List(std::vector<std::string> flags) {
    fake.Clear();
    Known({FullNetwork("n-1", "a", 10, "10.1.0.0/24"), FullNetwork("n-2", "b", 200, "10.2.0.0/24"),
           FullNetwork("n-3", "c", 300, "10.3.0.0/24")});
    std::vector<std::string> args = {"compute", "networks", "list", "--format", "csv"};
    args.insert(args.end(), flags.begin(), flags.end());
    return sb.Run(args);
  }
};

TEST_F(NetworksList, ShortAndLongTables) {
  RunResult r = sb.Run({"compute", "networks", "list"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Each column is as wide as its longest cell plus two spaces, e.g. NetworkID is 9 characters, so
  // every ID cell is padded to 11, and each row keeps its trailing padding.
  EXPECT_EQ(r.out,
            "NetworkID  Name  VLANID  \nn-1        a     10      \nn-2        b     200     \nn-3        c   "
            "  300     \n");
  // The short table needs only the list call and no full reads.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kNets}));

  RunResult l = sb.Run({"compute", "networks", "list", "--long", "--format", "csv"});
  EXPECT_EQ(l.status, 0) << l.err;
  // The nested metrics appear as one header column with their keys inside braces.
  EXPECT_THAT(l.out,
              ::testing::StartsWith("network_id,name,cloud_id,vlan_id,cidr,ip_address_ranges,gateway,"
                                    "dns_servers,ip_address_metrics{total used available utilization}\n"
                                    "n-1,a,ci-1,10,10.1.0.0/24,"));
  RunResult t = sb.Run({"compute", "networks", "list", "-l"});
  EXPECT_THAT(t.out, ::testing::StartsWith("NetworkID  Name  VLANID  CIDR         IPAddressRanges"));
  EXPECT_THAT(t.out, HasSubstr("Gateway   DNSServers"));

  RunResult arg = sb.Run({"compute", "networks", "list", "extra"});
  // An extra argument is refused with status 1.
  EXPECT_EQ(arg.status, 1);
}

TEST_F(NetworksList, FiltersReferencesBeforeReadingThemInFull) {
  struct Case {
    std::vector<std::string> flags;
    std::string names;                 // the network IDs shown, one a line
    std::vector<std::string> fetched;  // the full reads
  };
  // Reference filters support arithmetic, concatenation and %: for n-3, 300*2-1=599>300,
  // "c"+"x"=="cx" and 300%100==0, so n-3 alone passes. In the -l case, NetworkID != "n-3" prunes
  // at the reference stage, leaving one read, n-2.
  std::vector<Case> cases = {
      {{"--filter", "VlanID > 100"}, "n-2\nn-3\n", {}},
      {{"-f", "Name = \"b\""}, "n-2\n", {}},
      {{"-f", "true"}, "n-1\nn-2\nn-3\n", {}},
      {{"-f", "false"}, "", {}},
      {{"-f", "VlanID * 2 - 1 > 300 && Name + \"x\" == \"cx\" && VlanID % 100 == 0"}, "n-3\n", {}},
      {{"-l", "-f", "VlanID > 100 && NetworkID != \"n-3\""}, "n-2\n", {"n-2"}},
      {{"-l", "-f", "Cidr =~ '^10\\.[13]'"}, "n-1\nn-3\n", {"n-1", "n-2", "n-3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags.back());
    RunResult r = List(c.flags);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::string ids;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) ids += line.substr(0, line.find(',')) + "\n";
    EXPECT_EQ(ids, c.names);
    // The list call comes first, followed by one GET per network read in full.
    std::vector<std::string> want = {"GET " + kNets};
    for (const auto& id : c.fetched) want.push_back("GET " + kNets + "/" + id);
    std::vector<std::string> targets = Targets();
    if (!targets.empty()) std::sort(targets.begin() + 1, targets.end());  // the reads run side by side
    EXPECT_EQ(targets, want);
  }
}

TEST_F(NetworksList, RefusedFiltersEndBeforeAnyRequest) {
  struct Case {
    std::vector<std::string> flags;
    std::string err;
  };
  // Cidr exists only on full networks, so it is refused without -l; Href exists only on
  // references, so it is refused with -l. Each error lists the fields usable at that stage.
  std::vector<Case> cases = {
      {{"-f", "Cidr == \"x\""},
       "[error] Error in \"Cidr == \"x\"\" filter: \"Cidr\" field cannot be used in search filter on Network "
       "refs.\n"
       "[error] Fields usable in search filter on Network refs are: "
       "DhcpManaged,Jumbo,Name,NetworkID,Type,VlanID\n"},
      {{"-l", "-f", "Href == \"x\""},
       "[error] Error in \"Href == \"x\"\" filter: \"Href\" field cannot be used in search filter on Network "
       "objects.\n[error] Fields usable in search filter on Network objects are: "
       "Cidr,CloudConnections,DhcpManaged,"
       "DNSServers,Gateway,IPAddressMetrics,IPAddressRanges,Jumbo,Name,NetworkID,PublicIPAddressRanges,Type,"
       "VlanID\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags.back());
    RunResult r = List(c.flags);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(fake.Requests().empty());
  }
  // A filter that does not parse is reported with the parser's text after the header line, again
  // before any request.
  RunResult unparsed = List({"-f", "(("});
  EXPECT_EQ(unparsed.status, 1);
  EXPECT_EQ(unparsed.out, "");
  EXPECT_THAT(unparsed.err, ::testing::StartsWith("[error] Error in \"((\" filter:\n "));
  EXPECT_TRUE(fake.Requests().empty());
}

// Numbers, a string field such as Gateway, and even VlanID / 0 > 1 all get the same not-boolean
// message, with status 1 and nothing printed.
TEST_F(NetworksList, AFilterThatIsNoBooleanEndsTheListing) {
  for (auto flags :
       {std::vector<std::string>{"-f", "VlanID"}, std::vector<std::string>{"-f", "-VlanID"},
        std::vector<std::string>{"-f", "VlanID + 1"}, std::vector<std::string>{"-f", "VlanID / 0 > 1"},
        std::vector<std::string>{"-l", "-f", "Gateway"}}) {
    SCOPED_TRACE(flags.back());
    RunResult r = List(flags);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "[error] Error: filter \"" + flags.back() + "\" is not a boolean expression\n");
  }
}

TEST_F(NetworksList, OverAnEmptyListNothingIsEvaluated) {
  fake.Clear();
  // With no networks the filter VlanID + 1 is never evaluated, so its not being boolean causes no
  // failure and JSON shows an empty array.
  Known({});
  RunResult r = sb.Run({"compute", "networks", "list", "-F", "json", "-f", "VlanID + 1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "[]\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(NetworksList, LongFormWithAFailedReadShowsWhatItReadThenTheErrors) {
  fake.Clear();
  Known({FullNetwork("n-1", "a", 10), FullNetwork("n-2", "b", 200), FullNetwork("n-3", "c", 300)});
  // Registered after Known, this 500 answer is the one n-2 gets.
  fake.On("GET", kNets + "/n-2", {500, R"({"description":"backend down"})"});
  RunResult r = sb.Run({"compute", "networks", "list", "-l", "-F", "csv", "-f", "VlanID != 300"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, HasSubstr("\nn-1,a,ci-1,10,"));
  // n-1 is still printed and n-3 is read but dropped by the filter; the run ends with status 1.
  EXPECT_THAT(r.out, ::testing::Not(HasSubstr("n-3")));  // the networks read are filtered too
  // The header error carries the service description, and the raw client error follows on its own
  // line.
  EXPECT_EQ(r.err,
            "[error] Error while doing 'list' on Networks:\n backend down\n"
            "[error] [GET /quorva/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}][500] "
            "quorvaNetworksGetInternalServerError {\"description\":\"backend down\"}\n");
}

TEST_F(NetworksList, AListingFailure) {
  fake.On("GET", kNets, {500, R"({"message":"try later"})"});
  RunResult r = sb.Run({"compute", "networks", "list"});
  EXPECT_EQ(r.status, 1);
  // A failed list call names the configured cloud instance ci-1 and shows the message field of the
  // answer.
  EXPECT_EQ(r.err,
            "[error] Error while doing 'list' on Networks:\n Unable to get Networks from \"ci-1\" Cloud:\n "
            "try later\n");
}

}  // namespace
}  // namespace networks_e2e
