// The command line of a task-ID line: the object-storage keys and their values left out in every
// form the command framework reads them, everything else kept as given.

#include "quorva/util/command_line.h"

#include <gtest/gtest.h>

#include "platform/cli/flagset.h"

namespace quorva::util {
namespace {

TEST(TaskCommandLine, DropsTheKeysInEveryForm) {
  platform::cli::FlagSet local, global;
  local.String("bucketname", "b", "", "");
  local.String("filename", "f", "", "");
  local.String("accesskey", "a", "", "");
  local.String("secretkey", "s", "", "");
  local.String("storagetype", "T", "", "");
  local.Bool("taskID", "k", false, "");
  global.String("format", "F", "", "");
  const platform::cli::FlagView flags({&local, &global});
  const std::vector<std::string> head = {"compute", "images", "import", "img", "-b", "bkt", "-f", "file.tgz"};
  struct Case {
    std::vector<std::string> tail;
    std::string want;  // after "quorva compute images import img -b bkt -f file.tgz"
  };
  std::vector<Case> cases = {
      {{"-a", "AK", "-s", "SK", "-k"}, " -k"},
      {{"--accesskey=AK", "--secretkey=SK", "-k"}, " -k"},
      {{"-aAK", "-sSK", "-k"}, " -k"},
      {{"-a=AK", "-s=SK"}, ""},
      {{"--accesskey", "AK", "--secretkey", "SK"}, ""},
      {{"-a", "-AK-", "--secretkey", "--SK"}, ""},  // values that look like options
      {{"-ka", "AK", "-ks", "SK"}, " -k -k"},       // a key letter inside a group
      {{"-kaAK", "-T", "-a"}, " -k -T -a"},         // "-a" as the value of -T stays
      {{"-F", "-s", "-s", "SK\r\n"}, " -F -s"},
      {{"--", "-a", "AK"}, " -- -a AK"},  // past "--" nothing is an option
      {{"-k\n"}, " -k"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = head;
    args.insert(args.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(CommandLineWithout(flags, args, kKeyOptions),
              "quorva compute images import img -b bkt -f file.tgz" + c.want)
        << c.tail[0];
  }
  // Keys before the positional argument, and a run without arguments.
  EXPECT_EQ(
      CommandLineWithout(flags, {"-a", "AK", "compute", "images", "import", "-sSK", "img"}, kKeyOptions),
      "quorva compute images import img");
  EXPECT_EQ(CommandLineWithout(flags, {}, kKeyOptions), "quorva");
}

}  // namespace
}  // namespace quorva::util
