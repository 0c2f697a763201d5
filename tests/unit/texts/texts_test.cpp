/*
 * Checks the message builders by comparing each built text with its exact expected wording,
 * whitespace and line ends included, across failures, options, outcomes, filters and help. Error
 * arguments are rendered through what they carry: a typed result by its payload description, a
 * null error as "<nil>", and a known placeholder in service text as advice. The last test shares
 * process-wide state: it installs a localizer whose message file overrides two IDs, builds its
 * texts, and puts back a localizer over an empty bundle before checking, so the order of those
 * calls matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "quorva/errors/error.h"
#include "quorva/msgs/bundle.h"
#include "quorva/msgs/localizer.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_filters.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/msgs/texts_outcomes.h"

namespace quorva::msgs {
namespace {

// One check: got is the text a builder already produced, want is the exact text it must equal.
struct Case {
  std::string got;
  std::string want;
};

// The cases carry no names, so a mismatch is tagged with its index, counted from zero in the order
// the cases are written.
void ExpectAll(const std::vector<Case>& cases) {
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

// Shared error whose text "boom" shows where each builder places the error; most put it after a
// colon, a line break and one blank, as in ":\n boom".
const Error kErr("boom");

// Worked example: GetErrorWhileDoing("delete", "vm1", "VM Instance", kErr) puts the action in
// single quotes, the object in double quotes, then the type, then ":\n boom". GetVerifyAdvice
// quotes each command and joins several with " or ". The For-Advice variant starts with a line
// break and puts the error after the colon with no blank.
TEST(Texts, Failures) {
  ExpectAll({
      {GetErrorGeneric(kErr), "Error:\n boom"},
      {GetErrorGeneric2("docs", "step 2", kErr), "Error while doing docs on step 2:\n boom"},
      {GetErrorWhileDoing("delete", "vm1", "VM Instance", kErr),
       "Error while doing 'delete' on \"vm1\" VM Instance:\n boom"},
      {GetErrorWhileDoingFor("start", "vm1", "VM Instance", kErr),
       "- Error while doing 'start' for \"vm1\" VM Instance:\n boom"},
      {GetErrorWhileDoingOnMultiVolume("attach", kErr), "Error while doing multi volumes 'attach' :\n boom"},
      {GetErrorWhileDoingList("list", "Clouds", kErr), "Error while doing 'list' on Clouds:\n boom"},
      {GetErrorWhileDoingAdvice("describe", "c1", "Cloud", kErr, "ADV"),
       "Error while doing 'describe' on \"c1\" Cloud:\n boom\n ADV"},
      {GetErrorWhileDoingForAdvice("attach", "v1", "Volume", "vm1", "VM Instance", kErr, "ADV"),
       "\nError while doing 'attach' on \"v1\" Volume for \"vm1\" VM Instance:\nboom\n ADV"},
      {GetVerifyAdvice("Cloud", {"quorva compute clouds list"}),
       "Verify the 'Cloud' with the following command: \"quorva compute clouds list\""},
      {GetVerifyAdvice("Volume", {"a list", "b list"}),
       "Verify the 'Volume' with the following command: \"a list\" or \"b list\""},
      {GetErrorFailedToRetrieve("Account", kErr), "Error while retrieving valid Account:\n boom"},
      {GetErrorFailedToRetrieveOf("SSHKeys", "Account", kErr),
       "Error while retrieving SSHKeys of current Account:\n boom"},
      {GetErrorFailedToListStorageType(), "Error: Can not list storage types"},
      {GetErrorUnableToDisplay("Clouds", kErr), "Unable to display \"Clouds\". boom"},
      {GetErrorUnableToRetrieve("Token", kErr), "Unable to retrieve \"Token\". boom"},
      {GetErrorCheckingObject("k1", "SSHKey", kErr), "Error while checking \"k1\" SSHKey:\n boom"},
      {GetErrorConfigSet("c1", "Cloud", kErr), "Error: cannot set \"c1\" Cloud in config.\n boom"},
      {GetErrorPropertyNotSet("CloudID", "quorva compute clouds list", "quorva config set cloud <CloudID>"),
       "Error: \"CloudID\" is not set in configuration.\nList possible values with \"quorva compute clouds "
       "list\"\n"
       "Set \"CloudID\" in configuration with \"quorva config set cloud <CloudID>\""},
      {GetUnableToPerformOp("load", "credentials", kErr),
       "Unable to perform load operation on \"credentials\" file: boom"},
      {GetUnableToCreateDir("/a/b", kErr), "Unable to create \"/a/b\" directory:\n boom"},
      {GetUnableToGetFrom("Clouds", "acc1", "Billing Account", kErr),
       "Unable to get Clouds from \"acc1\" Billing Account:\n boom"},
      {GetUnableToStoreInConfig("Cloud ID", "c1", kErr),
       "Unable to store Cloud ID 'c1 in configuration:\n boom"},
      {GetIdentityMissing(),
       "Identity information are missing: try to set Identity information by performing authentication "
       "steps."},
      {GetCannotGetCreated("vm1", "VM Instance", "bad"), "Error while creating \"vm1\" VM Instance:\n bad"},
      {GetCannotGetClone("vm1", "VM Instance", "bad"), "Error while cloning \"vm1\" VM Instance:\n bad"},
      {GetCannotGetList("Volumes", "bad"), "Error while listing \"Volumes\"\n bad"},
  });
}

// A typed API result carrying the shared error payload.
struct ErrorPayload {
  // Only Description is filled in the test below, and it is the part the message shows.
  std::optional<std::string> Description, Error, Message;
};
// A typed result with a payload accessor and an Error() text of its own, wrapped by Error::Of in
// the test below.
struct NotFound {
  std::optional<ErrorPayload> Payload;
  const std::optional<ErrorPayload>& GetPayload() const { return Payload; }
  // The check below expects this status text to be absent from the message, with the payload
  // description shown in its place.
  std::string Error() const { return "[DELETE /vm][404] notFound"; }
};

// Four rules: a typed result shows its payload description, a null error shows "<nil>", a known
// placeholder in service text becomes advice, and field values that contain template braces are
// printed as they are.
TEST(Texts, ErrorArgumentsAreSanitised) {
  EXPECT_EQ(GetErrorWhileDoing("delete", "vm1", "VM Instance",
                               Error::Of(NotFound{ErrorPayload{"not found", {}, {}}})),
            "Error while doing 'delete' on \"vm1\" VM Instance:\n not found");
  // An absent error, and a service text with the known placeholder.
  EXPECT_EQ(GetErrorWhileDoingList("list", "Volumes", nullptr),
            "Error while doing 'list' on Volumes:\n <nil>");
  // The text before the placeholder ("x ") is kept, and only the placeholder is replaced by the
  // advice sentence.
  EXPECT_EQ(
      GetCannotGetCreated("v", "Volume", "x {{ERROR-1220}}"),
      "Error while creating \"v\" Volume:\n x Use 'quorva compute images create' to re-add the image to your "
      "Compute Instance.");
  // Field values are never read as templates.
  EXPECT_EQ(GetDeleted("{{.ObjType}}", "Volume"), "\"{{.ObjType}}\" Volume deleted");
}

// ErrorRetrievingBearerToken wraps the cause and hands the built text to both callbacks: first the
// one taking an Error, then the one taking text.
TEST(Texts, BearerTokenFailureCallsEachLoggerWithTheError) {
  std::vector<std::string> seen;
  Error e = ErrorRetrievingBearerToken(
      Error("expired"), [&](const Error& err) { seen.push_back("first:" + err.Text()); },
      [&](const std::string& text) { seen.push_back("second:" + text); });
  // The returned Error and both callbacks must all carry this one text.
  const std::string want = "Error while retrieving valid bearer token:\n expired";
  EXPECT_EQ(e.Text(), want);
  // The element order in seen proves that the Error callback runs before the text callback.
  EXPECT_EQ(seen, (std::vector<std::string>{"first:" + want, "second:" + want}));
}

// Some option texts begin with " - " and OptionMustBeOneOf with two blanks before the dash. An
// empty list of choices renders as "{ <no value> }", and a list renders as quoted items joined by
// commas with no blanks.
TEST(Texts, Options) {
  ExpectAll({
      {GetErrorAtLeastOneChangeReq({"a", "b"}),
       "Error: at least one change required of the following: \"a\", \"b\""},
      {GetNoneOrBothOptions("--a", "--b"), " - Options \"--a\" and \"--b\" need to be set together"},
      {GetNeedOptionIfOptionDefined("--a", "--b"),
       " - If option \"--a\" is defined, option \"--b\" needs to be set as well"},
      {GetOptionIncorrectValue("--size", "x", kErr),
       " - Option \"--size\" set to incorrect \"x\" value:\n boom"},
      {GetOptionMutuallyExclusive("--a", "--b"), "Options \"--a\" and \"--b\" are mutually exclusive."},
      {IncorrectOptionMustBeOneOf("--type", "z", {"a", "b"}),
       " - Option \"--type z\" incorrect: value must be one of {\"a\",\"b\"} options"},
      {OptionMustBeOneOf("--type", {}),
       "  - Option \"--type\" : value must be one of { <no value> } options"},
      {OptionMustBeOneOf("--type", {"tier1"}),
       "  - Option \"--type\" : value must be one of {\"tier1\"} options"},
      {GetEitherOptionOrOption("--keyname", "--publickey"),
       "Error: either \"--keyname\" option or \"--publickey\" option mandatory"},
      {GetInvalidValue("--cores", "x"), "Error: option \"--cores\" set with invalid \"x\" value"},
      {GetInvalidValueSuggestPossible("acc", "Account", "c9", "Cloud", "c1, c2"),
       "For \"acc\" Account, \"c9\" Cloud value is not valid.\n Possible values for Cloud are: \"c1, c2\"."},
      {GetOptionRequired("--target"), "Error: The option \"--target\" is required."},
      {GetNeedStorageTypeIfStockImage("img1"),
       "Error: No default storage type. Image \"img1\" is a \"stock\" image, so, the option "
       "\"--storagetype\" is "
       "required."},
      {GetNoStockImageStorageNotRequired("img1"),
       "Image \"img1\" is not a \"stock\" image, so, the option \"--storagetype\" is not required."},
      {GetIncompatibleStorageTypes("v1", "tier3", "tier1"),
       "\"v1\" Volume, whose type is \"tier3\", is not compatible with \"tier1\" chosen for VMInstance "
       "deployment\""},
  });
}

// GetHaveBeenDeleted takes its two counts as ints, while GetNumberCreated takes its count as text;
// both are printed without quotes.
TEST(Texts, Outcomes) {
  ExpectAll({
      {GetPerformingOperationOf("start", "vm1", "VM Instance"),
       "Performing start of \"vm1\" VM Instance (complete VM Instance start operation is not immediate)"},
      {GetLaunchingOperation("reboot", "vm1", "VM Instance"),
       "Launching reboot on \"vm1\" VM Instance (complete VM Instance reboot is not immediate)"},
      {GetCreatedNotImmediate("id1", "Image"),
       "Image created with ID: id1 (complete Image creation is not immediate)"},
      {GetCreatedNoID("k1", "SSHKey"), "\"k1\" SSHKey created"},
      {GetCreated("n1", "Network", "id1"), "\"n1\" Network created with ID: id1"},
      {GetNumberCreated("3", "Volume(s)"), "3 Volume(s) created"},
      {GetNoCreated("VM Instance"), "No VM Instance created"},
      {GetCreatedImageOperation("img", "id2", "export"),
       "Image created with \"id2\" ID while doing \"export\" operation on \"img\" Image (complete Image "
       "export is not "
       "immediate)"},
      {GetCapturingInstanceOperation1("vm1", "id1"),
       "Image created with \"id1\" ID on \"image-catalog\" while doing \"capture\" on \"vm1\" VM Instance "
       "(complete "
       "Instance capture is not immediate)"},
      {GetCapturingInstanceOperation2("vm1", "nm"),
       "Image created with \"nm\" Name on \"cloud-storage\", while doing \"capture\" on \"vm1\" VM Instance "
       "(complete "
       "Instance capture is not immediate)"},
      {GetCapturingInstanceOperation3("vm1", "id1", "nm"),
       "Image created with \"id1\" ID on \"image-catalog\" and with \"nm\" Name on \"cloud-storage\", while "
       "doing "
       "\"capture\" on \"vm1\" VM Instance (complete Instance capture is not immediate)"},
      {GetCapturingInstanceOperation4("vm1", "nm"),
       "Image created on \"image-catalog\" and with \"nm\" Name on \"cloud-storage\", while doing "
       "\"capture\" on "
       "\"vm1\" VM Instance (complete Instance capture is not immediate)"},
      {GetUpdated("n1", "Network"), "\"n1\" Network updated"},
      {GetSetBoot("v1", "vm1"), "\"v1\" Volume is the new boot Volume of the \"vm1\" VM Instance"},
      {GetHaveBeenDeleted(2, "Volume(s)", 3), "2 Volume(s) out of 3 have been deleted"},
      {GetNotDeleted("v1", "Volume", kErr), "\"v1\" Volume was not deleted:\n boom"},
      {GetDeleted("v1", "Volume"), "\"v1\" Volume deleted"},
      {GetDeleting("vm1", "VM Instance"),
       "Deleting \"vm1\" VM Instance (complete VM Instance deletion is not immediate)"},
      {GetDeletionCanceled("v1", "Volume"), "Deletion of \"v1\" Volume canceled"},
      {GetActionCanceled("Stop", "vm1", "VM Instance"), "Stop of \"vm1\" VM Instance canceled"},
      {GetDetachCanceled("Networks", "VM Instance", "vm1", "Network", "n1"),
       "Detach of all Networks of VM Instance \"vm1\" of Network \"n1\" canceled"},
      {GetSetBootCanceled("vm1", "v1"),
       "Setting the boot Volume of \"vm1\" VM Instance to \"v1\" Volume canceled"},
      {GetEmptyCreated("Network"), "Empty created Network (unknown error)"},
      {GetEmptyUpdated("Network"), "Empty updated Network (unknown error)"},
      {GetEmptyImageDuringOp("import"), "Empty Image got when doing \"import\" (unknown error)"},
      {GetGotEmpty("Volume"), "Got empty Volume (unknown error)"},
  });
}

// GetErrorFilter is the only text here that ends with a line break after the error.
TEST(Texts, FiltersAndHelp) {
  ExpectAll({
      {GetLongHelp("Volume"), "Print detailed info of each Volume"},
      {GetSearchFilterHelp("Image", "Name,State"),
       "Set search filter.\nFilters can be any boolean expression built on Image attributes from this list:\n"
       "\"Name,State\""},
      {GetFilterNotBoolean("a+1"), "Error: filter \"a+1\" is not a boolean expression"},
      {GetErrorFilterFieldRef("X==1", "X", "Image"),
       "Error in \"X==1\" filter: \"X\" field cannot be used in search filter on Image refs."},
      {GetFilterFieldsUsableRef("Image", "Name,State"),
       "Fields usable in search filter on Image refs are: Name,State"},
      {GetErrorFilterFieldObj("X==1", "X", "Image"),
       "Error in \"X==1\" filter: \"X\" field cannot be used in search filter on Image objects."},
      {GetFilterFieldsUsableObj("Image", "Name"),
       "Fields usable in search filter on Image objects are: Name"},
      {GetErrorFilter("((", kErr), "Error in \"((\" filter:\n boom\n"},
  });
}

// A message file's text for a shared ID replaces both defaults, with the field names of the ID's
// contract; fields a text does not know show "<no value>".
TEST(Texts, MessageFileOverridesSharedIDs) {
  // A bundle with "en" as its language that overrides only two message IDs; every other ID keeps
  // its built-in text.
  Bundle bundle("en");
  // {{.Missing}} names a field that ErrorWhileDoing does not supply, so it must render as "<no
  // value>". The ASSERT stops the test before anything is installed if the TOML is rejected.
  ASSERT_TRUE(bundle
                  .AddToml("en",
                           "ErrorWhileDoing = \"F {{.Action}}|{{.Obj}}|{{.Err}}|{{.Missing}}\"\n"
                           "ErrorWhileDoingAdvice = \"A {{.ForOject}}|{{.ForOjectType}}|{{.Advice}}\"\n")
                  .has_value());
  // The localizer is installed for the whole process, so every builder call until the next
  // InstallLocalizer renders through these overrides.
  InstallLocalizer(Localizer(std::move(bundle)));
  const std::string doing = GetErrorWhileDoing("delete", "vm1", "VM Instance", kErr);
  // GetErrorWhileDoingFor uses the same ErrorWhileDoing ID, so it takes the same override and
  // loses its own " - " prefix; the check on doingFor below relies on this.
  const std::string doingFor = GetErrorWhileDoingFor("delete", "vm1", "VM Instance", kErr);
  // Renders through the ErrorWhileDoingAdvice override, whose fields show that the fourth and
  // fifth arguments ("vm1", "VM Instance") fill ForOject and ForOjectType.
  const std::string advice =
      GetErrorWhileDoingForAdvice("attach", "v1", "Volume", "vm1", "VM Instance", kErr, "ADV");
  // Swaps in a localizer over an empty bundle before any check runs, so tests run afterwards in
  // this process do not see the two overrides.
  InstallLocalizer(Localizer(Bundle("en")));

  // Err renders as the bare error text, without the ":\n " framing that the built-in text adds.
  EXPECT_EQ(doing, "F delete|vm1|boom|<no value>");
  EXPECT_EQ(doingFor, doing);
  EXPECT_EQ(advice, "A vm1|VM Instance|ADV");
}

}  // namespace
}  // namespace quorva::msgs
