// Validation of generated records: the order of checks, the texts, prefixes and the walk of lists.

#include <gtest/gtest.h>

#include "apifixture/models/parts_by_name.h"
#include "apifixture/models/widget.h"
#include "models/health.h"

namespace {

using apifixture::models::Part;
using apifixture::models::Widget;

// This builds the smallest Widget that passes validation. Name, Created and Parts are present
// though empty, since a required field asks for presence, not content.
Widget Valid() {
  Widget w;
  w.Name = "";
  w.Created = platform::payload::DateTime();
  w.Parts.emplace();
  return w;
}

// Valid when want is empty, else failing with that text.
void ExpectOutcome(const platform::payload::Validation& v, const std::string& want, const std::string& what) {
  if (want.empty()) {
    // Text streamed after a gtest assertion is evaluated only when the assertion fails, so
    // v.error() is read only when v holds an error.
    EXPECT_TRUE(v) << what << ": " << v.error().Text();
  } else if (v) {
    // A valid result has no error to read, so the mismatch is reported by hand.
    ADD_FAILURE() << what << ": valid, expected " << want;
  } else {
    EXPECT_EQ(v.error().Text(), want) << what;
  }
}

// The texts fix the order of checks. Name, created and parts are reported in that order. A plain
// Size of 0 is skipped as unset, while -4 fails the minimum. Failures of a nested record come
// wrapped in a second failure list and prefixed with "owner.".
TEST(Validation, FailuresOfARecordInTheDeclaredCheckOrder) {
  struct Case {
    std::string name;
    std::function<void(Widget&)> change;
    std::string text;  // empty: valid
  };
  std::vector<Case> cases = {
      {"valid as made", [](Widget&) {}, ""},
      {"absent required fields", [](Widget& w) { w = Widget(); },
       "validation failure list:\nname in body is required\ncreated in body is required\nparts in body is "
       "required"},
      {"minimum of an optional value", [](Widget& w) { w.Count = -1; },
       "validation failure list:\ncount in body should be greater than or equal to 0"},
      {"minimum of a plain value skips zero", [](Widget& w) { w.Size = 0; }, ""},
      {"minimum of a plain value", [](Widget& w) { w.Size = -4; },
       "validation failure list:\nsize in body should be greater than or equal to 1"},
      {"enumeration of a plain string", [](Widget& w) { w.State = "ON"; },
       "validation failure list:\nstate in body should be one of [on off]"},
      {"named enumeration gets its key", [](Widget& w) { w.Color = "blue"; },
       "validation failure list:\ncolor in body should be one of [red green]"},
      {"nested record", [](Widget& w) { w.Owner.emplace(); },
       "validation failure list:\nvalidation failure list:\nowner.partID in body is required\nowner.state in "
       "body is required"},
      {"only the first failing list entry",
       [](Widget& w) {
         Part good;
         good.PartID = "p";
         good.State = "new";
         Part bad = good;
         bad.State = "broken";
         // Entry 0 is null and skipped, entry 1 passes, and entry 2 fails as "parts.2.state".
         // Entry 3, an empty Part, is never reported because the walk stops at the first failing
         // entry.
         w.Parts = std::vector<std::optional<Part>>{std::nullopt, good, bad, Part()};
       },
       "validation failure list:\nvalidation failure list:\nparts.2.state in body should be one of [new "
       "used]"},
  };
  for (const auto& c : cases) {
    // Every case starts from a fresh Valid(), so no change carries over to the next case.
    Widget w = Valid();
    c.change(w);
    ExpectOutcome(w.Validate(), c.text, c.name);
  }
}

TEST(Validation, PrefixesFollowTheNameOfTheFailure) {
  using platform::payload::ValidationError;
  // An error with no name takes the prefix as its whole name. A named error gains prefixes joined
  // by dots, with the last prefix applied outermost.
  auto unnamed = ValidationError::Enum("", "body", {"a"}).Prefixed("kind");
  EXPECT_EQ(unnamed.Name(), "kind");
  EXPECT_EQ(unnamed.Text(), "kind in body should be one of [a]");
  auto named = ValidationError::Required("id", "body").Prefixed("items.3").Prefixed("outer");
  EXPECT_EQ(named.Name(), "outer.items.3.id");
  EXPECT_EQ(named.Text(), "outer.items.3.id in body is required");
  // A composite with no entries prints its heading without a colon.
  EXPECT_EQ(ValidationError::Composite({}).Text(), "validation failure list");
}

TEST(Validation, RequiredStringPresentButEmptyPasses) {
  models::Health h;
  // An unset Status fails as required, while the empty string set below passes.
  EXPECT_EQ(h.Validate().error().Text(), "validation failure list:\nstatus in body is required");
  h.Status = "";
  EXPECT_TRUE(h.Validate());
}

TEST(FixtureModel, WritingRulesPerFieldKind) {
  Widget w = Valid();
  w.Name = "n";
  w.Labels.emplace();
  w.Matrix =
      std::vector<std::optional<std::vector<std::string>>>{std::vector<std::string>{"a"}, std::nullopt};
  w.AdditionalProperties = "ap";
  w.UserData = "secret";
  w.Updated = *platform::payload::DateTime::Parse("2024-01-02T03:04:05.006+00:00");
  // The field order is fixed. Enabled false is written, not omitted. A zero DateTime prints as
  // year 1 with milliseconds. A +00:00 offset is written as Z. An empty Labels list prints as []
  // and a null row in Matrix stays null.
  EXPECT_EQ(
      *w.MarshalBinary(),
      R"({"name":"n","enabled":false,"created":"0001-01-01T00:00:00.000Z","updated":"2024-01-02T03:04:05.006Z",)"
      R"("parts":[],"labels":[],"matrix":[["a"],null],"additionalProperties":"ap","user_data":"secret"})");

  Widget back;
  // Reading the written bytes back and writing them again gives the same text,
  // AdditionalProperties included.
  ASSERT_TRUE(back.UnmarshalBinary(*w.MarshalBinary()));
  EXPECT_EQ(back.AdditionalProperties, "ap");
  EXPECT_EQ(*back.MarshalBinary(), *w.MarshalBinary());
}

TEST(FixtureModel, ANamedTextTypeIsAStringWithoutChecks) {
  EXPECT_EQ(apifixture::models::Color::Values(),
            (std::vector<std::string>{"red", "green"}));  // an enumeration's
  Part p;
  p.PartID = "p";
  p.State = "new";
  EXPECT_EQ(*p.MarshalBinary(), R"({"partID":"p","state":"new"})");  // left out when empty
  p.Label = "any text <at all>";
  EXPECT_TRUE(p.Validate());
  EXPECT_TRUE(p.Label.Validate());
  EXPECT_EQ(*p.MarshalBinary(), R"({"partID":"p","state":"new","label":"any text \u003cat all\u003e"})");
  Part back;
  ASSERT_TRUE(back.UnmarshalBinary(R"({"label":"l"})"));
  EXPECT_EQ(back.Label, "l");
}

TEST(FixtureModel, GenericValuesMarkSecretFields) {
  Widget w = Valid();
  w.Name = "n";
  w.UserData = "secret";
  // The generic value names the record type "models.Widget". UserData carries the secret mark and
  // its json tag. The unset Owner reads as null.
  auto v = w.ToValue();
  ASSERT_EQ(v.kind(), platform::values::Kind::Record);
  EXPECT_EQ(v.AsRecord().type->name, "models.Widget");
  EXPECT_EQ(v.Field("Name")->AsText(), "n");
  auto idx = v.AsRecord().type->IndexOf("UserData");
  ASSERT_TRUE(idx);
  EXPECT_TRUE(v.AsRecord().type->fields[*idx].secret);
  EXPECT_EQ(v.AsRecord().type->fields[*idx].Tag("json"), "user_data,omitempty");
  EXPECT_TRUE(v.Field("Owner")->IsNull());
}

// A map of records held by value: null and {} read as an all-zero record, which is required under
// its key; the walk stops at the first failing entry.
TEST(Validation, MapOfRecordsHeldByValue) {
  struct Case {
    std::string json;
    std::string text;  // empty: valid
  };
  // An entry that is null or {} reads as an all-zero Part and fails as "a in body is required"
  // with no list heading. A partly set entry fails inside a failure list. Entry "b" is never
  // reported once "a" has failed.
  std::vector<Case> cases = {
      {R"({})", ""},
      {R"({"a":{"partID":"p","state":"new"}})", ""},
      {R"({"a":{}})", "a in body is required"},
      {R"({"a":null})", "a in body is required"},
      {R"({"a":{"partID":""}})", "validation failure list:\na.state in body is required"},
      {R"({"a":{"partID":"p","state":"old"},"b":{}})",
       "validation failure list:\na.state in body should be one of [new used]"},
  };
  for (const auto& c : cases) {
    apifixture::models::PartsByName m;
    ASSERT_TRUE(m.UnmarshalBinary(c.json)) << c.json;
    ExpectOutcome(m.Validate(), c.text, c.json);
  }
}

}  // namespace
