// A log folder that `tasks list` cannot list: the one failure that ends it with status 1. (Through
// the binary this needs a folder that its owner cannot read, which root still reads.)

#include <gtest/gtest.h>

#include "debug_log.h"
#include "quorva/cmd/tasks/verbs.h"
#include "quorva/defaults/defaults.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

TEST(TasksListFolder, AFolderThatCannotBeListedIsTheListError) {
  const std::string saved = quorva::defaults::LogDir;
  quorva::defaults::LogDir = ::testing::TempDir() + "no-such-log-folder";
  auto cmd = quorva::cmd::tasks::NewListCmd();
  CaptureStderr();
  platform::cli::RunResult status;
  {
    quorva::testing::DebugLogToStderr log;
    status = cmd->run(*cmd, {});
  }
  const std::string err = GetCapturedStderr();
  quorva::defaults::LogDir = saved;
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "[debug] list\n[error] Error while doing 'list' on tasks:\n open " + ::testing::TempDir() +
                     "no-such-log-folder: no such file or directory\n");
}

}  // namespace
