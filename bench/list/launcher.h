#pragma once
// Starts the runs of the benchmarks from a small process of its own. A child's peak RSS counts what
// its parent held resident when it forked, so runs forked straight from the benchmark (which holds
// the fake service and its answers) would all look as large as the benchmark.

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

struct Outcome {
  double wallMs = 0;    // from fork to the end of the run
  double cpuMs = 0;     // user and system time: what the load of the machine does not stretch
  long peakRssKiB = 0;  // the run's own high-water mark
  int status = -1;      // exit status, or 128 + signal
};

class Launcher {
 public:
  // Forks the launching process: make it before the benchmark grows.
  Launcher();
  ~Launcher();
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  // Runs program with argv (argv[0] first) and env; stdout and stderr go to the files named.
  Outcome Run(const std::string& program, const std::vector<std::string>& argv,
              const std::vector<std::string>& env, const std::string& outFile, const std::string& errFile);

 private:
  pid_t pid_ = -1;
  int toChild_ = -1, fromChild_ = -1;
};

}  // namespace bench
