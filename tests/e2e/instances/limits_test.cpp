// At the machine's limits: under a limit on processes (and so on threads) or on address space, a run
// ends with its whole output, or with a message and status 1; never by an abort.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "e2e/instances/known_fixture.h"
#include "ordinary_user.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunLimited;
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

  // About 35 MB of instance references: 300,000 of them, answered on a connection kept alive.
  void Large() {
    std::string refs = R"({"vvmInstances":[)";
    for (int i = 0; i < 300000; ++i) {
      if (i) refs += ',';
      refs += R"({"vvmInstanceID":"vm-)" + std::to_string(i) +
              R"(","serverName":"instance-with-a-long-name","status":"ACTIVE","sysType":"s922","href":"/i"})";
    }
    refs += "]}";
    fake.On("GET", kVMs, {200, refs});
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
      const auto r = RunLimited(sb, {"--nproc=" + nproc}, words, why);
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
    const auto r = RunLimited(sb, {"--as=" + std::to_string(std::stoul(mb) << 20)}, words, why);
    if (!r) GTEST_SKIP() << why;
    EXPECT_EQ(r->status, 0) << r->err;
    EXPECT_EQ(r->out, free.out);
  }
  // Tighter, from where the system's loader can start the program at all: the whole output, or an
  // error line and status 1 (no abort, no hang).
  for (unsigned mb = 16; mb < 60; mb += 2) {
    SCOPED_TRACE(std::to_string(mb) + " MB");
    std::string why;
    const auto r = RunLimited(sb, {"--as=" + std::to_string(std::size_t{mb} << 20)}, words, why);
    if (!r) GTEST_SKIP() << why;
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
  // More than the run can hold under 400 MB of address space.
  Large();
  std::string why;
  const auto r =
      RunLimited(sb, {"--as=" + std::to_string(400u << 20)}, {"compute", "instances", "list"}, why);
  if (!r) GTEST_SKIP() << why;
  if (r->status == 0) return;  // the machine's allocator made it fit: the whole listing
  EXPECT_EQ(r->status, 1) << r->err;
  EXPECT_EQ(r->err, "[error] memory ran out while reading or rendering the answer\n");
}

// Each run of a sweep reads and renders 35 MB, in a few seconds on a quiet machine; on a busy one it
// may take minutes, and it writes nothing until its records are rendered: it is given that long.
constexpr auto kLongRun = std::chrono::minutes(5);

// The sweeps of the large listing: each starts up to four runs of about a gigabyte side by side, so
// ctest runs the tests of this suite one at a time (tests/CMakeLists.txt: suites named "...Sweep").
class AddressSpaceSweep : public Limits {
 protected:
  // The large listing in one format under each address-space limit from `from` to `to` MB, `step`
  // MB apart (leaving out the 20 MB grid when the step is finer): a run either fits or runs out of
  // memory in whatever reading, building of records or writing was under way, and ends with the
  // whole output, or with the memory line and status 1 after part of it, never by an abort.
  void ExpectOutputOrMemoryLine(const std::string& format, unsigned from, unsigned to, unsigned step);
};

void AddressSpaceSweep::ExpectOutputOrMemoryLine(const std::string& format, unsigned from, unsigned to,
                                                 unsigned step) {
  Large();
  const std::vector<std::string> words = {"-F", format, "compute", "instances", "list"};
  const RunResult free = sb.RunProgram(QUORVA_BINARY, words, "", kLongRun);
  ASSERT_EQ(free.status, 0) << free.err;
  struct Run {
    unsigned mb = 0;
    std::vector<std::string> command{};
    int status = -1;
    std::string err{};
    bool outWhole = false, outPart = false;
  };
  std::vector<Run> runs;
  for (unsigned mb = from; mb <= to; mb += step) {
    if (step < 20 && mb % 20 == 0) continue;
    std::string why;
    auto command =
        quorva::testing::LimitedCommand(sb, {"--as=" + std::to_string(std::size_t{mb} << 20)}, words, why);
    if (!command) GTEST_SKIP() << why;
    runs.push_back({mb, std::move(*command)});
  }

  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i; (i = next++) < runs.size();) {
      Run& run = runs[i];
      const RunResult r =
          sb.RunProgram(run.command.front(), {run.command.begin() + 1, run.command.end()}, "", kLongRun);
      run.status = r.status;
      run.err = r.err;
      run.outWhole = r.out == free.out;
      run.outPart = free.out.starts_with(r.out);
    }
  };
  std::vector<std::thread> runners;
  for (unsigned t = 0; t < std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u); ++t)
    runners.emplace_back(work);
  for (auto& t : runners) t.join();

  for (const Run& run : runs) {
    SCOPED_TRACE(format + " under " + std::to_string(run.mb) + " MB");
    if (run.status == 0) {
      EXPECT_TRUE(run.outWhole);
      EXPECT_EQ(run.err, free.err);
    } else {
      EXPECT_EQ(run.status, 1) << run.err;
      EXPECT_EQ(run.err, "[error] memory ran out while reading or rendering the answer\n");
      EXPECT_TRUE(run.outPart);
    }
  }
}

TEST_F(AddressSpaceSweep, ALargeListingAsJsonEndsWithItsOutputOrTheMemoryLine) {
  SKIP_UNDER_SANITIZER();
  ExpectOutputOrMemoryLine("json", 460, 640, 20);
}

TEST_F(AddressSpaceSweep, ALargeListingAsYamlEndsWithItsOutputOrTheMemoryLine) {
  SKIP_UNDER_SANITIZER();
  ExpectOutputOrMemoryLine("yaml", 460, 640, 20);
}

TEST_F(AddressSpaceSweep, ALargeListingAsCsvEndsWithItsOutputOrTheMemoryLine) {
  SKIP_UNDER_SANITIZER();
  ExpectOutputOrMemoryLine("csv", 460, 640, 20);
}

// While the records are being built (below about 580 MB), in between as well: which function a failed
// allocation passes through changes from one limit to the next.
TEST_F(AddressSpaceSweep, ALargeListingWhoseRecordsDoNotFitEndsWithTheMemoryLine) {
  SKIP_UNDER_SANITIZER();
  ExpectOutputOrMemoryLine("json", 444, 572, 8);
}

}  // namespace
}  // namespace instances_e2e
