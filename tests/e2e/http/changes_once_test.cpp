// A change reaches the service at most once. When a connection that served an earlier request of the
// run closes after the service read a change and before any byte of its answer, the command fails
// as the transport failed: nothing is sent again, because the service may have made the change.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scripted_server.h"
#include "signed_in.h"

namespace {

using quorva::testing::RunResult;
using quorva::testing::ScriptedServer;

const std::string kImages = "/quorva/v1/cloud-instances/ci-1/images";

const std::string kImage = nlohmann::json({{"imageID", "s-1"},
                                           {"name", "st"},
                                           {"size", 5},
                                           {"state", "active"},
                                           {"specifications", {{"imageType", "stock"}}}})
                               .dump();

class ChangesOnce : public quorva::testing::SignedIn {
 protected:
  void UseServer(const ScriptedServer& server) {
    sb.WriteFile("quorva/config.json", nlohmann::json({{"debug", {{"servicehost", server.HostPort()}}},
                                                       {"core", {{"tenantid", "t-1"}, {"cloudid", "ci-1"}}}})
                                           .dump());
  }
};

TEST_F(ChangesOnce, AChangeWhoseConnectionClosesUnansweredIsNotSentAgain) {
  struct Row {
    std::vector<std::string> words;
    std::string change;  // "METHOD target"
  };
  const std::vector<Row> rows = {
      {{"compute", "images", "create", "s-1"}, "POST " + kImages},
      {{"compute", "images", "delete", "-q", "s-1"}, "DELETE " + kImages + "/s-1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.change);
    // Reads are answered on a connection that stays open; the first change closes its connection
    // once read; a second one, were it ever sent, would be answered as made.
    std::size_t changes = 0;
    ScriptedServer server([&](const std::string& method, const std::string&, std::size_t) {
      if (method == "GET") return std::optional(ScriptedServer::JSONAnswer(200, kImage));
      if (changes++ == 0) return std::optional<std::string>();
      return std::optional(ScriptedServer::JSONAnswer(method == "POST" ? 201 : 200, kImage));
    });
    UseServer(server);
    RunResult r = sb.Run(row.words);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    const auto requests = server.Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), row.change), 1)
        << ::testing::PrintToString(requests);
    EXPECT_EQ(changes, 1u);
    EXPECT_NE(r.err.find(row.change.substr(0, row.change.find(' ')) + " \"http://"), std::string::npos)
        << r.err;
  }
}

}  // namespace
