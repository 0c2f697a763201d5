// The command tree, help, usage and the framework's errors, through the built binary.

#include <gtest/gtest.h>

#include "cli_runner.h"

using quorva::testing::Sandbox;

namespace {

// The global flag block that closes compute's help and the usage printed after flag errors.
const std::string kGlobalFlags =
    "Global Flags:\n"
    "  -F, --format string      Available formats: 'table', 'yaml', 'json', 'csv'.\n"
    "                            Default is command specific.\n"
    "                            Can be used with describe and list subcommands.\n"
    "  -D, --log.dir string     Override Log file directory\n"
    "  -L, --log.file string    Override Log file name\n"
    "  -V, --verbosity string   Override Log verbosity\n";

// The beginning of compute's help; the groups it lists grow as areas join it.
const std::string kComputeHelp =
    "quorva compute CLI gives access to \"clouds\", \"images\", \"instances\", \"networks\", \"sshkeys\", "
    "\"volumes\" subcommands\n"
    "\n"
    "Usage:\n"
    "  quorva compute [flags]\n"
    "  quorva compute [command]\n"
    "\n"
    "Available Commands:\n";
// Compute's own flag section followed by the global block and the pointer to sub-command help. It
// is searched for as a whole in GlobalFlagsAreAcceptedAnywhere.
const std::string kComputeFlags =
    "Flags:\n"
    "  -h, --help   help for compute\n"
    "\n" +
    kGlobalFlags + "\nUse \"quorva compute [command] --help\" for more information about a command.\n";

}  // namespace

// A bare group or an unknown word under it shows help with status 1, while an explicit help
// request gives status 0. In every case stderr stays empty. config set alone and sshkeys alone
// exit 0, but an unknown word under them exits 1.
TEST(Root, HelpAndGroupStatuses) {
  Sandbox box;
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string outStart;  // stdout begins with this
  };
  const std::vector<Case> cases = {
      {{}, 1, "CLI for Norvan® Vantor Systems™ for Google Cloud Platform.\n\n The quorva command line tool"},
      {{"--help"}, 0, "CLI for Norvan® Vantor Systems™ for Google Cloud Platform."},
      {{"-h"}, 0, "CLI for Norvan® Vantor Systems™ for Google Cloud Platform."},
      {{"help"}, 0, "CLI for Norvan® Vantor Systems™ for Google Cloud Platform."},
      {{"compute"}, 1, kComputeHelp},
      {{"compute", "nosuch"}, 1, kComputeHelp},
      {{"compute", "--help"}, 0, kComputeHelp},
      {{"help", "compute"}, 0, kComputeHelp},
      {{"-V", "debug", "compute", "-h"}, 0, kComputeHelp},
      {{"config"},
       1,
       "Commands configuration to manage quorva config.\n Possibility to set, list properties.\n\nUsage:"},
      {{"config", "feature"},
       1,
       "Manage experimental feature flags.\n\nUsage:\n  quorva config feature [flags]\n"},
      {{"config", "feature", "bogus"}, 1, "Manage experimental feature flags.\n\nUsage:"},
      {{"config", "set"}, 0, "Set Configuration Parameters\n\n"},
      // A word that names nothing sets nothing.
      {{"config", "set", "clooud", "C2"}, 1, "Set Configuration Parameters\n\n"},
      {{"compute", "sshkeys"}, 0, "SSH Keys management commands."},
      {{"compute", "sshkeys", "nosuch"}, 1, "SSH Keys management commands."},
  };
  for (const auto& c : cases) {
    auto r = box.Run(c.args);
    // The label names up to the first two words, for failure messages only.
    std::string label = c.args.empty() ? "(none)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(r.status, c.status) << label << "\n" << r.err;
    EXPECT_TRUE(r.out.starts_with(c.outStart)) << label << "\n" << r.out;
    EXPECT_EQ(r.err, "") << label;
  }
}

TEST(Root, RootHelpListsCommandsAndLocalFlags) {
  Sandbox box;
  auto r = box.Run({"--help"});
  // The root command list is matched as one block, so order, spacing and the padded descriptions
  // must stay exactly as shown.
  EXPECT_NE(r.out.find("Usage:\n  quorva [flags]\n  quorva [command]\n\nAvailable Commands:\n"
                       "  auth                Authorization for quorva\n"
                       "  completion          Generate completion script\n"
                       "  compute             quorva compute\n"
                       "  config              Configuration for quorva\n"
                       "  docs                Generate documentation for quorva\n"
                       "  help                Help about any command\n"
                       "  private-connections Manage Private Connection(s)\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Flags:\n  -F, --format string      Available formats"), std::string::npos);
  EXPECT_NE(r.out.find("  -h, --help               help for quorva\n"), std::string::npos);
  // Root help must end with its pointer line and nothing after it.
  EXPECT_TRUE(r.out.ends_with("Use \"quorva [command] --help\" for more information about a command.\n"));
}

// Framework errors go to stderr only and always exit 1. Near-miss command names get a "Did you
// mean this?" suggestion, and flag errors are followed by the command's usage.
TEST(Root, FrameworkErrorsEndWithStatusOne) {
  Sandbox box;
  struct Case {
    std::vector<std::string> args;
    std::string errStart;
    bool withUsage;  // followed by the usage text rather than the "Run ... --help" line
  };
  const std::vector<Case> cases = {
      {{"comput"},
       "Error: unknown command \"comput\" for \"quorva\"\n\nDid you mean this?\n\tcompute\n\n"
       "Run 'quorva --help' for usage.\n",
       false},
      {{"conf"}, "Error: unknown command \"conf\" for \"quorva\"\n\nDid you mean this?\n\tconfig\n\n", false},
      {{"xyzzy"}, "Error: unknown command \"xyzzy\" for \"quorva\"\nRun 'quorva --help' for usage.\n", false},
      {{"compute", "--bogus"}, "Error: unknown flag: --bogus\nUsage:\n  quorva compute [flags]\n", true},
      {{"compute", "-Z"},
       "Error: unknown shorthand flag: 'Z' in -Z\nUsage:\n  quorva compute [flags]\n",
       true},
      {{"compute", "--format"}, "Error: flag needs an argument: --format\nUsage:\n", true},
      {{"compute", "-F"},
       "Error: flag needs an argument: 'F' in -F\nUsage:\n  quorva compute [flags]\n",
       true},
  };
  for (const auto& c : cases) {
    auto r = box.Run(c.args);
    // Labels use only the first word; stdout must stay empty in every case.
    EXPECT_EQ(r.status, 1) << c.args[0];
    EXPECT_TRUE(r.err.starts_with(c.errStart)) << r.err;
    EXPECT_EQ(r.out, "") << c.args[0];
    // compute has sub-commands: its usage ends with the line that points at their help.
    if (c.withUsage) {
      // After a flag error, the usage ends with the global block, the pointer line and one extra
      // blank line.
      EXPECT_TRUE(r.err.ends_with(kGlobalFlags +
                                  "\nUse \"quorva compute [command] --help\" for more information about a "
                                  "command.\n\n"))
          << r.err;
    }
  }
}

// Global flags work before the group, after it, with "=", and joined to a short flag ("-Fjson"),
// and the help stays the same.
TEST(Root, GlobalFlagsAreAcceptedAnywhere) {
  Sandbox box;
  for (const auto& args : std::vector<std::vector<std::string>>{{"-F", "json", "compute", "-h"},
                                                                {"compute", "--format=json", "-h"},
                                                                {"compute", "-h", "-Fjson"},
                                                                {"--log.file", "x", "compute", "-h"}}) {
    auto r = box.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with(kComputeHelp)) << r.out;
    EXPECT_NE(r.out.find(kComputeFlags), std::string::npos) << r.out;
  }
}

TEST(Root, HelpOfAGroupWithAWordThatNamesNothingUnderItFails) {
  Sandbox box;
  // Both variables are set in the sandbox's environment before any run, so every group below is
  // checked with them present.
  box.env["SPP_ENABLED"] = "1";
  box.env["SM_ENABLED"] = "1";
  const std::vector<std::vector<std::string>> groups = {
      {"auth"},
      {"auth", "sa"},
      {"compute"},
      {"compute", "capacities"},
      {"compute", "clouds"},
      {"compute", "events"},
      {"compute", "images"},
      {"compute", "instances"},
      {"compute", "networks"},
      {"compute", "networks", "ports"},
      {"compute", "pgroups"},
      {"compute", "snapshots"},
      {"compute", "spp"},
      {"compute", "spp", "pgroup"},
      {"compute", "sshkeys"},
      {"compute", "storage-migration"},
      {"compute", "volume-groups"},
      {"compute", "volumes"},
      {"compute", "volumes", "clones"},
      {"compute", "volumes", "replication"},
      {"compute", "volumes", "transfer"},
      {"config"},
      {"config", "feature"},
      {"config", "set"},
      {"private-connections"},
      {"tasks"},
  };
  // words is a copy, so adding "help" and "nosuch" leaves the group list unchanged for the next
  // loop pass.
  for (std::vector<std::string> words : groups) {
    words.insert(words.begin(), "help");
    SCOPED_TRACE(::testing::PrintToString(words));
    const auto alone = box.Run(words);
    EXPECT_EQ(alone.status, 0);
    // An unknown last word gives the same help text as the group alone, with status 1 and an empty
    // stderr.
    words.push_back("nosuch");
    const auto r = box.Run(words);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, alone.out);  // the group's help, as before
    EXPECT_EQ(r.err, "");
  }
}

TEST(Root, HelpCommandWithUnknownTopic) {
  Sandbox box;
  // An unknown help topic prints nothing to stdout. stderr gets the topic message followed by the
  // root usage, and the status is 1.
  auto r = box.Run({"help", "nosuch"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("Unknown help topic [`nosuch`]\nUsage:\n  quorva [flags]\n")) << r.err;
}
