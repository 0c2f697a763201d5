// Answers cut off inside their header block, through the binary: a transport failure with status
// 1, never an empty answer taken for a whole one.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "raw_server.h"
#include "signed_in.h"

namespace {

using quorva::testing::RawServer;
using quorva::testing::RunResult;

class CutAnswer : public quorva::testing::SignedIn {
 protected:
  // Points config.json at the raw server, with account t-1 and cloud instance ci-1.
  void UseServer(const RawServer& server) {
    sb.WriteFile("quorva/config.json", nlohmann::json({{"debug", {{"servicehost", server.HostPort()}}},
                                                       {"core", {{"tenantid", "t-1"}, {"cloudid", "ci-1"}}}})
                                           .dump());
  }
};

TEST_F(CutAnswer, InsideTheHeaderBlockIsATransportFailure) {
  RawServer server("");
  UseServer(server);
  for (const char* answer : {"HTTP/1.1 200 OK\r\n", "HTTP/1.1 200 OK\r\nContent-Ty",
                             "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n",
                             "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"}) {
    server.SetAnswer(answer);
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"compute", "instances", "describe", "vm-1"},
          std::vector<std::string>{"compute", "instances", "list"}}) {
      SCOPED_TRACE(std::string(answer) + " " + words[2]);
      RunResult r = sb.Run(words);
      EXPECT_EQ(r.status, 1) << r.err;
      EXPECT_EQ(r.out, "");
      EXPECT_NE(r.err.find("the connection closed before the answer's headers ended"), std::string::npos)
          << r.err;
    }
  }
}

TEST_F(CutAnswer, AWholeHeaderBlockStillCounts) {
  // The same server with the block ended: the answer reads as usual.
  const std::string body = R"({"vvmInstances":[{"vvmInstanceID":"vm-1","serverName":"a","href":"/i"}]})";
  RawServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n\r\n" + body);
  UseServer(server);
  RunResult r = sb.Run({"-F", "json", "compute", "instances", "list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"vm-1\""), std::string::npos) << r.out;
  EXPECT_EQ(server.Connections(), 1u);
}

}  // namespace

namespace {

// A header block that libcurl refuses is a transport failure with libcurl's own reason, not one of
// an answer cut off.
TEST_F(CutAnswer, AHeaderBlockThatIsRefusedGivesTheTransportsReason) {
  RawServer server("");
  UseServer(server);
  const std::string body = R"({"vvmInstanceID":"vm-1"})";
  const std::string tail = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {std::string("HTTP/1.1 200 OK\r\nX-Nul: a\0b\r\n", 28) + tail, "Nul byte in header"},
      {"HTTP/1.1 200 OK\r\nno colon here\r\n" + tail, "Header without colon"},
      {"HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n" + body, "Invalid Content-Length"},
  };
  for (const auto& [answer, reason] : cases) {
    server.SetAnswer(answer);
    SCOPED_TRACE(reason);
    RunResult r = sb.Run({"compute", "instances", "describe", "vm-1"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("/vvm-instances/vm-1\": " + reason), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("the connection closed before the answer's headers ended"), std::string::npos)
        << r.err;
  }
}

// A header block that libcurl refuses for its size (one header past its limit of a line, or all of
// them past its limit of a block) is told as such: not as a closed connection, nor as a machine out
// of memory.
TEST_F(CutAnswer, HeadersTooLargeAreToldAsSuch) {
  RawServer server("");
  UseServer(server);
  const std::string body = R"({"vvmInstanceID":"vm-1"})";
  const std::string tail = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  std::string four;
  for (int i = 1; i <= 4; ++i) four += "X-Big-" + std::to_string(i) + ": " + std::string(90000, 'a') + "\r\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"HTTP/1.1 200 OK\r\n" + four + tail,
       "the answer's headers were too large (Too large response headers: "},
      {"HTTP/1.1 200 OK\r\nX-Big: " + std::string(150 * 1024, 'a') + "\r\n" + tail,
       "the answer's headers were too large\n"},
  };
  for (const auto& [answer, reason] : cases) {
    server.SetAnswer(answer);
    SCOPED_TRACE(reason);
    RunResult r = sb.Run({"compute", "instances", "describe", "vm-1"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("/vvm-instances/vm-1\": " + reason), std::string::npos) << r.err;
    for (const char* wrong : {"the connection closed", "Out of memory"})
      EXPECT_EQ(r.err.find(wrong), std::string::npos) << r.err;
  }
}

}  // namespace
