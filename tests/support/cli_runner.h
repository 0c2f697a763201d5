#pragma once
// Runs the built quorva binary as a subprocess with its own application folder.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorva::testing {

struct RunResult {
  std::string out;   // standard output
  std::string err;   // standard error
  int status = -1;   // exit status (128 + signal when killed)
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
  // Runs another program (a shell, say) with the environment quorva runs get.
  RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& stdinText = "") const;
  // That environment, as name=value entries.
  std::vector<std::string> Environment() const;

  // Writes a file below the sandbox root (folders created), returns its path.
  std::filesystem::path WriteFile(const std::string& relative, const std::string& content) const;
  // Reads a file below the sandbox root; empty when missing.
  std::string ReadFile(const std::string& relative) const;

 private:
  std::filesystem::path root_;
};

// Runs any program with an argument vector and an environment (name=value entries), in workDir
// when it is given.
RunResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment, const std::string& stdinText,
                     const std::filesystem::path& workDir = {});

}  // namespace quorva::testing
