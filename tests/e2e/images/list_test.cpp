// `compute images list` through the binary: the short and long tables of the cloud instance's and
// the stock images, --filter on references and on full images, and the failures.

#include <algorithm>

#include "e2e/images/images_fixture.h"

namespace images_e2e {
namespace {

// The fixture holds three cloud-instance images, with i-2 typed stock and sizes 10, 200 and 300,
// plus the stock image s-1. Known gives each of them a listing reference and a full read.
class ImagesList : public Images {
 protected:
  void SetUp() override {
    Images::SetUp();
    Reset();
  }
  // The recorded requests are cleared and the routes are registered again, so each List call sees
  // only its own requests.
  void Reset() {
    fake.Clear();
    Known(kImages,
          {FullImage("i-1", "a", 10), FullImage("i-2", "b", 200, "stock"), FullImage("i-3", "c", 300)});
    Known(kStock, {FullImage("s-1", "st", 5, "stock")});
  }
  // Output is always CSV, so IDs can take the first column of each row.
  RunResult List(std::vector<std::string> flags) {
    Reset();
    std::vector<std::string> args = {"compute", "images", "list", "--format", "csv"};
    args.insert(args.end(), flags.begin(), flags.end());
    return sb.Run(args);
  }
  // The first column of a CSV listing, one a line, without the header.
  static std::string IDs(const std::string& csv) {
    std::string ids, line;
    std::istringstream lines(csv);
    // The header line is discarded. Output with no rows gives an empty string.
    std::getline(lines, line);
    while (std::getline(lines, line)) ids += line.substr(0, line.find(',')) + "\n";
    return ids;
  }
};

TEST_F(ImagesList, ShortAndLongTables) {
  // The short table shows the ID, the name, the imageType taken from specifications, and the
  // state. Only the listing is read.
  RunResult r = sb.Run({"compute", "images", "list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "ImageID  Name  ImageType  State   \n"
            "i-1      a     captured   active  \n"
            "i-2      b     stock      active  \n"
            "i-3      c     captured   active  \n");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kImages}));

  // --available shows stock images with ID and name only. In JSON their cloudID is "-".
  RunResult stock = sb.Run({"compute", "images", "list", "--available"});
  EXPECT_EQ(stock.status, 0) << stock.err;
  EXPECT_EQ(stock.out, "ImageID  Name  \ns-1      st    \n");
  RunResult json = sb.Run({"compute", "images", "list", "-a", "-F", "json"});
  EXPECT_EQ(json.out,
            "[\n  {\n    \"imageID\": \"s-1\",\n    \"name\": \"st\",\n    \"cloudID\": \"-\"\n  }\n]\n");

  fake.Clear();
  Known(kImages, {FullImage("i-1", "a", 10)});
  // --long reads each image in full after the listing. Dates gain milliseconds, servers prints as
  // [] and volumes as [{true boot 20}].
  RunResult l = sb.Run({"compute", "images", "list", "--long", "--format", "csv"});
  EXPECT_EQ(l.status, 0) << l.err;
  EXPECT_EQ(
      l.out,
      "image_id,name,cloud_id,description,size,storage_type,operating_system,architecture,state,"
      "container_format,image_type,disk_format,endianess,creation_date,update_date,servers,"
      "volumes[Bootable Name Size]\n"
      "i-1,a,ci-1,,10,tier1,orvix,ppc64,active,,captured,,,2024-05-01T10:00:00.000Z,2024-05-02T10:00:00.000Z,"
      "[],[{true boot 20}]\n");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kImages, "GET " + kImages + "/i-1"}));

  // -la combines long and available, and stock rows get "-" as cloud_id.
  RunResult la = sb.Run({"compute", "images", "list", "-la", "-F", "csv"});
  EXPECT_EQ(la.status, 0) << la.err;
  EXPECT_THAT(la.out, HasSubstr("\ns-1,st,-,"));

  // A positional argument is refused.
  RunResult arg = sb.Run({"compute", "images", "list", "extra"});
  EXPECT_EQ(arg.status, 1);
  EXPECT_THAT(arg.err, HasSubstr("provided too many arguments.  You must provide exactly 0\n"));
}

TEST_F(ImagesList, FiltersReferencesBeforeReadingThemInFull) {
  struct Case {
    std::vector<std::string> flags;
    std::string ids;                   // the image IDs shown, one a line
    std::vector<std::string> fetched;  // the full reads
  };
  // Without -l, the filter runs on listing references and nothing is read in full. With -l, a
  // filter on reference fields alone is applied before the reads, so i-1 is skipped. Adding
  // OperatingSystem forces all three reads. "Size > 100" reads all three and keeps i-2 (200) and
  // i-3 (300).
  std::vector<Case> cases = {
      {{"--filter", "ImageType == \"stock\""}, "i-2\n", {}},
      {{"-f", "Name = \"a\" || Name = \"c\""}, "i-1\ni-3\n", {}},
      {{"-f", "false"}, "", {}},
      {{"-l", "-f", "Size > 100"}, "i-2\ni-3\n", {"i-1", "i-2", "i-3"}},
      {{"-l", "-f", "ImageID != \"i-1\" && OperatingSystem == \"orvix\""},
       "i-2\ni-3\n",
       {"i-1", "i-2", "i-3"}},
      {{"-l", "-f", "ImageID != \"i-1\""}, "i-2\ni-3\n", {"i-2", "i-3"}},
      {{"-a", "-f", "ImageType == \"stock\""}, "s-1\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags.back());
    RunResult r = List(c.flags);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(IDs(r.out), c.ids);
    // Cases starting with -a list from the stock path.
    const bool stock = c.flags[0] == "-a";
    std::vector<std::string> want = {"GET " + (stock ? kStock : kImages)};
    for (const auto& id : c.fetched) want.push_back("GET " + kImages + "/" + id);
    std::vector<std::string> targets = Targets();
    // The listing GET stays first. Only the full reads after it are sorted.
    if (!targets.empty()) std::sort(targets.begin() + 1, targets.end());  // the reads run side by side
    EXPECT_EQ(targets, want);
  }
}

TEST_F(ImagesList, RefusedFiltersEndBeforeAnyRequest) {
  RunResult size = List({"-f", "Size > 1"});
  EXPECT_EQ(size.status, 1);
  EXPECT_EQ(size.out, "");
  EXPECT_EQ(
      size.err,
      "[error] Error in \"Size > 1\" filter: \"Size\" field cannot be used in search filter on Image refs.\n"
      "[error] Fields usable in search filter on Image refs are: CreationDate,ImageID,LastUpdateDate,Name,"
      "State,StoragePool,StorageType,ImageType\n");
  // Href exists on references but not on full images, so with -l it is refused.
  RunResult href = List({"-l", "-f", "Href == \"x\""});
  EXPECT_EQ(href.status, 1);
  EXPECT_THAT(href.err, HasSubstr("\"Href\" field cannot be used in search filter on Image objects.\n"));
  RunResult unparsed = List({"-f", "Name =="});
  EXPECT_EQ(unparsed.status, 1);
  EXPECT_EQ(unparsed.out, "");
  EXPECT_THAT(unparsed.err, ::testing::StartsWith("[error] Error in \"Name ==\" filter:\n "));
  EXPECT_TRUE(fake.Requests().empty());
  // These expressions parse but are not boolean, so they are refused.
  for (auto flags : {std::vector<std::string>{"-f", "Name"}, std::vector<std::string>{"-l", "-f", "Size"}}) {
    RunResult r = List(flags);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "[error] Error: filter \"" + flags.back() + "\" is not a boolean expression\n");
  }
}

TEST_F(ImagesList, LongFormWithAFailedReadShowsWhatItReadThenTheErrors) {
  // Only i-2's read fails. Of the images that were read, i-1 (size 10) passes the filter and i-3
  // (size 300) is dropped, and the errors follow with status 1.
  fake.On("GET", kImages + "/i-2", {500, R"({"description":"backend down"})"});
  RunResult r = sb.Run({"compute", "images", "list", "-l", "-F", "csv", "-f", "Size != 300"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(IDs(r.out), "i-1\n");  // the images read are filtered too
  EXPECT_EQ(r.err,
            "[error] Error while doing 'list' on Images:\n 1 Image(s) could not be read\n"
            "[error] [GET /quorva/v1/cloud-instances/{cloud_instance_id}/images/{image_id}][500] "
            "quorvaCloudinstancesImagesGetInternalServerError {\"description\":\"backend down\"}\n");
}

TEST_F(ImagesList, Failures) {
  // A failed stock listing is named 'list --available'.
  fake.On("GET", kStock, {404, R"({"description":"no stock here"})"});
  RunResult stock = sb.Run({"compute", "images", "list", "--available"});
  EXPECT_EQ(stock.status, 1);
  EXPECT_EQ(stock.out, "");
  EXPECT_EQ(stock.err, "[error] Error while doing 'list --available' on Images:\n no stock here\n");

  for (auto flags : {std::vector<std::string>{}, std::vector<std::string>{"-l"}}) {
    // xml is refused in both the short and the long form.
    RunResult format = List(flags.empty() ? std::vector<std::string>{"-F", "xml"}
                                          : std::vector<std::string>{"-l", "-F", "xml"});
    EXPECT_EQ(format.status, 1);
    EXPECT_EQ(format.out, "");
    EXPECT_THAT(format.err, ::testing::StartsWith(
                                "[error] Error while doing 'list' on Images:\n unsupported format=xml\n"));
  }

  // Null entries and missing fields give empty cells.
  fake.Clear();
  // The null entry prints as a blank row, and the missing fields give empty cells.
  fake.On("GET", kImages, {200, R"({"images":[null,{"imageID":"x"}]})"});
  RunResult nulls = sb.Run({"compute", "images", "list"});
  EXPECT_EQ(nulls.status, 0) << nulls.err;
  EXPECT_EQ(nulls.out,
            "ImageID  Name  ImageType  State  \n                                 \nx                         "
            "       \n");

  // Without a cloudID in the config, listing fails.
  WriteConfig({{"tenantID", "t-1"}});
  RunResult noCloud = sb.Run({"compute", "images", "list"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err, HasSubstr("[error] Error: \"CloudID\" is not set in configuration."));
}

}  // namespace
}  // namespace images_e2e
