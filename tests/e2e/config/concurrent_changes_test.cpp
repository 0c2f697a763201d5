// Configuration changes of runs started at the same moment: none is lost.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ordinary_user.h"
#include "signed_in.h"

namespace quorva::testing {
namespace {

// Starts one quorva run per argument list (after the words of prefix, when given), all held behind one
// barrier (a pipe whose writing end closes once every run is forked), and gives their exit statuses.
std::vector<int> RunTogether(const Sandbox& sb, const std::vector<std::vector<std::string>>& runs,
                             const std::vector<std::string>& prefix = {}) {
  int barrier[2];
  if (pipe(barrier) != 0) return {};
  const std::vector<std::string> environment = sb.Environment();
  std::vector<char*> envp;
  for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  std::vector<pid_t> pids;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    std::vector<char*> argv;
    for (const auto& p : prefix) argv.push_back(const_cast<char*>(p.c_str()));
    argv.push_back(const_cast<char*>(QUORVA_BINARY));
    for (const auto& a : runs[i]) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string errPath = (sb.root() / ("run-" + std::to_string(i) + ".err")).string();
    const pid_t pid = fork();
    if (pid == 0) {
      close(barrier[1]);
      const int devnull = open("/dev/null", O_RDWR);
      const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(devnull, 0);
      dup2(devnull, 1);
      dup2(err, 2);
      char c;
      while (read(barrier[0], &c, 1) < 0) {
      }
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    pids.push_back(pid);
  }
  close(barrier[0]);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  close(barrier[1]);  // every run goes on at once
  std::vector<int> statuses;
  for (pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
  return statuses;
}

class ConcurrentChanges : public SignedIn {
 protected:
  // Twenty runs at once: four of each feature switched on, and four that set the cloud instance.
  // Each run changes one key; every change is found in the file afterwards.
  void TwentyRunsKeepEveryChange(const std::vector<std::string>& prefix = {});
};

TEST_F(ConcurrentChanges, TwentyRunsStartedTogetherKeepEveryChange) {
  TwentyRunsKeepEveryChange();
}

// A folder that can be written but not read (mode 0300): the lock needs no more than the write.
TEST_F(ConcurrentChanges, AFolderThatCannotBeReadStillGuardsEveryChange) {
  std::string why;
  const auto prefix = AsOrdinaryUser(sb, why);
  if (!prefix) GTEST_SKIP() << why;
  std::filesystem::permissions(sb.appDir(), std::filesystem::perms(0300));
  TwentyRunsKeepEveryChange(*prefix);
  std::filesystem::permissions(sb.appDir(), std::filesystem::perms(0700));
}

void ConcurrentChanges::TwentyRunsKeepEveryChange(const std::vector<std::string>& prefix) {
  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "c-old"}});
  fake.On("GET", "/quorva/v1/cloud-instances/c-new", {200, R"({"cloudInstanceID":"c-new"})"});
  const std::vector<std::string> features = {"spp", "storage-migration", "storage-retype", "web-login"};
  std::vector<std::vector<std::string>> runs;
  for (int round = 0; round < 4; ++round) {
    for (const auto& f : features) runs.push_back({"config", "feature", "enable", f});
    runs.push_back({"config", "set", "cloud", "c-new"});
  }
  const std::vector<int> statuses = RunTogether(sb, runs, prefix);
  ASSERT_EQ(statuses.size(), runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(statuses[i], 0) << sb.ReadFile("run-" + std::to_string(i) + ".err");
  }

  const nlohmann::json config = Config();
  int kept = 0;
  const auto at = [&config](const char* group, const std::string& key) {
    return config.value(group, nlohmann::json::object()).value(key, nlohmann::json());
  };
  for (const auto& run : runs) {
    if (run[1] == "feature" ? at("features", run[3]) == true : at("core", "cloudid") == "c-new") ++kept;
  }
  EXPECT_EQ(kept, 20) << "changes kept of 20; the file: " << config.dump();
  // What no run changed is still there.
  EXPECT_EQ(at("core", "tenantid"), "t-1");
  EXPECT_EQ(at("debug", "servicehost"), fake.HostPort());
  // Nothing is left over besides the files a run keeps.
  for (const auto& entry : std::filesystem::directory_iterator(sb.appDir())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace quorva::testing
