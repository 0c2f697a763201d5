// `compute images describe`, `create` and `delete` through the binary.

#include "e2e/images/images_fixture.h"

namespace images_e2e {
namespace {

// The fake answers the image built by FullImage, which carries no cloudID, so the "cloudID: ci-1"
// line comes from the config that the fixture writes. The creationDate is sent as
// "2024-05-01T10:00:00Z" and printed with milliseconds added, as ".000Z".
TEST_F(Images, DescribeShowsOneImageOfTheCloudInstance) {
  fake.On("GET", kImages + "/i-1", {200, FullImage("i-1", "a", 10).dump()});
  RunResult r = sb.Run({"compute", "images", "describe", "i-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_THAT(r.out,
              ::testing::StartsWith("imageID: i-1\nname: a\ncloudID: ci-1\ndescription: \"\"\nsize: 10\n"));
  EXPECT_THAT(r.out, HasSubstr("endianess: \"\"\ncreationDate: \"2024-05-01T10:00:00.000Z\"\n"));

  // A stock image is not an image of the cloud instance.
  fake.On("GET", kImages + "/s-1", {404, R"({"description":"image s-1 not found"})"});
  // A 404 gives status 1 and nothing on stdout. The service's description is quoted inside an
  // error that points to both list commands.
  RunResult stock = sb.Run({"compute", "images", "describe", "s-1"});
  EXPECT_EQ(stock.status, 1);
  EXPECT_EQ(stock.out, "");
  EXPECT_EQ(
      stock.err,
      "[error] Error while doing 'describe' on \"s-1\" Image:\n image s-1 not found\n Verify the 'Image' "
      "with the "
      "following command: \"quorva compute images list\" or \"quorva compute images list --available\"\n");

  // Names that are no path segment of their own are sent encoded, or refused.
  fake.On("GET", kImages + "/a%2Fb%3Fc", {200, "{}"});
  // "a/b?c" must reach the fake as a single path segment with "/" and "?" percent-encoded. The
  // handler registered just above matches only that encoded path.
  EXPECT_EQ(sb.Run({"compute", "images", "describe", "a/b?c"}).status, 0);
  RunResult dots = sb.Run({"compute", "images", "describe", ".."});
  EXPECT_EQ(dots.status, 1);
  EXPECT_THAT(dots.err, HasSubstr("path parameter image_id cannot be \"..\""));
  EXPECT_EQ(Targets().back(), "GET " + kImages + "/a%2Fb%3Fc");
}

// Create first reads the stock image and only then posts. The body names the stock ID as imageID
// with source root-project. The printed ID i-9 comes from the POST answer, not from the argument.
TEST_F(Images, CreateCopiesAStockImage) {
  fake.On("GET", kStock + "/s-1", {200, FullImage("s-1", "st", 5, "stock").dump()});
  fake.On("POST", kImages, {201, FullImage("i-9", "st", 5).dump()});
  RunResult r = sb.Run({"compute", "images", "create", "s-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "Image created with ID: i-9 (complete Image creation is not immediate)\n");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kStock + "/s-1", "POST " + kImages}));
  EXPECT_EQ(fake.LastRequest().body, "{\"imageID\":\"s-1\",\"source\":\"root-project\"}\n");

  // The new image is rendered for the debug log, in the format asked for.
  RunResult debug = sb.Run({"compute", "images", "create", "s-1", "-V", "debug", "-F", "json"});
  EXPECT_EQ(debug.status, 0) << debug.err;
  EXPECT_THAT(debug.err, HasSubstr("[debug] {\n  \"imageID\": \"i-9\","));
}

TEST_F(Images, CreateFailures) {
  fake.On("GET", kStock + "/i-1", {404, R"({"description":"not a stock image"})"});
  RunResult notStock = sb.Run({"compute", "images", "create", "i-1"});
  EXPECT_EQ(notStock.status, 1);
  EXPECT_EQ(notStock.err, "[error] Error while checking \"i-1\" Image:\n not a stock image\n");

  // A format that cannot be rendered fails before anything is created.
  RunResult format = sb.Run({"compute", "images", "create", "s-1", "-F", "xml"});
  EXPECT_EQ(format.status, 1);
  EXPECT_EQ(format.err, "[error] unsupported format=xml\n");

  // The stock read now succeeds with an empty object, so the failure comes from the 409 on the
  // POST. It is reported as 'create', with the service's description only.
  fake.On("GET", kStock + "/s-1", {200, "{}"});
  fake.On("POST", kImages, {409, R"({"description":"exists"})"});
  RunResult conflict = sb.Run({"compute", "images", "create", "s-1"});
  EXPECT_EQ(conflict.status, 1);
  EXPECT_EQ(conflict.err, "[error] Error while doing 'create' on \"s-1\" Image:\n exists\n");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kStock + "/i-1", "GET " + kStock + "/s-1",
                                                 "POST " + kImages}));

  // With no image ID the command stops while checking its arguments and offers `list --available`
  // as help.
  RunResult arg = sb.Run({"compute", "images", "create"});
  EXPECT_EQ(arg.status, 1);
  EXPECT_THAT(arg.err,
              HasSubstr("required argument not set:\n- ImageID\n\nTo help determie the arguments to pass use "
                        "the following command:\n- quorva compute images list --available\n"));
}

// For each of i-1, i-2 and i-3 the fixture registers a full image read and a successful delete, so
// every deletion succeeds unless a test overrides a route.
class Delete : public Images {
 protected:
  void SetUp() override {
    Images::SetUp();
    for (const char* id : {"i-1", "i-2", "i-3"}) {
      fake.On("GET", kImages + "/" + id, {200, FullImage(id, id, 1).dump()});
      fake.On("DELETE", kImages + "/" + id, {200, "{}"});
    }
  }
  // Each stderr warning is printed before a deletion, and the answer to it is read from stdin.
  static std::string Prompt(const std::string& id) {
    return "[warning] WARNING: deletion of Image \"" + id + "\", are you sure ? (1=yes/[0=no])\n";
  }
  // The stdout line after a successful delete names ci-1, the cloudID from the config.
  static std::string Deleted(const std::string& id) {
    return "\"" + id + "\" Image deleted from \"ci-1\" Cloud\n";
  }
};

TEST_F(Delete, DeclinedOneOfThree) {
  // The first pass runs without flags and the second with an explicit --quiet=false. Both must ask
  // before each deletion.
  for (auto quietFalse : {false, true}) {
    // The recorded requests are cleared and SetUp runs again, so each pass compares only its own
    // requests.
    fake.Clear();
    SetUp();
    std::vector<std::string> args = {"compute", "images", "delete", "i-1", "i-2", "i-3"};
    if (quietFalse) args.push_back("--quiet=false");  // false asks
    // The answers are consumed in argument order. i-1 gets "1" and is deleted. i-2 gets "0" and is
    // canceled. i-3 gets "y", which also counts as yes, since i-3 is deleted.
    RunResult r = sb.Run(args, "1\n0\ny\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Two deletions out of three give a summary line on stdout. The canceled i-2 shows up only as
    // a warning on stderr.
    EXPECT_EQ(r.out, Deleted("i-1") + Deleted("i-3") + "2 Image(s) out of 3 have been deleted\n");
    EXPECT_EQ(r.err, Prompt("i-1") + Prompt("i-2") + Prompt("i-3") +
                         "[warning] Deletion of \"i-2\" Image canceled\n\n");
    // i-2 is neither read nor deleted, so an image is read only after its deletion is confirmed.
    EXPECT_EQ(ImageTargets(),
              (std::vector<std::string>{"GET " + kImages + "/i-1", "DELETE " + kImages + "/i-1",
                                        "GET " + kImages + "/i-3", "DELETE " + kImages + "/i-3"}));
  }
  fake.Clear();
  // -q skips the prompt, so stderr stays empty. With a single image no summary line follows.
  RunResult quiet = sb.Run({"compute", "images", "delete", "i-1", "-q"});
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.out, Deleted("i-1"));  // one image: no summary
  EXPECT_EQ(quiet.err, "");
}

// x is unknown (404 on read), and i-2 is read but its delete answers 410. -q removes the prompts,
// so only i-1 is deleted and the status is 1.
TEST_F(Delete, UnknownAndGoneImages) {
  fake.On("GET", kImages + "/x", {404, R"({"description":"image x not found"})"});
  fake.On("DELETE", kImages + "/i-2", {410, R"({"description":"already gone"})"});
  RunResult r = sb.Run({"compute", "images", "delete", "x", "i-2", "i-1", "-q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, Deleted("i-1"));
  // All failed IDs are joined with a space as "x i-2". The read error is shown raw with the
  // templated path, and the delete error shows only its description. The "1 out of 3" summary then
  // goes to stderr, not stdout.
  EXPECT_EQ(
      r.err,
      "[error] Error while doing 'delete' on \"x i-2\" Image(s):\n [GET /quorva/v1/cloud-instances/"
      "{cloud_instance_id}/images/{image_id}][404] quorvaCloudinstancesImagesGetNotFound {\"description\":"
      "\"image x not found\"}\n\"i-2\" Image was not deleted:\n already gone\n\n 1 Image(s) out of 3 have "
      "been "
      "deleted\n");
  // Requests follow argument order. The failed read of x ends that image without a DELETE.
  EXPECT_EQ(ImageTargets(), (std::vector<std::string>{"GET " + kImages + "/x", "GET " + kImages + "/i-2",
                                                      "DELETE " + kImages + "/i-2", "GET " + kImages + "/i-1",
                                                      "DELETE " + kImages + "/i-1"}));
}

TEST_F(Images, CompletionOffersTheImageNames) {
  // The listing holds a null entry and an entry without a name. Neither gives a completion, so
  // only "a" and "b" are offered, followed by the ":4" line.
  fake.On("GET", kImages, {200, R"({"images":[{"name":"a"},{"imageID":"no-name"},null,{"name":"b"}]})"});
  for (const std::string verb : {"delete", "describe", "export"}) {
    fake.Clear();
    RunResult r = sb.Run({"__complete", "compute", "images", verb, ""});
    EXPECT_EQ(r.status, 0) << verb;
    EXPECT_EQ(r.out, "a\nb\n:4\n") << verb;
    EXPECT_EQ(r.err, "") << verb;
  }
  // import names a new image: nothing to offer, nothing asked.
  fake.Clear();
  // Import names a new image, so its completion offers nothing and makes no request at all.
  EXPECT_EQ(sb.Run({"__complete", "compute", "images", "import", ""}).out, ":0\n");
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace images_e2e
