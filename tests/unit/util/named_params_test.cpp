/*
 * Tests the validator that CheckNamedParams builds from named parameters, each "one" or "many",
 * and from help commands. It is then called with a command and the positional words. Too few words
 * lists every parameter under "argument not set" or "arguments not set". Too many is reported only
 * when no parameter is "many". One help command gives a one-line hint; several give a list.
 */
#include "quorva/util/named_params.h"

#include <gtest/gtest.h>

using quorva::util::CheckNamedParams;

TEST(CheckNamedParams, TextsForTooFewAndTooMany) {
  platform::cli::Command cmd("x");
  struct Case {
    quorva::util::Args params;
    std::vector<std::string> help;
    std::vector<std::string> words;
    std::string error;  // empty: passes
  };
  const std::string oneHint =
      "\n\nTo help determie the arguments to pass use the following command:\n- quorva compute clouds list";
  const std::vector<Case> cases = {
      {{{"CloudID", "one"}},
       {"quorva compute clouds list"},
       {},
       "required argument not set:\n- CloudID" + oneHint + "\n"},
      {{{"CloudID", "one"}}, {"quorva compute clouds list"}, {"a"}, ""},
      {{{"CloudID", "one"}},
       {"quorva compute clouds list"},
       {"a", "b"},
       "provided too many arguments.  You must provide exactly 1:\n- CloudID" + oneHint + "\n"},
      {{}, {}, {}, ""},
      {{}, {}, {"a"}, "provided too many arguments.  You must provide exactly 0\n"},
      {{{"InstanceName", "one"}, {"VolumeName", "many"}},
       {},
       {"a"},
       "required arguments not set:\n- InstanceName\n- VolumeName\n"},
      {{{"InstanceName", "one"}, {"VolumeName", "many"}}, {}, {"a", "b", "c", "d"}, ""},
      {{{"A", "one"}},
       {"first", "second"},
       {},
       "required argument not set:\n- A\n\nTo help determie the arguments to pass use one or more of the "
       "following "
       "commands:\n- first\n- second\n"},
  };
  // An empty expected text means the call must succeed; otherwise the whole error text must match.
  for (const auto& c : cases) {
    auto r = CheckNamedParams(c.params, c.help)(cmd, c.words);
    EXPECT_EQ(r ? "" : r.error().text, c.error);
  }
}
