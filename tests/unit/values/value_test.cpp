/*
 * Builds Values from small records through RecordSchema and checks the shapes they take. Absent
 * optionals keep their list or map kind but are nil, a null shared pointer is null, and looking up
 * an unknown field gives nullptr. Maps come out sorted by key, and of two equal keys the later is
 * kept. Tag texts parse into per-key values, and a last test shows which Values compare equal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/values/schema.h"
#include "platform/values/sprintf.h"

namespace pv = platform::values;
using pv::Kind;
using pv::Value;

namespace {

struct Inner {
  std::string Name;
  // The schema is rebuilt on each call here, while Outer keeps a static one built on its first
  // call.
  Value ToValue() const { return pv::RecordSchema<Inner>("Inner").Field("Name", &Inner::Name).Make(*this); }
};

struct Outer {
  std::optional<std::vector<std::string>> Never;
  std::vector<std::string> Empty;
  std::shared_ptr<Inner> Ref;
  std::optional<std::map<std::string, int>> Labels;
  Value ToValue() const {
    static const auto schema = pv::RecordSchema<Outer>("Outer")
                                   .Field("Never", &Outer::Never)
                                   .Field("Empty", &Outer::Empty)
                                   .Field("Ref", &Outer::Ref)
                                   .Field("Labels", &Outer::Labels);
    return schema.Make(*this);
  }
};

}  // namespace

TEST(Value, AbsentHoldersKeepTheirShape) {
  Value v = Outer{}.ToValue();
  EXPECT_EQ(v.Field("Never")->kind(), Kind::List);
  EXPECT_TRUE(v.Field("Never")->IsNil());
  EXPECT_EQ(v.Field("Empty")->kind(), Kind::List);
  EXPECT_FALSE(v.Field("Empty")->IsNil());
  EXPECT_TRUE(v.Field("Ref")->IsNull());
  EXPECT_EQ(v.Field("Labels")->kind(), Kind::Map);
  EXPECT_TRUE(v.Field("Labels")->IsNil());
  EXPECT_EQ(v.Field("Missing"), nullptr);

  Outer o;
  o.Ref = std::make_shared<Inner>(Inner{"n"});
  // Nil and empty lists both print as [], and a nil map prints as map[], so the text cannot tell
  // them apart.
  EXPECT_EQ(pv::ToText(o.ToValue()), "{[] [] {n} map[]}");
}

TEST(Value, MapsAreSortedAndDeduplicated) {
  Value m = Value::MakeMap(pv::Map{{"b", Value::Int(1)}, {"a", Value::Int(2)}, {"b", Value::Int(3)}});
  ASSERT_EQ(m.AsMap().size(), 2u);
  EXPECT_EQ(m.AsMap()[0].first, "a");
  // Key b was given twice, and the later value 3 is the one kept.
  EXPECT_EQ(*m.Entry("b"), Value::Int(3));
  EXPECT_EQ(m.Entry("c"), nullptr);
}

TEST(Value, Tags) {
  auto tags = pv::ParseTags(R"(yaml:"accountID" json:"id,omitempty" csv:"a\"b" table:"-")");
  pv::FieldInfo f{"AccountID", false, tags};
  EXPECT_EQ(f.Tag("yaml"), "accountID");
  EXPECT_EQ(f.Tag("json"), "id,omitempty");
  EXPECT_EQ(f.Tag("csv"), "a\"b");
  EXPECT_EQ(f.Tag("table"), "-");
  EXPECT_EQ(f.Tag("xml"), "");
  // A trailing piece without the key:"value" form is dropped while the pair before it stays; an
  // unterminated value leaves no pairs at all.
  EXPECT_EQ(pv::ParseTags(R"(json:"ok" broken)").size(), 1u);
  EXPECT_TRUE(pv::ParseTags(R"(json:"unterminated)").empty());
}

TEST(Value, Equality) {
  // Kind takes part in equality, so Int 1 differs from Float 1, yet a nil list equals an empty
  // one.
  EXPECT_NE(Value::Int(1), Value::Float(1));
  EXPECT_EQ(Value::NilList(), Value::MakeList({}));
  EXPECT_EQ(Value::MakeList({Value::Text("a")}), Value::MakeList({Value::Text("a")}));
  EXPECT_EQ(Inner{"a"}.ToValue(), Inner{"a"}.ToValue());
  EXPECT_NE(Inner{"a"}.ToValue(), Inner{"b"}.ToValue());
}
