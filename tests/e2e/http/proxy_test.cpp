// Proxies through the binary: a service on a loopback address is reached directly whatever proxy
// the environment names.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "credentials_file.h"
#include "fake_service.h"

namespace {

using quorva::testing::FakeService;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;

TEST(Proxy, LoopbackServiceIsNeverReachedThroughAProxy) {
  FakeService service;
  FakeService proxy;
  service.On("GET", "/broker/v1/version",
             {200, R"({"apiSpec":"2.0.60","quorvaDeprecationNotice":"supported","version":"abc123"})"});
  // Each proxy variable is tried with both a numeric loopback address and localhost, each in a
  // fresh sandbox so that no variable carries over to the next run.
  for (const char* variable :
       {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY", "https_proxy", "HTTPS_PROXY"}) {
    for (const std::string& host :
         {"127.0.0.1:" + std::to_string(service.Port()), "localhost:" + std::to_string(service.Port())}) {
      SCOPED_TRACE(std::string(variable) + " " + host);
      Sandbox sb;
      sb.WriteFile("quorva/config.json", nlohmann::json({{"debug", {{"servicehost", host}}}}).dump());
      sb.WriteFile("quorva/credentials",
                   quorva::testing::credfile::Credentials("at-1", "Bearer", "rt-1", std::nullopt));
      sb.env[variable] = "http://" + proxy.HostPort();
      // Clearing the service ties the count of one request to this run; the proxy fake records any
      // request it gets and must stay empty.
      service.Clear();
      RunResult r = sb.Run({"version"});
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_NE(r.out.find("Server Git information version: abc123\n"), std::string::npos) << r.out;
      EXPECT_EQ(service.Requests().size(), 1u);
      EXPECT_TRUE(proxy.Requests().empty());
    }
  }
}

}  // namespace
