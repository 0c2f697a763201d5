#include "platform/browser/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/threads/start.h"

extern char** environ;

namespace platform::browser {

namespace {

// Collects the child when it ends, so that it leaves no zombie behind while we keep running. Where
// the system refuses the thread, the child is left for the system to collect once we have ended.
void Reap(pid_t pid) {
  platform::threads::StartDetached([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  });
}

}  // namespace

std::expected<void, std::string> Open(std::string_view url, std::string_view opener) {
  std::string program(opener);
  std::string address(url);
  char* argv[] = {program.data(), address.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  }
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return std::unexpected("exec: \"" + program + "\": " + std::strerror(rc));
  Reap(pid);
  return {};
}

}  // namespace platform::browser
