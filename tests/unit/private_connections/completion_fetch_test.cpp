// Completion of private-connection names: what the provider's fetch offers.

#include <gtest/gtest.h>

#include "quorva/util/completion/private_connections.h"

namespace quorva::util::completion {
namespace {

namespace svc = quorva::private_connections;

// A service that answers List with what the test says.
class ListingService final : public svc::PrivateConnections {
 public:
  // Checks that the fetch from PrivateConnectionsFetch offers a connection's Name as each
  // candidate. An empty list gives no candidates. Names come in the service's order, with empty
  // names and names with spaces kept as they are. A failed List gives nullopt, not an empty list.
  // answer is what List returns, and the test changes it between fetch calls.
  std::expected<std::vector<svc::PrivateConnection>, Error> answer;

  // Describe and Update are not used by the fetch here; {} makes a default-constructed connection
  // their value.
  std::expected<svc::PrivateConnection, Error> Describe(const std::string&) override { return {}; }
  std::expected<std::vector<svc::PrivateConnection>, Error> List() override { return answer; }
  std::expected<svc::PrivateConnection, Error> Update(const std::string&,
                                                      const models::PrivateConnectionUpdate&) override {
    return {};
  }
};

TEST(PrivateConnectionNames, EveryNameInTheServicesOrderAndNothingOnFailure) {
  ListingService service;
  // The fetch is built before any answer is set, and each later call sees the answer as changed
  // since then, so it reads the service when called rather than when built.
  Fetch fetch = PrivateConnectionsFetch(service);
  service.answer = std::vector<svc::PrivateConnection>{};
  EXPECT_EQ(fetch(), std::vector<Candidate>{});
  // IDs get an "id-" prefix so they differ from the names; the expected candidates hold only the
  // names.
  for (const char* name : {"b", "", "a c"}) {
    svc::PrivateConnection c;
    c.ID = std::string("id-") + name;
    c.Name = name;
    service.answer->push_back(std::move(c));
  }
  EXPECT_EQ(fetch(), (std::vector<Candidate>{{"b"}, {""}, {"a c"}}));
  service.answer = std::unexpected(Error("down"));
  EXPECT_EQ(fetch(), std::nullopt);
}

}  // namespace
}  // namespace quorva::util::completion
