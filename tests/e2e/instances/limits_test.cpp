// At the machine's limits: under a limit on processes (and so on threads) or on address space, a run
// ends with its whole output, or with a message and status 1; never by an abort.

#include <unistd.h>

#include "e2e/instances/known_fixture.h"
#include "ordinary_user.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;

// The address sanitizer sets aside terabytes of address space for its shadow: a binary built with it
// cannot start under an address-space limit at all.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_SANITIZER() GTEST_SKIP() << "an address-space limit leaves the address sanitizer no room"
#else
#define SKIP_UNDER_SANITIZER()
#endif

class Limits : public KnownInstances {
 protected:
  void SetUp() override {
    KnownInstances::SetUp();
    std::vector<nlohmann::json> all;
    for (int i = 1; i <= 24; ++i) {
      const std::string id = "vm-" + std::to_string(i);
      all.push_back(FullInstance(id, "n" + std::to_string(i)));
      Attached(id, {VolumeRef("v-" + std::to_string(i), "tier1", i)});
    }
    Known(all);
  }

  // Runs quorva under prlimit with the limits, as an ordinary user (root is exempt from the process
  // limit). Nothing, with the reason in why, when it cannot.
  std::optional<RunResult> Limited(const std::vector<std::string>& limits,
                                   const std::vector<std::string>& words, std::string& why) {
    auto args = quorva::testing::AsOrdinaryUser(sb, why);
    if (!args) return std::nullopt;
    if (::access("/usr/bin/prlimit", X_OK) != 0) {
      why = "no prlimit on this machine";
      return std::nullopt;
    }
    args->push_back("/usr/bin/prlimit");
    args->insert(args->end(), limits.begin(), limits.end());
    args->push_back(QUORVA_BINARY);
    args->insert(args->end(), words.begin(), words.end());
    const std::string program = args->front();
    args->erase(args->begin());
    return sb.RunProgram(program, *args);
  }
};

TEST_F(Limits, NoRoomForThreadsGivesTheWholeOutput) {
  const std::vector<std::vector<std::string>> commands = {
      {"compute", "instances", "list", "--long", "-F", "json"},
      {"compute", "instances", "list"},
      {"compute", "instances", "describe", "vm-1"},
      {"config", "list"},
  };
  for (const auto& words : commands) {
    const RunResult free = sb.Run(words);
    ASSERT_EQ(free.status, 0) << free.err;
    for (const std::string nproc : {"1", "2", "6"}) {
      SCOPED_TRACE(::testing::PrintToString(words) + " nproc " + nproc);
      std::string why;
      const auto r = Limited({"--nproc=" + nproc}, words, why);
      if (!r) GTEST_SKIP() << why;
      EXPECT_EQ(r->status, 0) << r->err;
      EXPECT_EQ(r->out, free.out);
      EXPECT_EQ(r->err, free.err);
    }
  }
}

TEST_F(Limits, ASmallAddressSpaceGivesTheWholeOutputOrAMessage) {
  SKIP_UNDER_SANITIZER();
  const std::vector<std::string> words = {"compute", "instances", "list", "--long", "-F", "json"};
  const RunResult free = sb.Run(words);
  ASSERT_EQ(free.status, 0) << free.err;
  for (const std::string mb : {"60", "100", "200"}) {
    SCOPED_TRACE(mb + " MB");
    std::string why;
    const auto r = Limited({"--as=" + std::to_string(std::stoul(mb) << 20)}, words, why);
    if (!r) GTEST_SKIP() << why;
    EXPECT_EQ(r->status, 0) << r->err;
    EXPECT_EQ(r->out, free.out);
  }
  // Tighter, from where the system's loader can start the program at all: the whole output, or an
  // error line and status 1 (no abort, no hang).
  for (unsigned mb = 16; mb < 60; mb += 2) {
    SCOPED_TRACE(std::to_string(mb) + " MB");
    std::string why;
    const auto r = Limited({"--as=" + std::to_string(std::size_t{mb} << 20)}, words, why);
    if (r->status == 0) {
      EXPECT_EQ(r->out, free.out);
    } else {
      EXPECT_EQ(r->status, 1);
      EXPECT_TRUE(r->err.starts_with("[error] ")) << r->err;
    }
  }
}

TEST_F(Limits, MemoryThatRunsOutEndsWithAMessage) {
  SKIP_UNDER_SANITIZER();
  // About 54 MB of instance references, more than the run can hold under 400 MB of address space.
  std::string refs = R"({"vvmInstances":[)";
  for (int i = 0; i < 300000; ++i) {
    if (i) refs += ',';
    refs += R"({"vvmInstanceID":"vm-)" + std::to_string(i) +
            R"(","serverName":"instance-with-a-long-name","status":"ACTIVE","sysType":"s922","href":"/i"})";
  }
  refs += "]}";
  fake.On("GET", kVMs, {200, refs});
  std::string why;
  const auto r = Limited({"--as=" + std::to_string(400u << 20)}, {"compute", "instances", "list"}, why);
  if (!r) GTEST_SKIP() << why;
  if (r->status == 0) return;  // the machine's allocator made it fit: the whole listing
  EXPECT_EQ(r->status, 1) << r->err;
  EXPECT_EQ(r->err, "[error] memory ran out while reading or rendering the answer\n");
}

}  // namespace
}  // namespace instances_e2e
