#pragma once
// Runs the built quorva binary as a subprocess with its own application folder.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva::testing {

struct RunResult {
  std::string out;  // standard output
  std::string err;  // standard error
  int status = -1;  // exit status (128 + signal when killed)
};

// A quorva run still going: its standard output and error go to files that the test can read while
// it runs.
class Running {
 public:
  Running(int pid, std::filesystem::path out, std::filesystem::path err)
      : pid_(pid), out_(std::move(out)), err_(std::move(err)) {}
  ~Running();
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

  // Standard output so far.
  std::string Out() const;
  // Whether the process has ended (it may not have been collected yet).
  bool Ended() const;
  // Waits until standard output holds needle (true), or the process ended or timeout passed (false).
  bool WaitForOut(const std::string& needle,
                  std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  // Waits for the end (killed after timeout) and gives everything it wrote.
  RunResult Wait(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  int Pid() const { return pid_; }

 private:
  int pid_;
  std::filesystem::path out_, err_;
  bool done_ = false;
};

// A fresh temporary folder that serves as APPDATA and HOME; removed when it goes out of scope.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // The application folder quorva uses: <root>/quorva.
  std::filesystem::path appDir() const { return root_ / "quorva"; }

  // Extra environment for every run; a value of std::nullopt removes the variable.
  std::map<std::string, std::optional<std::string>> env;

  // The folder runs start in; empty: the test's own.
  std::filesystem::path workDir;

  // Runs quorva with the arguments and optional standard input.
  RunResult Run(const std::vector<std::string>& args, const std::string& stdinText = "") const;
  // Runs another program (a shell, say) with the environment quorva runs get; it is given up on after
  // `silence` without output.
  RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& stdinText = "",
                       std::chrono::milliseconds silence = std::chrono::minutes(1)) const;
  // That environment, as name=value entries.
  std::vector<std::string> Environment() const;

  // Starts quorva with the arguments and standard input, without waiting for it.
  std::unique_ptr<Running> Start(const std::vector<std::string>& args,
                                 const std::string& stdinText = "") const;
  // The same for another program.
  std::unique_ptr<Running> StartProgram(const std::string& program, const std::vector<std::string>& args,
                                        const std::string& stdinText = "") const;

  // Writes a file below the sandbox root (folders created), returns its path.
  std::filesystem::path WriteFile(const std::string& relative, const std::string& content) const;
  // Reads a file below the sandbox root; empty when missing.
  std::string ReadFile(const std::string& relative) const;

 private:
  std::filesystem::path root_;
};

// Runs any program with an argument vector and an environment (name=value entries), in workDir
// when it is given. A run that writes nothing for `silence` is killed.
RunResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment, const std::string& stdinText,
                     const std::filesystem::path& workDir = {},
                     std::chrono::milliseconds silence = std::chrono::minutes(1));

}  // namespace quorva::testing
