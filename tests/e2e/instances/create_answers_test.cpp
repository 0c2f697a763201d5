// `compute instances create`: how the service's answer is reported, and the user data sent (and
// never logged).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/instances/instances_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::Not;

// Each Run supplies image img and network net ahead of the extra words.
class InstancesCreateAnswers : public Instances {
 protected:
  // Creation of vm from the image img on the network net.
  RunResult Run(std::vector<std::string> extra = {}) {
    extra.insert(extra.begin(), {"-i", "img", "-n", "net"});
    return Create(extra);
  }
};

TEST_F(InstancesCreateAnswers, EachReportedInstanceIsPrinted) {
  const std::string empty = "[error] Empty created VM Instance (unknown error)\n";
  const std::string failed = "[error] Error while doing 'create' on \"vm\" VM Instance:\n ";
  struct Case {
    int status;
    std::string body;
    int wantStatus;
    std::string out, err;
  };
  // At 200 or 201 an entry counts only with a vvmInstanceID. At 202 an entry with a serverName is
  // reported as "Performing create", while an entry with only an ID, or a null, is empty. Each
  // empty entry prints an error at once and is repeated in the final error. "[]" prints nothing
  // and exits 0. An empty body exits 1 with "No VM Instance created".
  const std::vector<Case> cases = {
      {201, R"([{"vvmInstanceID":"id-1"}])", 0,
       "VM Instance created with ID: id-1 (complete VM Instance creation is not immediate)\n", ""},
      {200, R"([{"serverName":"vm"}])", 1, "",
       empty + failed + "Empty created VM Instance (unknown error)\n\n"},
      {202, R"([{"vvmInstanceID":"id-1","serverName":"vm-1"},{"serverName":"vm-2"}])", 0,
       "Performing create of \"vm-1\" VM Instance (complete VM Instance create operation is not immediate)\n"
       "Performing create of \"vm-2\" VM Instance (complete VM Instance create operation is not immediate)\n",
       ""},
      {202, R"([{"serverName":"vm-1"},null,{"vvmInstanceID":"id-3"}])", 1,
       "Performing create of \"vm-1\" VM Instance (complete VM Instance create operation is not immediate)\n",
       empty + empty + failed +
           "Empty created VM Instance (unknown error)\nEmpty created VM Instance (unknown error)\n\n"},
      {201, "[]", 0, "", ""},
      {201, "", 1, "", failed + "No VM Instance created\n"},
      {422, R"({"description":"quota exceeded"})", 1, "", failed + "quota exceeded\n"},
  };
  for (const Case& c : cases) {
    fake.Clear();
    // Basics and Created register the reads and the creation answer again for this case, after the
    // request log is cleared.
    Basics();
    Created(c.status, c.body);
    RunResult r = Run();
    EXPECT_EQ(r.status, c.wantStatus) << c.body;
    EXPECT_EQ(r.out, c.out) << c.body;
    EXPECT_EQ(r.err, c.err) << c.body;
  }
}

TEST_F(InstancesCreateAnswers, UserDataIsSentEncodedOnceAndNeverLogged) {
  const std::string script = "#!/bin/sh\necho secret-token-42\n";
  const std::string encoded = "IyEvYmluL3NoCmVjaG8gc2OgffE0MENif4GmRYEwCg==";
  const std::string wrapped = "IyEvYmluL3NoCmVjaG8gc2Vj\ncmV0LXRva2VuLTQyCg==\n";
  struct Case {
    std::string file;
    nlohmann::json want;  // the userData sent, null for none
  };
  // A plain script is encoded once. Text that is already encoded, even with line breaks, is sent
  // exactly as read. An empty file leaves userData out of the body.
  const std::vector<Case> cases = {
      {script, encoded},
      {wrapped, wrapped},  // already encoded: sent as read
      {"", nullptr},
  };
  for (const Case& c : cases) {
    fake.Clear();
    Basics();
    const auto file = sb.WriteFile("user-data", c.file);
    RunResult r = Run({"-u", file.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    const nlohmann::json body = SentBody();
    if (c.want.is_null()) {
      EXPECT_FALSE(body.contains("userData")) << body.dump();
    } else {
      EXPECT_EQ(body["userData"], c.want);
    }
  }

  // A debug run writes neither form to the console nor to the log file.
  sb.WriteFile("quorva/config.json",
               nlohmann::json({{"debug", {{"servicehost", fake.HostPort()}}},
                               {"core", {{"tenantid", "t-1"}, {"cloudid", "ci-1"}}},
                               {"log", {{"fileLevels", {"debug", "info", "warning", "error"}}}}})
                   .dump());
  for (const std::string& text : {script, wrapped}) {
    fake.Clear();
    Basics();
    const auto file = sb.WriteFile("user-data", text);
    RunResult r = Run({"-u", file.string(), "-V", "debug", "-L", "debug.log"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string log = sb.ReadFile("quorva/logs/debug.log");
    // The create operation must appear in both places, which shows logging was on.
    EXPECT_THAT(r.err, HasSubstr("createVMInstance"));
    EXPECT_THAT(log, HasSubstr("createVMInstance"));
    // These are the plain token and substrings of the two encoded texts; none may appear on stderr
    // or in the log.
    for (const std::string& secret :
         {std::string("secret-token-42"), std::string("c2OgffE0MENif4GmRYEw"),
          std::string("IyEvYmluL3NoCmVjaG8gc2Vj"), std::string("cmV0LXRva2VuLTQyCg")}) {
      EXPECT_THAT(r.err, Not(HasSubstr(secret)));
      EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
  }
}

}  // namespace
}  // namespace instances_e2e
