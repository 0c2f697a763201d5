// `tasks list` through the binary against prepared log folders: what is found, in which order,
// with which date, and the entries and lines that are passed over.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "cli_runner.h"
#include "files.h"

namespace {

namespace fs = std::filesystem;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;
using quorva::testing::Today;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A task-ID line as the logger writes it into a file.
std::string TaskLine(const std::string& command, const std::string& id) {
  // For command quorva x and ID t-1 the line is [debug] TaskID for command [quorva x] :  t-1, with
  // two spaces after the colon and one before the newline.
  return "[debug] TaskID for command [" + command + "] :  " + id + " \n";
}

class TasksList : public ::testing::Test {
 protected:
  // Dates taken from modification times, as in EntriesThatAreNotDailyFiles, are then expected in
  // UTC whatever the host's zone.
  void SetUp() override { sb.env["TZ"] = "UTC"; }
  // Files go into the default log folder, quorva/logs in the sandbox. Names like 2024.05.19 are
  // daily files, and the expected date is that name with dashes.
  fs::path Log(const std::string& name, const std::string& content) {
    return sb.WriteFile("quorva/logs/" + name, content);
  }
  // Runs tasks list with any further arguments appended.
  RunResult List(std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"tasks", "list"};
    args.insert(args.end(), more.begin(), more.end());
    return sb.Run(args);
  }

  Sandbox sb;
};

// Each line lacks one part of a task line, so none is listed. With nothing found, even the default
// table prints no header.
TEST_F(TasksList, NothingFoundPrintsNothing) {
  Log("2024.05.19",
      "[info] something\n"
      "[debug] TaskID for command quorva images import :  t-1 \n"  // no bracketed command
      "[debug] TaskID for command [quorva images import] :\n"      // nothing after the colon
      "TaskID [x] :y\n");                                          // nothing before TaskID
  RunResult r = List();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

// The files are written out of order but listed in file-name order, which for daily files is date
// order. The repeated t-1 line is listed twice, and t-2's command is expected to stop before its
// inner [x].
TEST_F(TasksList, DailyFilesInDateOrderEveryLineKept) {
  Log("2024.05.20", TaskLine("quorva compute images import b", "t-3"));
  Log("2024.05.19", "[info] x\n" + TaskLine("quorva compute images import a", "t-1") +
                        TaskLine("quorva compute images import a", "t-1") +
                        TaskLine("quorva compute images import c [x] --d", "t-2"));
  RunResult r = List({"--format", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "task_id,creation_date,command\n"
            "t-1,2024-05-19,quorva compute images import a\n"
            "t-1,2024-05-19,quorva compute images import a\n"
            "t-2,2024-05-19,quorva compute images import c\n"
            "t-3,2024-05-20,quorva compute images import b\n");
}

// Table by default; json gives an array of objects and yaml a list, with the date quoted in yaml.
TEST_F(TasksList, ATableByDefaultAndTheOtherFormats) {
  Log("2024.05.19", TaskLine("quorva x", "t-1"));
  RunResult table = List();
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_THAT(table.out, StartsWith("TaskID  CreationDate  Command"));
  EXPECT_THAT(table.out, HasSubstr("\nt-1     2024-05-19    quorva x"));

  RunResult json = List({"-F", "json"});
  EXPECT_EQ(json.out,
            "[\n  {\n    \"taskID\": \"t-1\",\n    \"creationDate\": \"2024-05-19\",\n"
            "    \"command\": \"quorva x\"\n  }\n]\n");
  RunResult yaml = List({"-F", "yaml"});
  EXPECT_EQ(yaml.out, "- taskID: t-1\n  creationDate: \"2024-05-19\"\n  command: quorva x\n");
}

// The expected output lacks t-long, whose line is over 70000 characters, yet the lines after it
// are still read. The \r before the newline does not end up in t-crlf.
TEST_F(TasksList, LongLinesAndCarriageReturns) {
  Log("2024.05.19", TaskLine("quorva " + std::string(70000, 'a'), "t-long") +
                        "[debug] TaskID for command [quorva crlf] :  t-crlf \r\n" +
                        TaskLine("quorva after", "t-2"));
  RunResult r = List({"-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "task_id,creation_date,command\nt-crlf,2024-05-19,quorva crlf\nt-2,2024-05-19,quorva after\n");
}

TEST_F(TasksList, EntriesThatAreNotDailyFiles) {
  Log("2024.05.19", TaskLine("quorva one", "t-1"));
  Log("sub/2024.05.18", TaskLine("quorva nested", "t-nested"));
  fs::path other = Log("renamed.log", TaskLine("quorva other", "t-2"));
  Log("2024.13.40", TaskLine("quorva odd", "t-3"));  // named like a date but none
  for (const fs::path& p : {other, sb.appDir() / "logs" / "2024.13.40"}) {
    // Sets both access and modification time to 1678017600; flag 0 follows symlinks, and neither
    // path is one.
    const std::timespec times[2] = {{1678017600, 0}, {1678017600, 0}};  // 2023-03-05 12:00 UTC
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
  }
  // A named pipe with a daily name. Opening it for plain reading would block until a writer
  // appears, so the run must not read it that way.
  ASSERT_EQ(::mkfifo((sb.appDir() / "logs" / "2024.05.20").c_str(), 0600), 0);

  RunResult r = List({"-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "task_id,creation_date,command\n"
            "t-1,2024-05-19,quorva one\n"
            "t-3,2023-03-05,quorva odd\n"
            "t-2,2023-03-05,quorva other\n");
}

// Each unreadable entry costs one warning line on standard error, not the run: status stays 0 and
// t-1 is still listed. Warnings follow file-name order, 2024.05.17 before 2024.05.18.
TEST_F(TasksList, AnEntryThatCannotBeReadIsSkippedWithAWarning) {
  fs::path dangling = sb.appDir() / "logs" / "2024.05.17";
  Log("2024.05.19", TaskLine("quorva one", "t-1"));
  fs::create_symlink("nowhere", dangling);
  std::string want =
      "[warning] Log file skipped: stat " + dangling.string() + ": no such file or directory\n";
  fs::path locked = Log("2024.05.18", TaskLine("quorva locked", "t-0"));
  // Removing all permissions makes open fail only for non-root users, so the second warning is
  // expected only then.
  if (::geteuid() != 0) {  // root reads every file
    fs::permissions(locked, fs::perms::none);
    want += "[warning] Log file skipped: open " + locked.string() + ": permission denied\n";
  }
  RunResult r = List({"-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("\nt-1,2024-05-19,quorva one\n"));
  EXPECT_EQ(r.err, want);
}

// Neither --log.dir nor log.dir in the config moves the folder that is read, so the file under
// elsewhere is never listed.
TEST_F(TasksList, OnlyTheDefaultLogFolderIsRead) {
  fs::path elsewhere = sb.root() / "elsewhere";
  sb.WriteFile("elsewhere/2024.05.19", TaskLine("quorva elsewhere", "t-9"));
  RunResult flag = List({"--log.dir", elsewhere.string()});
  EXPECT_EQ(flag.status, 0) << flag.err;
  EXPECT_EQ(flag.out, "");

  sb.WriteFile("quorva/config.json", R"({"log": {"dir": ")" + elsewhere.string() + R"("}})");
  RunResult config = List();
  EXPECT_EQ(config.status, 0) << config.err;
  EXPECT_EQ(config.out, "");
}

// The day's file of the running process is read too, while debug entries go into it.
TEST_F(TasksList, ItsOwnDebugEntriesAreNeverListed) {
  // Today()'s file is the one this run's own debug lines go to, since the config below sends debug
  // and info there.
  Log(Today(), TaskLine("quorva x", "t-1"));
  sb.WriteFile("quorva/config.json", R"({"log": {"level": "debug", "fileLevels": ["debug", "info"]}})");
  // Two runs, so the second reads a file the first has written debug lines into. t-1 must still
  // appear once in each.
  for (int run = 0; run < 2; ++run) {
    RunResult r = List({"-F", "csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("\nt-1,"));
    // Looks for a second t-1 after the first; npos means exactly one row.
    EXPECT_EQ(r.out.find("t-1,", r.out.find("t-1,") + 1), std::string::npos) << r.out;
  }
}

TEST_F(TasksList, Failures) {
  Log("2024.05.19", TaskLine("quorva x", "t-1"));
  // The format error has its own text, unlike the describe error of tasks describe.
  RunResult format = List({"--format", "xml"});
  EXPECT_EQ(format.status, 1);
  EXPECT_EQ(format.out, "");
  EXPECT_EQ(format.err, "[error] error rendering tasks: unsupported format=xml\n");

  RunResult extra = List({"more"});
  EXPECT_EQ(extra.status, 1);
  EXPECT_THAT(extra.err, StartsWith("Error: provided too many arguments.  You must provide exactly 0\n"));
  EXPECT_EQ(extra.out, "");
}

TEST_F(TasksList, ALogFolderThatCannotBeListed) {
  // Root can list any folder, so the failure cannot be produced.
  if (::geteuid() == 0) GTEST_SKIP() << "root lists every folder";
  fs::path logs = sb.appDir() / "logs";
  // Creates the folder and the day's file, so logs exists before its permissions change.
  ASSERT_EQ(sb.Run({"--help"}).status, 0);  // creates the folder and the day's file
  // The run still logs to another folder, but lists the default one.
  fs::path elsewhere = sb.root() / "elsewhere";
  fs::create_directories(elsewhere);
  // Write and search but no read: files inside can still be reached, but the folder cannot be
  // listed.
  fs::permissions(logs, fs::perms::owner_write | fs::perms::owner_exec);
  // -D sends this run's log elsewhere, while list still reads the default folder.
  RunResult r = List({"-D", elsewhere.string()});
  // Restores the permissions right after the run, before any check, so the folder does not stay
  // locked.
  fs::permissions(logs, fs::perms::owner_all);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] Error while doing 'list' on tasks:\n open " + logs.string() + ": permission denied\n");
}

}  // namespace
