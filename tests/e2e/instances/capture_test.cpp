// `compute instances capture`: the option checks, the body sent, the outcome texts, the task-ID line
// and its round trip into `tasks list`, and that the object-storage keys reach nothing but the body.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/instances/acting_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

const std::string kCapture = kVM + "/capture";

// Every run captures instance vm under the name img. Answer sets how the service replies to the
// capture POST.
class Capture : public Acting {
 protected:
  RunResult Run(const std::vector<std::string>& extra) const {
    std::vector<std::string> words = {"capture", "vm", "-n", "img"};
    words.insert(words.end(), extra.begin(), extra.end());
    return Instance(words);
  }
  void Answer(int status, const std::string& body) { fake.On("POST", kCapture, {status, body}); }
};

TEST_F(Capture, BodiesAndOutcomes) {
  const std::string tail = "\" VM Instance (complete Instance capture is not immediate)\n";
  struct Case {
    std::vector<std::string> extra;
    int status;
    std::string answer, body, out;
  };
  const std::vector<Case> cases = {
      {{"-d", "image-catalog"},
       202,
       R"({"imageID":"i-1"})",
       R"({"captureDestination":"image-catalog","captureName":"img","captureVolumeIDs":null})",
       "Image created with \"i-1\" ID on \"image-catalog\" while doing \"capture\" on \"vm" + tail},
      {{"-d", "cloud-storage", "-b", "gs://bkt/folder", "-a", "AK", "-s", "SK", "-v", "d1,d2", "-v", "d3"},
       200,
       R"({"imageID":"i-1"})",
       R"({"captureDestination":"cloud-storage","captureName":"img","captureVolumeIDs":["d1","d2","d3"],)"
       R"("cloudStorageAccessKey":"AK","cloudStorageImagePath":"bkt/folder","cloudStorageSecretKey":"SK"})",
       "Image created with \"i-1\" ID on \"image-catalog\" and with \"bkt/folder/img\" Name on "
       "\"cloud-storage\", "
       "while doing \"capture\" on \"vm" +
           tail},
      {{"-d", "both", "-b", "bkt//x/../", "-a", "AK", "-s", "SK"},
       202,
       "{}",
       R"({"captureDestination":"both","captureName":"img","captureVolumeIDs":null,)"
       R"("cloudStorageAccessKey":"AK","cloudStorageImagePath":"bkt//x/../","cloudStorageSecretKey":"SK"})",
       "Image created with \"bkt/img\" Name on \"cloud-storage\", while doing \"capture\" on \"vm" + tail},
      {{"-d", "image-catalog"},
       202,
       "[1]",
       R"({"captureDestination":"image-catalog","captureName":"img","captureVolumeIDs":null})",
       "Performing capture of \"vm\" VM Instance (complete VM Instance capture operation is not "
       "immediate)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    fake.Clear();
    // SetUp runs again for each case after Clear, which re-registers the GET of vm.
    SetUp();
    // The volume reads d1 to d3 succeed, so the volumes of the second case pass the attachment
    // check.
    for (const std::string d : {"d1", "d2", "d3"}) fake.On("GET", kVM + "/volumes/" + d, {200, "{}"});
    Answer(c.status, c.answer);
    RunResult r = Run(c.extra);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(Changes(), std::vector<std::string>{"POST " + kCapture});
    EXPECT_EQ(nlohmann::json::parse(ChangeBody()), nlohmann::json::parse(c.body));
  }
}

TEST_F(Capture, OptionProblemsAreReportedTogetherAndNothingIsSent) {
  const std::string mandatory =
      " - Options \"--accesskey\", \"--secretkey\" and \"--bucketname\" are mandatory if \"--destination\" "
      "is set "
      "to \"cloud-storage\" or \"both\"\"\n";
  const std::string useless =
      " - Options \"--accesskey\", \"--secretkey\" and \"--bucketname\" are useless if \"--destination\" is "
      "set "
      "to \"image-catalog\"\n";
  const std::string notAttached = "\" incorrect: this Volume is not attached to \"vm\" VM Instance\n\n";
  struct Case {
    std::vector<std::string> extra;
    std::string problems;
  };
  const std::vector<Case> cases = {
      {{"-d", "Image-Catalog", "-a", "AK"},
       " - Option \"--destination Image-Catalog\" incorrect: value must be one of "
       "{\"image-catalog\",\"cloud-storage\",\"both\"} options\n"},
      {{"-d", "cloud-storage", "-b", "gs://", "-a", "AK", "-s", "SK"}, mandatory},
      {{"-d", "both", "-b", "bkt", "-s", "SK"}, mandatory},
      {{"-d", "image-catalog", "-a", "AK"}, useless},
      {{"-d", "image-catalog", "-b", "bkt"}, useless},
      {{"-d", "image-catalog", "-v", "v1", "--volume", "v2"},
       " - Option \"--volume v1" + notAttached + " - Option \"--volume v2" + notAttached},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problems);
    // A ready answer for the POST makes the empty Changes below show that validation stopped the
    // run, not a missing route.
    Answer(202, R"({"imageID":"i-1"})");
    RunResult r = Run(c.extra);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "[error] Error: invalid capture options.\n" + c.problems + "\n");
    EXPECT_TRUE(Changes().empty());
  }
}

TEST_F(Capture, FailuresBeforeAndAfterTheRequest) {
  // A 400 whose text holds "(status 202)" is still a refusal.
  Answer(400, R"x({"description":"refused (status 202)"})x");
  RunResult refused = Run({"-d", "image-catalog"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_THAT(refused.err,
              ::testing::StartsWith("[error] Error while doing 'capture' on \"vm\" VM Instance:\n"));
  EXPECT_THAT(refused.err, HasSubstr("refused (status 202)"));

  // An instance that cannot be read stops the command before the options are looked at.
  fake.On("GET", kVM, {404, R"({"description":"vm not found"})"});
  RunResult missing = Run({"-d", "nowhere"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err,
              ::testing::StartsWith("[error] Error while doing 'capture' on \"vm\" VM Instance:\n"));
  EXPECT_THAT(missing.err, ::testing::EndsWith("\n\n"));
  EXPECT_THAT(missing.err, ::testing::Not(HasSubstr("--destination")));

  RunResult noName = Instance({"capture", "vm", "-d", "both"});
  EXPECT_EQ(noName.status, 1);
  EXPECT_THAT(noName.err, HasSubstr("required flag(s) \"name\" not set"));
}

// --taskID, or -k, adds the follow-up line naming the task. --taskID=false and leaving the flag
// out add nothing.
TEST_F(Capture, TaskIDShownOnRequest) {
  const std::string started =
      "Image created with \"i-1\" ID on \"image-catalog\" while doing \"capture\" on \"vm\" VM Instance "
      "(complete Instance capture is not immediate)\n";
  Answer(202, R"({"imageID":"i-1","taskID":"t-7"})");
  RunResult plain = Run({"-d", "image-catalog"});
  EXPECT_EQ(plain.out, started);
  RunResult shown = Run({"-d", "image-catalog", "--taskID"});
  EXPECT_EQ(shown.out,
            started +
                "\nFollow progression of capture using this \"t-7\" task, \nby running the command "
                "\"quorva tasks describe t-7\"\n");
  RunResult off = Run({"-d", "image-catalog", "--taskID=false"});
  EXPECT_EQ(off.out, started);

  // No task ID, or one that is blank or not text: no ID.
  for (const std::string answer :
       {R"({"imageID":"i-1"})", R"({"imageID":"i-1","taskID":" "})", R"({"imageID":"i-1","taskID":7})",
        R"({"imageID":"i-1","taskID":{"id":"t"}})"}) {
    SCOPED_TRACE(answer);
    Answer(202, answer);
    RunResult none = Run({"-d", "image-catalog", "-k"});
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out, started + "No taskID available\n");
  }
  RunResult quiet = Run({"-d", "image-catalog"});
  EXPECT_EQ(quiet.out, started);
  // An image ID that is not text names no image either.
  Answer(202, R"({"imageID":["i-1"],"taskID":"t-7"})");
  RunResult noImage = Run({"-d", "image-catalog"});
  EXPECT_EQ(noImage.status, 0) << noImage.err;
  EXPECT_EQ(
      noImage.out,
      "Performing capture of \"vm\" VM Instance (complete VM Instance capture operation is not immediate)\n");
}

// A run at debug level with debug among the file levels, the keys given in every accepted form: they
// go into the request body and nowhere else, and the task-ID line names the command without them.
TEST_F(Capture, TheKeysReachOnlyTheBodyAndTheTaskLineRoundTrips) {
  nlohmann::json config = Config();
  // Debug goes to the console and to the log files, so keys would be visible in both places if
  // they were printed.
  config["log"] = {{"level", "debug"}, {"fileLevels", {"debug", "info", "warning", "error"}}};
  sb.WriteFile("quorva/config.json", config.dump());
  sb.env["TZ"] = "UTC";
  Answer(202, R"({"imageID":"i-1","taskID":"t-9"})");
  // The keys are given as attached short flags, "=" forms, separate arguments and flags bundled
  // after -k. The last ones given win, AK6 and SK4, as checked below.
  RunResult r = Instance({"capture", "vm",  "-aAK1",  "-d",          "cloud-storage", "--accesskey=AK2",
                          "-n",      "img", "-s",     "SK1",         "--secretkey",   "SK2",
                          "-b",      "bkt", "-s=SK3", "--accesskey", "AK3",           "-a=AK4",
                          "-ka",     "AK5", "-ksSK4", "-kaAK6"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The recorded line drops every key flag and its value, keeps the remaining words in order, and
  // turns each bundle starting with -k ("-ka", "-ksSK4", "-kaAK6") into a bare -k, which gives
  // three.
  const std::string line = "quorva compute instances capture vm -d cloud-storage -n img -b bkt -k -k -k";
  EXPECT_THAT(r.err, HasSubstr("[debug] TaskID for command [" + line + "] :  t-9 \n"));
  std::string logs;
  // Every file in the logs directory is read, so a key written to any log file is caught.
  for (const auto& entry : std::filesystem::directory_iterator(sb.appDir() / "logs")) {
    logs += sb.ReadFile("quorva/logs/" + entry.path().filename().string());
  }
  EXPECT_THAT(logs, HasSubstr("TaskID for command [" + line + "]"));
  for (const std::string& where : {r.out, r.err, logs}) {
    // None of the ten key values may appear on stdout, on stderr or in any log.
    for (const std::string key : {"AK1", "AK2", "AK3", "AK4", "AK5", "AK6", "SK1", "SK2", "SK3", "SK4"}) {
      EXPECT_EQ(where.find(key), std::string::npos) << key << " in " << where;
    }
  }
  const auto body = nlohmann::json::parse(ChangeBody());
  EXPECT_EQ(body["cloudStorageAccessKey"], "AK6");
  EXPECT_EQ(body["cloudStorageSecretKey"], "SK4");

  // With an empty config, `tasks list` still shows task t-9 together with the stripped command
  // line, so the task record was stored with that line.
  sb.WriteFile("quorva/config.json", "{}");
  RunResult tasks = sb.Run({"tasks", "list", "-F", "csv"});
  EXPECT_EQ(tasks.status, 0) << tasks.err;
  EXPECT_THAT(tasks.out, HasSubstr("t-9,"));
  EXPECT_THAT(tasks.out, HasSubstr(line));
}

}  // namespace
}  // namespace instances_e2e
