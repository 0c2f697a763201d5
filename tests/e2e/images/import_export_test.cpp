// `compute images import` and `export` through the binary: the bodies sent, the storage type of the
// region, the bucket forms, the task-ID line and its round trip into `tasks list`, and that the two
// object-storage keys reach nothing but the request body.

#include "e2e/images/images_fixture.h"

namespace images_e2e {
namespace {

using ::testing::Not;

// Only active types are accepted, so the errors below list {"tier1","tier0"}. tier1, which is
// active and flagged default, is sent when no -T is given.
const nlohmann::json kTypes = nlohmann::json::parse(
    R"([{"type":"tier1","state":"active","default":true},{"type":"tier3","state":"inactive"},)"
    R"({"type":"tier0","state":"active"}])");

class Import : public Images {
 protected:
  // Region answers both the tenant's cloud instances, which give ci-1's region, and the broker's
  // storage types. The default POST answer carries image i-9 and task t-7.
  void SetUp() override {
    Images::SetUp();
    Region(kTypes);
    Answer(201, R"({"imageID":"i-9","name":"img","taskref":{"taskID":"t-7","href":"/t"}})");
  }
  // Each call registers a new answer for the POST on the images path. Failures relies on the
  // latest registration being the one used.
  void Answer(int status, const std::string& body) { fake.On("POST", kImages, {status, body}); }
  // The base arguments give name img, bucket bkt, file file.tgz and both keys. Extra flags are
  // appended after them.
  RunResult Run(std::vector<std::string> more) {
    std::vector<std::string> args = {"compute", "images",   "import", "img",       "-b", "bkt",
                                     "-f",      "file.tgz", "-a",     "AK-secret", "-s", "SK-secret"};
    args.insert(args.end(), more.begin(), more.end());
    return sb.Run(args);
  }
  // This is the stdout line that opens every successful import. location is the bucket and file as
  // the binary prints them.
  std::string Started(const std::string& location) const {
    return "Image created with \"i-9\" ID while doing \"import\" operation on \"" + location +
           "\" Image (complete Image import is not immediate)\n";
  }
  // Posts returns the bodies of all recorded POSTs. An empty result shows that nothing was sent
  // for creation.
  std::vector<std::string> Posts() const {
    std::vector<std::string> out;
    for (const auto& r : fake.Requests()) {
      if (r.method == "POST") out.push_back(r.body);
    }
    return out;
  }
};

TEST_F(Import, WithTheRegionsDefaultStorageType) {
  // With no -T, the region default tier1 becomes diskType. The body's keys are in alphabetical
  // order, source is "url", and a newline ends it.
  RunResult r = Run({});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, Started("bkt/file.tgz"));
  EXPECT_EQ(
      Posts(),
      (std::vector<std::string>{
          R"({"accessKey":"AK-secret","bucketName":"bkt","diskType":"tier1","imageFilename":"file.tgz",)"
          R"("imageName":"img","secretKey":"SK-secret","source":"url"})"
          "\n"}));

  // -T tier0 overrides the default. -k appends the lines naming task t-7, taken from the answer's
  // taskref.
  RunResult k = Run({"-T", "tier0", "-k"});
  EXPECT_EQ(k.status, 0) << k.err;
  EXPECT_EQ(k.out,
            Started("bkt/file.tgz") +
                "\nFollow progression of image import using this \"t-7\" task, \nby running the command "
                "\"quorva tasks describe t-7\"\n");
  EXPECT_THAT(fake.LastRequest().body, HasSubstr("\"diskType\":\"tier0\""));

  // An image that existed, without task, and answers whose task ID is blank.
  for (const std::string answer : {R"({"imageID":"i-9"})", R"({"imageID":"i-9","taskref":{"taskID":""}})",
                                   R"({"imageID":"i-9","taskref":{"taskID":" \t"}})"}) {
    SCOPED_TRACE(answer);
    // The answers have no taskref, an empty taskID, or a taskID made only of whitespace. Each
    // still succeeds and prints "No taskID available" after the start line.
    Answer(200, answer);
    RunResult none = Run({"--taskID"});
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out, Started("bkt/file.tgz") + "No taskID available\n");
  }
}

TEST_F(Import, BucketsAndLocations) {
  // sentBucket is the bucketName expected in the body, where empty means the key is absent.
  // location is the text printed in the start line.
  struct Case {
    std::string bucket, file, sentBucket, location;
  };
  std::vector<Case> cases = {
      {"gs://bkt/images", "f.ova", "bkt/images", "bkt/images/f.ova"},
      {"GS://bkt", "f.ova", "GS://bkt", "GS:/bkt/f.ova"},
      {"gs:/x", "f.ova", "gs:/x", "gs:/x/f.ova"},
      {"gs://", "f.ova", "", "f.ova"},
      {"b/", "/dir//f.ova", "b/", "b/dir/f.ova"},
      {"b/./c/..", "../f.ova", "b/./c/..", "f.ova"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bucket);
    fake.Clear();
    // Each case starts from cleared requests and a fresh SetUp, so LastRequest is this case's
    // POST.
    SetUp();
    RunResult r = sb.Run({"compute", "images", "import", "img", "--bucketname", c.bucket, "--filename",
                          c.file, "--accesskey", "AK", "--secretkey", "SK"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Started(c.location));
    const auto body = nlohmann::json::parse(fake.LastRequest().body);
    EXPECT_EQ(body.value("bucketName", "<none>"), c.sentBucket.empty() ? "<none>" : c.sentBucket);
    // Only the printed location is cleaned; imageFilename is sent exactly as given.
    EXPECT_EQ(body["imageFilename"], c.file);
  }
}

TEST_F(Import, StorageTypesThatCannotBeUsed) {
  // A case mismatch (TIER1), an inactive type (tier3) and an unknown type (tier9) are all refused
  // the same way. None of them reaches a POST.
  for (const std::string type : {"TIER1", "tier3", "tier9"}) {
    SCOPED_TRACE(type);
    fake.Clear();
    SetUp();
    RunResult r = Run({"-T", type});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "[error]  - Option \"--storagetype " + type +
                         "\" incorrect: value must be one of {\"tier1\",\"tier0\"} options\n\n");
    EXPECT_TRUE(Posts().empty());
  }
  // No default in the region: the error, the allowed types and the help.
  fake.Clear();
  // The region has an active type but no default, and no -T is given. The run fails, lists the one
  // allowed type as a warning, and prints the command's usage on stdout.
  Region(nlohmann::json::parse(R"([{"type":"tier1","state":"active"}])"));
  RunResult noDefault = Run({});
  EXPECT_EQ(noDefault.status, 1);
  EXPECT_EQ(noDefault.err,
            "[error] Error: No default storage type. The option \"--storagetype\" is required.\n"
            "[warning]   - Option \"--storagetype\" : value must be one of {\"tier1\"} options\n");
  EXPECT_THAT(noDefault.out, ::testing::StartsWith("Import a new Image for a Cloud Instance.\n\nUsage:\n"));
  // A default flagged on an inactive type is refused like a given one.
  fake.Clear();
  // The region's only type is inactive yet flagged default. It is picked as the default and then
  // refused, and with no active type the allowed set prints as "<no value>".
  Region(nlohmann::json::parse(R"([{"type":"tier3","state":"inactive","default":true}])"));
  RunResult inactive = Run({});
  EXPECT_EQ(inactive.status, 1);
  EXPECT_EQ(
      inactive.err,
      "[error]  - Option \"--storagetype tier3\" incorrect: value must be one of { <no value> } options\n\n");
  // The broker cannot tell the region's types: no type is known.
  fake.Clear();
  Region(kTypes);
  // Registered after Region, this 500 from the broker leaves no type known, so even tier1 is
  // refused and nothing is posted.
  fake.On("GET", "/broker/v1/storage-types", {500, "{}"});
  RunResult broker = Run({"-T", "tier1"});
  EXPECT_EQ(broker.status, 1);
  EXPECT_THAT(broker.err, HasSubstr("value must be one of { <no value> } options\n"));
  EXPECT_TRUE(Posts().empty());
}

TEST_F(Import, Failures) {
  // A format that cannot be rendered fails before any request.
  RunResult format = Run({"-F", "xml"});
  EXPECT_EQ(format.status, 1);
  EXPECT_EQ(format.err,
            "[error] Error while doing 'import' on \"bkt/file.tgz\" Image:\n unsupported format=xml\n");
  EXPECT_TRUE(fake.Requests().empty());

  // A 201 answer without imageID is treated as a failed import.
  Answer(201, R"({"name":"img"})");
  RunResult noID = Run({});
  EXPECT_EQ(noID.status, 1);
  EXPECT_EQ(noID.out, "");
  EXPECT_EQ(
      noID.err,
      "[error] Error while doing 'import' on \"bkt/file.tgz\" Image:\n Empty Image got when doing \"import\" "
      "(unknown error)\n");

  // An error status is shown raw, with the templated path, the status and the operation's name.
  Answer(422, R"({"description":"bad file"})");
  RunResult refused = Run({});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "[error] Error while doing 'import' on \"bkt/file.tgz\" Image:\n [POST "
            "/quorva/v1/cloud-instances/{cloud_instance_id}/images][422] "
            "quorvaCloudinstancesImagesPostUnprocessableEntity "
            "{\"description\":\"bad file\"}\n");

  // A config without cloudID fails before the import is attempted.
  WriteConfig({{"tenantID", "t-1"}});
  RunResult noCloud = Run({});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err, HasSubstr("[error] Error: \"CloudID\" is not set in configuration."));

  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  // Once signed out, the first failing step is the read of the tenant's clouds, so the error names
  // 'list' on Clouds.
  SignOut();
  RunResult signedOut = Run({});
  EXPECT_EQ(signedOut.status, 1);
  EXPECT_THAT(signedOut.err, ::testing::StartsWith("[error] Error while doing 'list' on Clouds:\n"));

  // Missing keys are rejected by flag parsing, and both flags are named.
  RunResult missing = sb.Run({"compute", "images", "import", "img", "-b", "bkt", "-f", "f"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("required flag(s) \"accesskey\", \"secretkey\" not set"));
}

// A run at debug level with debug among the file levels: the keys go into the request body and
// nowhere else, and the task-ID line names the command without them.
TEST_F(Import, TheKeysReachOnlyTheBodyAndTheTaskLineRoundTrips) {
  nlohmann::json config = Config();
  // The debug level sends debug lines to stderr, and including debug among the file levels writes
  // them to the log files too.
  config["log"] = {{"level", "debug"}, {"fileLevels", {"debug", "info", "warning", "error"}}};
  sb.WriteFile("quorva/config.json", config.dump());
  sb.env["TZ"] = "UTC";
  // The keys are given in joined forms (-aAK-secret and --secretkey=SK-secret), and -k is bundled
  // with -b as -kb. The task line drops both key arguments but keeps -kb as typed.
  RunResult r = sb.Run({"compute", "images", "import", "-aAK-secret", "img", "-kb", "bkt",
                        "--secretkey=SK-secret", "-f", "file.tgz"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.err,
              HasSubstr("[debug] TaskID for command [quorva compute images import img -kb bkt -f file.tgz] "
                        ":  t-7 \n"));
  std::string logs;
  // Every file in the logs directory is read, so the key check covers all of them.
  for (const auto& entry : std::filesystem::directory_iterator(sb.appDir() / "logs")) {
    logs += sb.ReadFile("quorva/logs/" + entry.path().filename().string());
  }
  EXPECT_THAT(logs, HasSubstr("Attempt to import this img Image with this body: "));
  for (const std::string& where : {r.out, r.err, logs}) {
    EXPECT_EQ(where.find("AK-secret"), std::string::npos) << where;
    EXPECT_EQ(where.find("SK-secret"), std::string::npos) << where;
  }
  EXPECT_THAT(fake.LastRequest().body, HasSubstr(R"("accessKey":"AK-secret")"));
  EXPECT_THAT(fake.LastRequest().body, HasSubstr(R"("secretKey":"SK-secret")"));

  // An empty config resets the log settings. `tasks list` then shows t-7 with the command recorded
  // at import time.
  sb.WriteFile("quorva/config.json", "{}");
  RunResult tasks = sb.Run({"tasks", "list", "-F", "csv"});
  EXPECT_EQ(tasks.status, 0) << tasks.err;
  EXPECT_THAT(tasks.out, HasSubstr("t-7,"));
  EXPECT_THAT(tasks.out, HasSubstr("quorva compute images import img -kb bkt -f file.tgz"));
}

// A task ID from the service that holds a line break stays inside its own log entry: the log file
// gains no line of its own making, and the task list shows no command it made up.
TEST_F(Import, ATaskIDCannotForgeLogLines) {
  nlohmann::json config = Config();
  config["log"] = {{"level", "debug"}, {"fileLevels", {"debug", "info", "warning", "error"}}};
  sb.WriteFile("quorva/config.json", config.dump());
  // The task ID holds a line break followed by text shaped like a task line.
  Answer(201,
         nlohmann::json(
             {{"imageID", "i-9"},
              {"taskref", {{"taskID", "real one\n[debug] TaskID for command [quorva forged] :  FORGED"}}}})
             .dump());
  RunResult r = Run({});
  EXPECT_EQ(r.status, 0) << r.err;
  std::string logs;
  for (const auto& entry : std::filesystem::directory_iterator(sb.appDir() / "logs")) {
    logs += sb.ReadFile("quorva/logs/" + entry.path().filename().string());
  }
  // In the log, the line break appears as the two characters backslash and n, so the whole ID
  // stays inside one entry.
  EXPECT_THAT(logs, HasSubstr(":  real one\\n[debug] TaskID for command [quorva forged] :  FORGED \n"));
  EXPECT_THAT(logs, Not(HasSubstr("\n[debug] TaskID for command [quorva forged]")));
  EXPECT_THAT(r.err, Not(HasSubstr("\n[debug] TaskID for command [quorva forged]")));

  sb.WriteFile("quorva/config.json", "{}");
  RunResult tasks = sb.Run({"tasks", "list", "-F", "csv"});
  EXPECT_EQ(tasks.status, 0) << tasks.err;
  EXPECT_THAT(tasks.out, Not(HasSubstr("quorva forged")));
  // The task list keeps only the real import command, with -b and -f and without the keys.
  EXPECT_THAT(tasks.out, HasSubstr("quorva compute images import img -b bkt -f file.tgz"));
}

class Export : public Images {
 protected:
  RunResult Run(const std::string& image, const std::string& bucket = "gs://bkt/dir") {
    return sb.Run({"compute", "images", "export", image, "-b", bucket, "-a", "AK-secret", "-s", "SK-secret"});
  }
};

TEST_F(Export, StartsTheExportAndNamesTheTask) {
  // The unknown "other" field in the answer is ignored. The output prints the bucket as "bkt/dir"
  // and names task t-3.
  fake.On("POST", kImages + "/i-1/export", {202, R"({"taskID":"t-3","other":1})"});
  RunResult r = Run("i-1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(
      r.out,
      "Image created with \"i-1\" ID while doing \"export\" operation on \"bkt/dir\" Image (complete Image "
      "export "
      "is not immediate)\nFollow progression of image export by running the command \"quorva tasks describe "
      "t-3\"\n");
  EXPECT_EQ(fake.LastRequest().body,
            "{\"accessKey\":\"AK-secret\",\"bucketName\":\"bkt/dir\",\"secretKey\":\"SK-secret\"}\n");

  // Answers without a string task ID, or with a blank one.
  for (const std::string answer :
       {R"({"taskID":7})", "[]", "42", "", R"({"taskID":""})", R"({"taskID":" "})"}) {
    // The answers are a numeric taskID, bodies that are not objects, an empty body, and blank IDs.
    // All succeed and print "No taskID available".
    SCOPED_TRACE(answer);
    fake.On("POST", kImages + "/i-1/export", {202, answer});
    RunResult none = Run("i-1", "bkt");
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_THAT(none.out,
                ::testing::EndsWith("(complete Image export is not immediate)\nNo taskID available\n"));
  }

  // At debug level the body is shown with its keys masked.
  fake.On("POST", kImages + "/i-1/export", {202, R"({"taskID":"t-3"})"});
  RunResult debug = sb.Run(
      {"compute", "images", "export", "i-1", "-b", "b", "-a", "AK-secret", "-s", "SK-secret", "-V", "debug"});
  EXPECT_EQ(debug.status, 0) << debug.err;
  EXPECT_THAT(debug.err, HasSubstr("[debug] Attempt to export this i-1 Image with this body: "));
  // At debug level the keys are masked, so no "-secret" text reaches stderr.
  EXPECT_EQ(debug.err.find("-secret"), std::string::npos) << debug.err;
}

TEST_F(Export, Failures) {
  // An empty image ID is refused before any request, with the 'Empty Image' message.
  RunResult empty = Run("");
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err,
            "[error] Error while doing 'export' on \"\" Image:\n Empty Image got when doing \"export\" "
            "(unknown error)\n");
  EXPECT_TRUE(fake.Requests().empty());

  fake.On("POST", kImages + "/i-1/export", {404, R"({"description":"no such image"})"});
  RunResult missing = Run("i-1");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err,
            "[error] Error while doing 'export' on \"i-1\" Image:\n [POST "
            "/quorva/v1/cloud-instances/{cloud_instance_id}/images/{image_id}/export][404] "
            "quorvaCloudinstancesImagesExportPostNotFound {\"description\":\"no such image\"}\n");

  // "a/..?" is sent as one encoded segment, so its ".." is not refused the way a bare ".." is for
  // describe.
  fake.On("POST", kImages + "/a%2F..%3F/export", {202, "{}"});
  EXPECT_EQ(Run("a/..?").status, 0);
  EXPECT_EQ(Targets().back(), "POST " + kImages + "/a%2F..%3F/export");

  // After sign-out, the token failure is reported under 'export' rather than under a clouds
  // listing.
  SignOut();
  RunResult signedOut = Run("i-1");
  EXPECT_EQ(signedOut.status, 1);
  EXPECT_THAT(signedOut.err,
              ::testing::StartsWith("[error] Error while doing 'export' on \"i-1\" Image:\n Error while "
                                    "retrieving valid bearer token:\n"));
}

}  // namespace
}  // namespace images_e2e
