// Large listings through the built binary: the fake service of the tests serves a generated fleet,
// and each case prints the median wall and CPU time and the peak RSS of its runs, the connections and
// requests the fake received per run, and the load average of the machine while it ran.
//
//   bench_list [runs]        (runs per case, 10 unless given; one warm-up run comes first)
//
// The last case answers every request after 50 ms and prints its wall time beside the time the same
// requests take one after another.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "credentials_file.h"
#include "fake_service.h"
#include "fleet.h"
#include "launcher.h"
#include "raw_server.h"

namespace {

using quorva::testing::FakeService;
using quorva::testing::RawServer;
using quorva::testing::Sandbox;

const std::string kCloud = "/quorva/v1/cloud-instances/ci-1";
const std::string kVMs = kCloud + "/vvm-instances";
const std::string kVols = kCloud + "/volumes";

struct Case {
  std::string name;
  int n;                          // instances or volumes listed
  std::vector<std::string> args;  // after the program name
  std::size_t lines;              // lines of output a correct run writes; 0: not checked
};

// Serves the first n instances: their listing, their full records and their attached volumes, each
// answer after the delay given.
void ServeInstances(FakeService& fake, int n,
                    std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
  auto answer = [&](std::string body) {
    return quorva::testing::CannedAnswer(200, std::move(body), "application/json", {}, delay);
  };
  nlohmann::json refs = nlohmann::json::array();
  for (int i = 0; i < n; ++i) refs.push_back(bench::InstanceRef(i));
  fake.On("GET", kVMs, answer(nlohmann::json{{"vvmInstances", std::move(refs)}}.dump()));
  for (int i = 0; i < n; ++i) {
    const std::string path = kVMs + "/" + bench::InstanceID(i);
    fake.On("GET", path, answer(bench::InstanceRecord(i).dump()));
    nlohmann::json attached = {bench::VolumeRef(2 * i), bench::VolumeRef(2 * i + 1)};
    fake.On("GET", path + "/volumes", answer(nlohmann::json{{"volumes", std::move(attached)}}.dump()));
  }
}

void ServeVolumes(FakeService& fake, int n) {
  nlohmann::json refs = nlohmann::json::array();
  for (int i = 0; i < n; ++i) refs.push_back(bench::VolumeRef(i));
  fake.On("GET", kVols, {200, nlohmann::json{{"volumes", std::move(refs)}}.dump()});
}

// What the service received during one run: cleared before it, read after it.
struct Received {
  std::function<void()> clear;
  std::function<std::size_t()> connections, requests;
};

Received Of(FakeService& fake) {
  return {[&fake] { fake.Clear(); }, [&fake] { return fake.Connections(); },
          [&fake] { return fake.Requests().size(); }};
}

// The raw server answers one request a connection.
Received Of(RawServer& raw) {
  auto before = std::make_shared<std::size_t>(0);
  auto since = [&raw, before] { return raw.Connections() - *before; };
  return {[&raw, before] { *before = raw.Connections(); }, since, since};
}

// A signed-in user of account t-1 with the cloud instance ci-1 configured, served at host.
void SignIn(const Sandbox& sb, const std::string& host) {
  using namespace quorva::testing::credfile;
  nlohmann::json config = {{"debug", {{"servicehost", host}}},
                           {"core", {{"tenantid", "t-1"}, {"cloudid", "ci-1"}}}};
  sb.WriteFile("quorva/config.json", config.dump());
  sb.WriteFile("quorva/credentials", Credentials("at-1", "Bearer", "rt-1",
                                                 std::chrono::system_clock::now() + std::chrono::hours(24)));
  sb.WriteFile("quorva/userinfo", UserInfo("Ann", "ann@example.com", {"t-1"}));
}

std::size_t Lines(const std::string& file) {
  std::ifstream in(file);
  return static_cast<std::size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

std::string LoadAverage() {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) != 3) return "?";
  return fmt::format("{:.2f} {:.2f} {:.2f}", load[0], load[1], load[2]);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Runs the case runs times after a warm-up; false when a run failed or wrote the wrong output. With a
// delay per answer, the line also gives the sequential floor: the requests times the delay.
bool Measure(bench::Launcher& launcher, const Received& fake, const Sandbox& sb, const std::string& program,
             const Case& c, int runs, std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const std::string out = (sb.root() / "out").string(), err = (sb.root() / "err").string();
  std::vector<double> walls, cpus;
  long peak = 0;
  std::size_t connections = 0, requests = 0;
  for (int run = 0; run <= runs; ++run) {
    fake.clear();
    const bench::Outcome o = launcher.Run(program, argv, sb.Environment(), out, err);
    if (o.status != 0 || (c.lines != 0 && Lines(out) != c.lines)) {
      fmt::print("{}: run failed (status {}, {} lines of output)\n", c.name, o.status, Lines(out));
      return false;
    }
    if (run == 0) continue;  // the warm-up
    walls.push_back(o.wallMs);
    cpus.push_back(o.cpuMs);
    peak = std::max(peak, o.peakRssKiB);
    connections = std::max(connections, fake.connections());
    requests = fake.requests();
  }
  fmt::print(
      "{:<38} N={:<6} wall {:7.1f} ms  cpu {:7.1f} ms  peak RSS {:5.1f} MiB  connections {}  requests {}  "
      "load {}\n",
      c.name, c.n, Median(walls), Median(cpus), static_cast<double>(peak) / 1024, connections, requests,
      LoadAverage());
  if (delay.count() > 0) {
    const double floor = static_cast<double>(requests) * static_cast<double>(delay.count());
    fmt::print(
        "{:<38} {} ms per answer: wall {:.1f} ms beside a sequential floor of {:.1f} ms ({:.2f} of it)\n", "",
        delay.count(), Median(walls), floor, Median(walls) / floor);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Launcher launcher;  // before anything grows
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const char* bin = std::getenv("QUORVA_BIN");
  const std::string program = bin ? bin : QUORVA_BINARY;

  FakeService fake;
  Sandbox sb;
  SignIn(sb, fake.HostPort());
  fmt::print("{} runs per case after one warm-up; load average at start {}\n", runs, LoadAverage());

  bool ok = true;
  ServeVolumes(fake, 10'000);
  ok &= Measure(launcher, Of(fake), sb, program,
                {"compute volumes list -F csv", 10'000, {"compute", "volumes", "list", "-F", "csv"}, 10'001},
                runs);

  // The instance listing is measured where the binary has it.
  const std::string help = (sb.root() / "help").string();
  launcher.Run(program, {program, "compute", "instances", "list", "--help"}, sb.Environment(), help, help);
  std::ifstream helpText(help);
  if (std::string(std::istreambuf_iterator<char>(helpText), {}).find("compute instances list") ==
      std::string::npos) {
    fmt::print("compute instances list: not in this binary, not measured\n");
    return ok ? 0 : 1;
  }
  ServeInstances(fake, 10'000);
  ok &= Measure(launcher, Of(fake), sb, program,
                {"compute instances list", 10'000, {"compute", "instances", "list"}, 10'001}, runs);
  ok &= Measure(launcher, Of(fake), sb, program,
                {"compute instances list -F json", 10'000, {"compute", "instances", "list", "-F", "json"}, 0},
                runs);
  ServeInstances(fake, 1'000);
  ok &= Measure(launcher, Of(fake), sb, program,
                {"compute instances list --long -F json",
                 1'000,
                 {"compute", "instances", "list", "--long", "-F", "json"},
                 0},
                std::max(1, runs / 3));
  // A service some distance away: every answer takes 50 ms, so the reads of the records and their
  // volumes are worth doing side by side.
  constexpr std::chrono::milliseconds kDelay(50);
  ServeInstances(fake, 200, kDelay);
  ok &= Measure(launcher, Of(fake), sb, program,
                {"compute instances list --long -F json (50 ms)",
                 200,
                 {"compute", "instances", "list", "--long", "-F", "json"},
                 0},
                std::max(1, runs / 3), kDelay);

  // One large answer (about 17 and 189 MB), announced by Content-Length or sent in chunks: its peak
  // RSS against the answer's size.
  for (int n : {6'800, 75'500}) {
    nlohmann::json refs = nlohmann::json::array();
    for (int i = 0; i < n; ++i) refs.push_back(bench::InstanceRef(i));
    const std::string body = nlohmann::json{{"vvmInstances", std::move(refs)}}.dump();
    for (bool chunked : {false, true}) {
      RawServer raw(RawServer::JSONAnswer(body, chunked));
      Sandbox one;
      SignIn(one, raw.HostPort());
      const std::string name =
          fmt::format("instances list -F json, {:.0f} MB {}", static_cast<double>(body.size()) / 1e6,
                      chunked ? "chunked" : "with length");
      ok &= Measure(launcher, Of(raw), one, program,
                    {name, n, {"compute", "instances", "list", "-F", "json"}, 0}, std::max(1, runs / 5));
    }
  }
  return ok ? 0 : 1;
}
