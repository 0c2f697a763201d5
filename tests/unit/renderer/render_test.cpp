/*
 * Tests how Render prints, logs, exits and reports errors, and how AlignColumns pads tab-separated
 * cells. The fixture routes Info and Error logging to hooks and swaps the exit call for one that
 * records its status. TearDown undoes both and any format source, because all three are
 * process-wide settings. Run captures stdout and stderr around one Render of a fixed Config and
 * returns the captured text with the result.
 */
#include "quorva/util/renderer/render.h"

#include <gtest/gtest.h>

#include "quorva/logging/logger.h"
#include "quorva/util/renderer/table.h"
#include "records.h"

namespace quorva::util::renderer {
namespace {

using namespace renderer_test;
using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logging::Log.ReplaceHooks({{1, logging::Levels({logging::Level::Info}), false},
                               {2, logging::Levels({logging::Level::Error}), false}});
    // Render's exit then only stores the status, so a test can check it and go on; the value -1
    // means it was never called.
    SetExit([this](int status) { exitStatus_ = status; });
  }
  // Resetting the hooks, exit and format source keeps one test's settings from reaching the next.
  void TearDown() override {
    logging::Log.ReplaceHooks({});
    SetExit(nullptr);
    SetFormatSource(nullptr);
  }
  struct Output {
    std::string out, err;
    bool ok;
    std::string error;
  };
  Output Run(const Options& options, std::string_view format = "csv") {
    CaptureStdout();
    CaptureStderr();
    auto r = Render(Config{"a", "b", "c", "d"}, format, options);
    // error is filled only on failure; on success it stays empty.
    Output o{GetCapturedStdout(), GetCapturedStderr(), r.has_value(), r ? "" : r.error().Text()};
    return o;
  }
  int exitStatus_ = -1;
};

TEST_F(RenderTest, SuccessPrintsAtInfoLevel) {
  Output o = Run({});
  EXPECT_TRUE(o.ok);
  // The header uses Config's csv tags and the row its four values, each line ending in a newline.
  EXPECT_EQ(o.out, "account_id,cloud_id,cloud_name,region\na,b,c,d\n");
  EXPECT_EQ(o.err, "");
}

TEST_F(RenderTest, JSONGetsItsLineEndFromTheLogger) {
  Output o = Run({}, "json");
  EXPECT_EQ(o.out.back(), '\n');
  // The last field, region "d", closes its quote, then the object closes on its own line, so the
  // text ends with a quote, newline, brace and newline.
  EXPECT_EQ(o.out.substr(o.out.size() - 4), "\"\n}\n");
}

TEST_F(RenderTest, OnSuccessReplacesThePrinting) {
  std::string got;
  Output o = Run({.OnSuccess = [&](const std::string& text) { got = text; }});
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(got, "account_id,cloud_id,cloud_name,region\na,b,c,d\n");
}

TEST_F(RenderTest, FailureWithZeroOptionsIsOnlyReturned) {
  // With no option set, an unsupported format is only returned: nothing is printed and the exit
  // hook is not called.
  Output o = Run({}, "xml");
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.error, "unsupported format=xml");
  EXPECT_EQ(o.out + o.err, "");
  EXPECT_EQ(exitStatus_, -1);
}

TEST_F(RenderTest, FailureLogsAndEndsWithStatusOne) {
  // "JSON" fails just like "xml", so format names are matched with their case; the error is logged
  // with an [error] prefix and exit gets status 1.
  Output o = Run({.LogError = true, .ExitOnError = true}, "JSON");
  EXPECT_EQ(o.err, "[error] unsupported format=JSON\n");
  EXPECT_EQ(exitStatus_, 1);
  EXPECT_EQ(o.out, "");
}

TEST_F(RenderTest, OnErrorDecidesAlone) {
  // Once OnError is set, its returned error is what Render gives back, and neither LogError nor
  // ExitOnError acts.
  Output o = Run({.LogError = true,
                  .ExitOnError = true,
                  .OnError = [](const Error& e) { return Errorf("wrapped: %v", e); }},
                 "toml");
  EXPECT_EQ(o.error, "wrapped: unsupported format=toml");
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(exitStatus_, -1);
}

TEST_F(RenderTest, GlobalFormatWins) {
  // The source receives the default "csv" and returns "yaml", so Render writes Config with its
  // yaml keys.
  SetFormatSource([](const std::string& def) { return def == "csv" ? std::string("yaml") : def; });
  Output o = Run({});
  EXPECT_EQ(o.out, "accountID: a\ncloudID: b\ncloudName: c\nregion: d\n");
}

TEST(Aligner, ColumnBlocks) {
  // Each tab ends a cell, and a column is padded to its longest cell plus two spaces: "ccc" gives
  // width 5, so "a" gets four spaces, and "bb" gives width 4.
  EXPECT_EQ(AlignColumns("a\tbb\t\nccc\td\t\n"), "a    bb  \nccc  d   \n");
  // a line with fewer cells ends the block of the columns it lacks
  EXPECT_EQ(AlignColumns("aaaa\tb\t\nx\n\tlong-cell\t\n"), "aaaa  b  \nx\n  long-cell  \n");
  EXPECT_EQ(AlignColumns(""), "");
  EXPECT_EQ(AlignColumns("no tabs"), "no tabs");
  // blocks of a later column nest inside those of an earlier one
  EXPECT_EQ(AlignColumns("a\tb\tc\t\nlong\tx\n\tyy\tz\t\nq\tr\ts\t\n"),
            "a     b  c  \nlong  x\n      yy  z  \nq     r   s  \n");
}

TEST(Aligner, ManyColumnsKeepTheStackFlat) {
  std::string header, row, want;
  // One line of 500000 one-character header cells sits over one line of two-character cells, so
  // every column is 4 wide: "h" gets three spaces and "vv" two.
  for (int i = 0; i < 500000; ++i) {
    header += "h\t";
    row += "vv\t";
    want += "h   ";
  }
  want += "\n";
  for (int i = 0; i < 500000; ++i) want += "vv  ";
  EXPECT_EQ(AlignColumns(header + "\n" + row + "\n"), want + "\n");
}

}  // namespace
}  // namespace quorva::util::renderer
