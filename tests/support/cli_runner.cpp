/*
 * Runs the binary under test, or another program, in a child process whose home is a private
 * temporary directory. Sandbox creates that directory and removes it on destruction. It also
 * builds the child's environment from the test process's own, drops settings that could leak from
 * the developer's machine, and applies the per-test env overrides. Run and RunProgram go through
 * RunProcess, which feeds stdin over a pipe and collects stdout and stderr until both close or the
 * output stays silent too long. Start and StartProgram instead redirect the streams to files under
 * the root and return a Running handle. That handle can be polled with WaitForOut and is reaped by
 * Wait or by its destructor.
 */
#include "cli_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Lets Environment() read the test process's own variables.
extern char** environ;

namespace quorva::testing {

namespace fs = std::filesystem;

namespace {

// Starts program with the arguments and environment, its standard streams on the three descriptors;
// the child closes the others listed and enters workDir (when given) before it runs the program.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& environment, const int (&stdio)[3],
            const std::vector<int>& closeInChild, const fs::path& workDir) {
  // argv and envp point into strings the caller owns, so those strings must outlive the execve
  // below.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // A failed open in StartProgram arrives here as -1, and the child then exits with 127 without
    // running the program.
    if (stdio[0] < 0 || stdio[1] < 0 || stdio[2] < 0) _exit(127);
    for (int fd = 0; fd < 3; ++fd) dup2(stdio[fd], fd);
    // For RunProcess these are all six pipe ends, so the child keeps only its standard streams.
    // The dup2 copies on 0 to 2 do not carry close-on-exec, so they survive the exec.
    for (int fd : closeInChild) close(fd);
    // A failed chdir exits with 126, so it can be told apart from a failed exec, which exits with
    // 127.
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

}  // namespace

Sandbox::Sandbox() {
  std::string pattern = (fs::temp_directory_path() / "quorva-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, which gives each sandbox its own directory.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

Sandbox::~Sandbox() {
  std::error_code ec;
  // Owner permissions are restored first so remove_all can enter directories a test made
  // unreadable. Errors go to ec so the destructor never throws.
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(root_, ec);
}

fs::path Sandbox::WriteFile(const std::string& relative, const std::string& content) const {
  fs::path p = root_ / relative;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
  return p;
}

std::string Sandbox::ReadFile(const std::string& relative) const {
  // A missing file reads as an empty string.
  std::ifstream in(root_ / relative, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

RunResult Sandbox::Run(const std::vector<std::string>& args, const std::string& stdinText) const {
  return RunProcess(QUORVA_BINARY, args, Environment(), stdinText, workDir);
}

RunResult Sandbox::RunProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& stdinText, std::chrono::milliseconds silence) const {
  return RunProcess(program, args, Environment(), stdinText, workDir, silence);
}

std::vector<std::string> Sandbox::Environment() const {
  // Start from the test's environment, less what could leak the developer's own settings.
  std::map<std::string, std::string> vars;
  // Each entry is split at its first '='. Entries without one are skipped.
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    auto eq = entry.find('=');
    if (eq == std::string::npos) continue;
    vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  // Feature flags, locale and proxy settings of the developer's shell must not reach the child. A
  // test sets them again through env when it needs them.
  for (const char* name :
       {"SPP_ENABLED", "SM_ENABLED", "SRT_ENABLED", "WEBLOGIN_ENABLED", "LC_ALL", "LC_MESSAGES", "LANG",
        "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
    vars.erase(name);
  }
  // Configuration the binary writes under HOME or APPDATA stays inside the sandbox root.
  vars["APPDATA"] = root_.string();
  vars["HOME"] = root_.string();
  // The test's overrides are applied last. An empty optional removes a variable, even HOME. For
  // example, env["SRT_ENABLED"] = "true" adds back a flag that was stripped above.
  for (const auto& [k, v] : env) {
    if (v)
      vars[k] = *v;
    else
      vars.erase(k);
  }
  std::vector<std::string> environment;
  for (const auto& [k, v] : vars) environment.push_back(k + "=" + v);
  return environment;
}

std::unique_ptr<Running> Sandbox::Start(const std::vector<std::string>& args,
                                        const std::string& stdinText) const {
  return StartProgram(QUORVA_BINARY, args, stdinText);
}

std::unique_ptr<Running> Sandbox::StartProgram(const std::string& program,
                                               const std::vector<std::string>& args,
                                               const std::string& stdinText) const {
  // The atomic counter gives each start its own file names, even when starts happen on different
  // threads.
  static std::atomic<int> runs = 0;
  const std::string tag = std::to_string(++runs);
  const fs::path out = root_ / ("running-" + tag + ".out"), err = root_ / ("running-" + tag + ".err"),
                 in = root_ / ("running-" + tag + ".in");
  WriteFile(in.filename().string(), stdinText);
  const int stdio[3] = {open(in.c_str(), O_RDONLY | O_CLOEXEC),
                        open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600),
                        open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
  // No closeInChild list is needed here because the three descriptors were opened with O_CLOEXEC
  // and close at exec.
  const pid_t pid = Spawn(program, args, Environment(), stdio, {}, workDir);
  // The parent drops its copies. The child writes through its own duplicates.
  for (int fd : stdio) {
    if (fd >= 0) close(fd);
  }
  return std::make_unique<Running>(pid, out, err);
}

namespace {
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

// A child that was never waited for is killed and reaped so it does not linger as a zombie.
Running::~Running() {
  if (!done_) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

std::string Running::Out() const {
  return Slurp(out_);
}

bool Running::Ended() const {
  siginfo_t info{};
  // WNOWAIT leaves the child reapable so Wait can still read its status. info starts zeroed, so
  // si_pid equals pid_ only when the child has really exited.
  return done_ || (waitid(P_PID, pid_, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_);
}

bool Running::WaitForOut(const std::string& needle, std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (Out().find(needle) != std::string::npos) return true;
    // Ended: what it wrote is all there is.
    if (Ended()) return Out().find(needle) != std::string::npos;
    usleep(10000);
  }
  return false;
}

// Polls every 10 ms. At the timeout, the child is killed and reaped, so its status reports the
// signal.
RunResult Running::Wait(std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (!done_) {
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_ || r < 0) {
      done_ = true;
      break;
    }
    if (std::chrono::steady_clock::now() >= end) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      done_ = true;
      break;
    }
    usleep(10000);
  }
  RunResult result{Out(), Slurp(err_), -1};
  // A normal exit gives its exit code. A death by signal gives 128 plus the signal number, so
  // SIGKILL (9) gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

namespace {
void SetNonBlocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}
}  // namespace

RunResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment, const std::string& stdinText,
                     const fs::path& workDir, std::chrono::milliseconds silence) {
  int in[2], out[2], err[2];
  // Closed on exec: a run started from another thread meanwhile must not hold this one's pipes open.
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC))
    throw std::runtime_error("pipe failed");

  const int stdio[3] = {in[0], out[1], err[1]};
  // The child must not keep the pipe ends it does not use. Otherwise a write end it still held
  // would keep out[0] or err[0] from ever reaching end of file.
  const pid_t pid =
      Spawn(program, args, environment, stdio, {in[0], in[1], out[0], out[1], err[0], err[1]}, workDir);
  // The parent closes the child's ends so that out[0] and err[0] see end of file once the child's
  // own copies close.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // Non-blocking ends keep a partial write or an empty read from stalling the poll loop.
  SetNonBlocking(in[1]);
  SetNonBlocking(out[0]);
  SetNonBlocking(err[0]);
  // Process-wide: a write to the stdin of a child that has already exited fails with an error
  // instead of killing the test process.
  signal(SIGPIPE, SIG_IGN);

  RunResult result;
  size_t written = 0;
  bool inOpen = true, outOpen = true, errOpen = true;
  // Empty input closes stdin at once so the child sees end of file immediately.
  if (stdinText.empty()) {
    close(in[1]);
    inOpen = false;
  }
  char buf[65536];
  // Only stdout and stderr keep the loop going. An unfinished stdin alone does not.
  while (outOpen || errOpen) {
    std::vector<pollfd> fds;
    if (inOpen) fds.push_back({in[1], POLLOUT, 0});
    if (outOpen) fds.push_back({out[0], POLLIN, 0});
    if (errOpen) fds.push_back({err[0], POLLIN, 0});
    // silence is the longest wait for any pipe to become ready. A timeout or a poll error ends the
    // loop with streams still open.
    if (poll(fds.data(), fds.size(), static_cast<int>(silence.count())) <= 0) break;  // silent too long
    for (const auto& p : fds) {
      if (!p.revents) continue;
      if (p.fd == in[1]) {
        ssize_t n = write(in[1], stdinText.data() + written, stdinText.size() - written);
        if (n > 0) written += n;
        // A write error such as a broken pipe gives up the remaining input. Closing after the last
        // byte lets the child see end of file.
        if (n < 0 || written == stdinText.size()) {
          close(in[1]);
          inOpen = false;
        }
        continue;
      }
      // EAGAIN leaves the stream open. End of file or any other error closes it.
      ssize_t n = read(p.fd, buf, sizeof buf);
      if (n > 0) {
        (p.fd == out[0] ? result.out : result.err).append(buf, n);
      } else if (n == 0 || errno != EAGAIN) {
        close(p.fd);
        (p.fd == out[0] ? outOpen : errOpen) = false;
      }
    }
  }
  // A stream still open here means the loop ended on silence, so the child is killed before the
  // blocking wait below.
  if (outOpen || errOpen) kill(pid, SIGKILL);  // timed out
  if (inOpen) close(in[1]);
  if (outOpen) close(out[0]);
  if (errOpen) close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace quorva::testing
