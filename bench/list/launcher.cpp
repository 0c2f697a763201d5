/*
 * Runs programs from a separate process that is forked when the Launcher is built, talking to it
 * over two pipes. Run writes three length-prefixed lists of strings (program with its output and
 * error file names, then argv, then env) down one pipe, and reads a raw Outcome back from the
 * other. Serve, in that process, loops on these requests: it forks and execs the program with
 * stdin from /dev/null, collects the program's resource usage through wait4, and writes the
 * Outcome back. The two sides go strictly one request, one answer. Closing the request pipe ends
 * Serve's loop.
 */
#include "launcher.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace bench {

namespace {

// write may take fewer bytes than asked, so it loops; an error or a zero-byte write gives false.
bool WriteAll(int fd, const void* data, std::size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// A read of 0 is end of file, which is how Serve notices that the parent closed its pipe.
bool ReadAll(int fd, void* data, std::size_t n) {
  char* p = static_cast<char*>(data);
  while (n > 0) {
    ssize_t r = read(fd, p, n);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

// Wire format: a 64-bit count, then each string as a 64-bit length followed by its bytes, in host
// byte order on both ends.
void WriteTexts(int fd, const std::vector<std::string>& texts) {
  const std::uint64_t count = texts.size();
  WriteAll(fd, &count, sizeof count);
  for (const auto& t : texts) {
    const std::uint64_t size = t.size();
    WriteAll(fd, &size, sizeof size);
    WriteAll(fd, t.data(), t.size());
  }
}

bool ReadTexts(int fd, std::vector<std::string>& texts) {
  std::uint64_t count = 0;
  if (!ReadAll(fd, &count, sizeof count)) return false;
  // assign resets every string, so nothing from an earlier request stays behind.
  texts.assign(count, {});
  for (auto& t : texts) {
    std::uint64_t size = 0;
    if (!ReadAll(fd, &size, sizeof size)) return false;
    t.resize(size);
    if (!ReadAll(fd, t.data(), size)) return false;
  }
  return true;
}

// The pointers point into texts, so they stay valid only while texts is unchanged. The trailing
// nullptr is the terminator that execve needs.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// The launching process: one request (program, out, err; argv; env) at a time, until its input ends.
[[noreturn]] void Serve(int in, int out) {
  std::vector<std::string> files, argv, env;
  // Any file list other than program, out and err ends the loop, as does a short read.
  while (ReadTexts(in, files) && ReadTexts(in, argv) && ReadTexts(in, env) && files.size() == 3) {
    auto argp = Pointers(argv);
    auto envp = Pointers(env);
    const auto start = std::chrono::steady_clock::now();
    // The clock starts before fork, so wallMs includes fork and exec.
    const pid_t pid = fork();
    if (pid == 0) {
      int null = open("/dev/null", O_RDONLY);
      int o = open(files[1].c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      int e = open(files[2].c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // 127 is also the status when execve returns, so a missing program and a file that cannot be
      // opened look alike.
      if (null < 0 || o < 0 || e < 0) _exit(127);
      // The pipes were made O_CLOEXEC, so the program gets only these three descriptors from the
      // setup.
      dup2(null, 0);
      dup2(o, 1);
      dup2(e, 2);
      execve(files[0].c_str(), argp.data(), envp.data());
      _exit(127);
    }
    // If fork or wait4 fails, the Outcome keeps its defaults, including status -1.
    Outcome result;
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
      result.wallMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      auto ms = [](const timeval& t) {
        // For example, 1 s and 500000 µs give 1500 ms.
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
      };
      result.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
      result.peakRssKiB = usage.ru_maxrss;
      // A run killed by signal 9 reports 137.
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (!WriteAll(out, &result, sizeof result)) break;
  }
  // _exit skips destructors and stdio flushing that belong to the copied benchmark.
  _exit(0);
}

}  // namespace

Launcher::Launcher() {
  int down[2], up[2];
  if (pipe2(down, O_CLOEXEC) != 0 || pipe2(up, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // The child must close down[1], or its own reads would never see end of file once the parent
    // closes it.
    close(down[1]);
    close(up[0]);
    Serve(down[0], up[1]);
  }
  close(down[0]);
  close(up[1]);
  toChild_ = down[1];
  fromChild_ = up[0];
}

Launcher::~Launcher() {
  // Closing toChild_ makes Serve's next read fail, so it exits and waitpid can reap it.
  close(toChild_);
  close(fromChild_);
  int status = 0;
  waitpid(pid_, &status, 0);
}

Outcome Launcher::Run(const std::string& program, const std::vector<std::string>& argv,
                      const std::vector<std::string>& env, const std::string& outFile,
                      const std::string& errFile) {
  WriteTexts(toChild_, {program, outFile, errFile});
  WriteTexts(toChild_, argv);
  WriteTexts(toChild_, env);
  Outcome result;
  if (!ReadAll(fromChild_, &result, sizeof result)) throw std::runtime_error("the launching process ended");
  return result;
}

}  // namespace bench
