// The feature gate of `compute spp`: the group exists only while the feature "spp" is on, from
// config.json or the environment, which overrides the file.

#include "spp_fixture.h"

namespace spp_e2e {
namespace {

class SppFeature : public SppTest {
 protected:
  // Present reports whether compute's help lists spp as a subcommand, matched as an indented entry
  // at the start of a line.
  bool Present() {
    RunResult help = sb.Run({"compute", "--help"});
    EXPECT_EQ(help.status, 0);
    return help.out.find("\n  spp ") != std::string::npos;
  }
};

// The environment variable overrides the file both ways. 1, t and TRUE switch the feature on, 0
// switches it off, and an empty value leaves it off.
TEST_F(SppFeature, FromTheFileAndTheEnvironment) {
  struct Case {
    const char* what;
    std::optional<bool> file;
    std::optional<std::string> env;
    bool on;
  };
  std::vector<Case> cases = {
      {"nothing", std::nullopt, std::nullopt, false},
      {"file on", true, std::nullopt, true},
      {"file off", false, std::nullopt, false},
      {"env 1", std::nullopt, "1", true},
      {"env t", std::nullopt, "t", true},
      {"env TRUE", std::nullopt, "TRUE", true},
      {"env 0 over file on", true, "0", false},
      {"env TRUE over file off", false, "TRUE", true},
      {"env empty", std::nullopt, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The config is rewritten for every case, and features.spp is written only when the case gives
    // a file value.
    nlohmann::json config = {{"core", {{"cloudid", "ci-1"}}}};
    if (c.file) config["features"]["spp"] = *c.file;
    WriteConfig(config);
    // Assigning nullopt must remove the variable SetUp set to "1", since the "nothing" case
    // expects the feature off.
    sb.env["SPP_ENABLED"] = c.env;
    EXPECT_EQ(Present(), c.on);
  }
}

// With the feature off, compute does not know spp. It prints its own help and exits 1, and no
// request is sent.
TEST_F(SppFeature, OffMeansComputeTakesTheWordAndNothingRuns) {
  sb.env["SPP_ENABLED"] = std::nullopt;
  RunResult r = sb.Run({"compute", "spp", "list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, ::testing::StartsWith("quorva compute CLI"));
  EXPECT_TRUE(fake.Requests().empty());

  // Nor do the documentation pages and the completion of compute know it.
  sb.workDir = sb.root() / "work";
  std::filesystem::create_directories(sb.workDir);
  ASSERT_EQ(sb.Run({"docs"}).status, 0);
  EXPECT_TRUE(std::filesystem::exists(sb.workDir / "quorva-doc" / "quorva_compute.md"));
  // The compute page is still generated, but no spp page is.
  EXPECT_FALSE(std::filesystem::exists(sb.workDir / "quorva-doc" / "quorva_compute_spp.md"));
  EXPECT_THAT(sb.Run({"__complete", "compute", "s"}).out, ::testing::Not(HasSubstr("spp")));

  sb.env["SPP_ENABLED"] = "true";
  // The earlier pages are removed so that the existence check sees only what the feature-on run
  // produced.
  std::filesystem::remove_all(sb.workDir / "quorva-doc");
  ASSERT_EQ(sb.Run({"docs"}).status, 0);
  EXPECT_TRUE(std::filesystem::exists(sb.workDir / "quorva-doc" / "quorva_compute_spp_pgroup_remove.md"));
  EXPECT_THAT(sb.Run({"__complete", "compute", "s"}).out, HasSubstr("spp"));
}

// Each group, run bare or with an unknown word, prints its command list and exits 1. An explicit
// --help exits 0 and lists the six pgroup subcommands in alphabetical order.
TEST_F(SppFeature, OnTheGroupsPrintTheirHelpWithStatus1) {
  for (std::vector<std::string> words :
       std::vector<std::vector<std::string>>{{"compute", "spp"},
                                             {"compute", "spp", "nope"},
                                             {"compute", "spp", "pgroup"},
                                             {"compute", "spp", "pgroup", "x"}}) {
    SCOPED_TRACE(::testing::PrintToString(words));
    RunResult r = sb.Run(words);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out, HasSubstr("Available Commands:"));
  }
  RunResult r = sb.Run({"compute", "spp", "pgroup", "--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, HasSubstr("  add         Add one or more SPPs to an SPP Placement Group\n"
                               "  create      Create an SPP Placement Group\n"
                               "  delete      Delete an SPP Placement Group\n"
                               "  describe    Describe an SPP Placement Group\n"
                               "  list        List all SPP Placement Groups\n"
                               "  remove      Remove an SPP from an SPP Placement Group\n"));
}

}  // namespace
}  // namespace spp_e2e
