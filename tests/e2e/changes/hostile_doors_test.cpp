// A value from outside printed into a line of the program is one line at every door: the logger's
// plain entries, an error's text made from parts, and what is written past the logger (the command
// framework's errors, the log folder that cannot be made, the web sign-in's link). No line starts
// with the value's text, and none of its controls reaches either stream raw.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/changes/changes_fixture.h"
#include "hostile_text.h"

namespace changes_e2e {
namespace {

using quorva::testing::Clean;
using quorva::testing::kHostile;
using quorva::testing::RunResult;

// The hostile text with a tab that must not stay raw either.
const std::string kValue = kHostile + "\tTAB";

struct Door {
  std::string name;
  std::vector<std::string> words;
  std::string config = "";       // a debug.servicehost for config.json, when the row needs one
  bool waitsForBrowser = false;  // the run waits for the browser: it is ended once its link is out
};

TEST_F(Changes, OutsideTextIsOneLineAtEveryDoor) {
  const std::string missing = (sb.root() / ("none-" + kValue)).string();
  sb.WriteFile("a-file", "");
  fake.On("GET", kCloud + "/system-pools", {200, nlohmann::json({{kValue, {{"type", "s922"}}}}).dump()});
  fake.On("POST", "/quorva/v2/cloud-instances/ci-1/volumes/clone", {202, R"({"cloneTaskID":"t-1"})"});
  fake.On("GET", kCloud + "/shared-processor-pools/p1", {200, R"({"sharedProcessorPool":{"id":"p1"}})"});
  AccountClouds("t-1", {{"ci-1", "one"}});
  sb.env["WEBLOGIN_ENABLED"] = "1";

  const std::vector<Door> doors = {
      // The logger's plain entries.
      {"a service's names on an info line", {"compute", "clouds", "syspools"}},
      {"a name as typed on an info line", {"compute", "volumes", "clones", "create", kValue, "-v", "v-1"}},
      // Errors whose text is made from parts.
      {"the format asked for", {"-F", kValue, "config", "list"}},
      {"an address range",
       {"compute", "networks", "create", "n", "--cidr", kValue, "--range", "10.0.0.2-10.0.0.9"}},
      {"a bandwidth", {"private-connections", "update", "pc-1", "-b", kValue}},
      {"a pool's name", {"compute", "spp", "create", kValue, "-g", "s922", "-r", "1"}},
      {"a pool's new name", {"compute", "spp", "update", "p1", "-n", kValue}},
      {"a placement group's name", {"compute", "spp", "pgroup", "create", kValue, "-a", "affinity"}},
      {"a key file's path", {"compute", "sshkeys", "create", "k", "-k", missing}},
      {"a service-account key file's path", {"auth", "login", "-s", missing}},
      {"a user-data file's path",
       {"compute", "instances", "create", "vm", "-i", "img", "-n", "net", "-u", missing}},
      {"a path-data file's path",
       {"compute", "storage-migration", "path-data", "m-1", "--vvm-id", "i-1", "--file", missing}},
      // Written past the logger.
      {"an unknown flag", {"compute", "--" + kValue}},
      {"bad flag syntax", {"compute", "---" + kValue}},
      {"an unknown shorthand flag", {"compute", "-" + kValue}},
      {"an unknown help topic", {"help", kValue}},
      {"a log folder that cannot be made",
       {"-D", (sb.root() / "a-file" / kValue).string(), "config", "list"}},
      {"the web sign-in's link", {"auth", "web-login", "--force-headless"}, kValue, true},
  };
  for (const Door& door : doors) {
    SCOPED_TRACE(door.name);
    if (!door.config.empty()) {
      sb.WriteFile("quorva/config.json", nlohmann::json({{"debug", {{"servicehost", door.config}}}}).dump());
    }
    RunResult r;
    if (door.waitsForBrowser) {
      auto run = sb.Start(door.words);
      EXPECT_TRUE(run->WaitForOut("\n\n", std::chrono::seconds(20))) << run->Out();
      r = run->Wait(std::chrono::milliseconds(0));
    } else {
      r = sb.Run(door.words);
    }
    EXPECT_TRUE(Clean(r.out));
    EXPECT_TRUE(Clean(r.err));
    EXPECT_EQ((r.out + r.err).find("\tTAB"), std::string::npos) << r.out << r.err;
    // The value is there, on the program's line, escaped.
    EXPECT_NE((r.out + r.err).find("\\x1b[2J"), std::string::npos) << r.out << r.err;
    if (!door.config.empty()) WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }
}

}  // namespace
}  // namespace changes_e2e
