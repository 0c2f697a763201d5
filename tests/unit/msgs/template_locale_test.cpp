/*
 * Tests the pieces the message catalog builds on. FillTemplate fills {{.Name}} placeholders from
 * Fields. platform::locale::Parse reads POSIX locale values, and UserLocale picks one from the
 * environment. BundleLanguageFor narrows a detected language to a bundle language, and Bundle
 * loads TOML texts. Most tests are tables of inputs and expected results. The UserLocale test sets
 * LC_ALL, LC_MESSAGES and LANG of the whole process and leaves all three unset when it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/locale/locale.h"
#include "quorva/msgs/bundle.h"
#include "quorva/msgs/template.h"

namespace quorva::msgs {
namespace {

TEST(FillTemplate, FillsNamedFieldsAndCopiesTheRest) {
  // Values may be strings or numbers: Count = 3 is written as "3".
  Fields fields = {{"Obj", "vm1"}, {"Count", 3}, {"Empty", ""}};
  struct Case {
    const char* tmpl;
    const char* want;
  } cases[] = {
      {"\"{{.Obj}}\" deleted", "\"vm1\" deleted"},
      {"{{.Count}} of {{.Count}}", "3 of 3"},
      {"{{ .Obj }}", "vm1"},
      {"[{{.Empty}}]", "[]"},
      {"missing: {{.Nope}}", "missing: <no value>"},
      {"no placeholders } { }}", "no placeholders } { }}"},
      {"", ""},
      {" trailing space \n\n", " trailing space \n\n"},
  };
  // Every template in this table must fill. Spaces inside the braces are allowed, a name missing
  // from fields gives "<no value>", and braces that form no {{ }} action are copied unchanged.
  for (const auto& c : cases) {
    auto got = FillTemplate(c.tmpl, fields);
    ASSERT_TRUE(got) << c.tmpl << ": " << got.error();
    EXPECT_EQ(*got, c.want) << c.tmpl;
  }
}

TEST(FillTemplate, RejectsWhatItCannotFill) {
  // Each of these is refused: an unclosed action, a name without its dot, a bare dot, a nested
  // field, a range action, an empty action, and a name that starts with a digit.
  for (const char* tmpl :
       {"{{.Obj", "{{Obj}}", "{{.}}", "{{.Obj.Sub}}", "{{range .X}}", "a {{ }} b", "{{.1x}}"}) {
    EXPECT_FALSE(FillTemplate(tmpl, {{"Obj", "x"}})) << tmpl;
  }
}

TEST(LocaleParse, ReadsPosixValues) {
  struct Case {
    const char* value;
    const char* tag;  // nullptr: no locale
    const char* language;
  } cases[] = {
      {"fr_FR.UTF-8", "fr-FR", "fr"},
      {"de_DE@euro", "de-DE", "de"},
      {"pt_BR.ISO-8859-1@x", "pt-BR", "pt"},
      {"it", "it", "it"},
      {"EN_us", "en-US", "en"},
      {"ast_ES", "ast-ES", "ast"},
      {"C", nullptr, ""},
      {"POSIX", nullptr, ""},
      {"C.UTF-8", nullptr, ""},
      {"", nullptr, ""},
      {"12_34", nullptr, ""},
  };
  for (const auto& c : cases) {
    // The expected results show that Parse drops the part after '.' and after '@'. It lower-cases
    // the language and upper-cases the region, so "EN_us" gives "en-US". It yields no locale for
    // C, POSIX, C.UTF-8, an empty value or a language of digits.
    auto loc = platform::locale::Parse(c.value);
    if (!c.tag) {
      EXPECT_FALSE(loc) << c.value;
      continue;
    }
    ASSERT_TRUE(loc) << c.value;
    EXPECT_EQ(loc->Tag(), c.tag);
    EXPECT_EQ(loc->language, c.language);
  }
}

TEST(UserLocale, FirstNonEmptyOfLcAllLcMessagesAndLang) {
  // "-" stands for no locale, which no language code can be mistaken for.
  auto lang = [] {
    auto loc = platform::locale::UserLocale();
    return loc ? loc->language : std::string("-");
  };
  // An empty LC_ALL does not count, so LC_MESSAGES decides here ahead of LANG.
  setenv("LC_ALL", "", 1);
  setenv("LC_MESSAGES", "es_ES.UTF-8", 1);
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(lang(), "es");
  setenv("LC_ALL", "de_DE", 1);
  EXPECT_EQ(lang(), "de");
  setenv("LC_ALL", "C", 1);  // an explicit C locale names no language; LANG is not consulted
  EXPECT_EQ(lang(), "-");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // With LC_ALL and LC_MESSAGES both unset, LANG decides.
  EXPECT_EQ(lang(), "fr");
  unsetenv("LANG");
  // With all three unset there is no locale.
  EXPECT_EQ(lang(), "-");
}

TEST(BundleLanguageFor, OnlyTheSupportedTwoLetterCodesStand) {
  struct Case {
    const char* detected;
    const char* want;
  } cases[] = {{"de", "de"}, {"es", "es"},  {"fr", "fr"}, {"it", "it"}, {"en", "en"},
               {"pt", "en"}, {"ast", "en"}, {"", "en"},   {"DE", "en"}, {"de-DE", "en"}};
  // Only the exact lower-case codes de, es, fr, it and en are kept. Anything else falls back to
  // "en", including "DE" and a tag with a region such as "de-DE".
  for (const auto& c : cases) EXPECT_EQ(BundleLanguageFor(c.detected), c.want) << c.detected;
}

TEST(Bundle, ReadsTextsAndTablesOfTheDefaultLanguageOnly) {
  // The bundle is made for "fr", and Lookup only finds texts added under that language.
  Bundle bundle("fr");
  ASSERT_TRUE(bundle.AddToml("fr", R"(
Plain = "texte"
Table = { other = "autre", description = "ignored" }
NoOther = { one = "un" }
Number = 3
)"));
  // Adding German texts succeeds, yet "Plain" still gives the French text.
  ASSERT_TRUE(bundle.AddToml("de", "Plain = \"Text\""));
  ASSERT_NE(bundle.Lookup("Plain"), nullptr);
  EXPECT_EQ(*bundle.Lookup("Plain"), "texte");
  ASSERT_NE(bundle.Lookup("Table"), nullptr);
  // A table gives its "other" entry. A table without "other" and a value that is no string give no
  // text.
  EXPECT_EQ(*bundle.Lookup("Table"), "autre");
  EXPECT_EQ(bundle.Lookup("NoOther"), nullptr);
  EXPECT_EQ(bundle.Lookup("Number"), nullptr);
  EXPECT_EQ(bundle.Lookup("Missing"), nullptr);

  // A failed AddToml leaves the texts added before it in place, and an empty document is accepted.
  EXPECT_FALSE(bundle.AddToml("fr", "Broken = \"unterminated"));
  EXPECT_EQ(*bundle.Lookup("Plain"), "texte");
  EXPECT_TRUE(bundle.AddToml("fr", ""));
  // Table headers that start with no key are refused, not asserted on.
  for (const char* header : {"[[# rSettin}", "[=]", "[ .a]", "[,"})
    EXPECT_FALSE(bundle.AddToml("fr", header)) << header;
}

// The TOML parser tests non-ASCII characters for white space outside strings and in a few places of
// multi-line strings, with undefined behaviour for many of them: such files are refused first.
TEST(Bundle, RefusesNonASCIICharactersWhereTheParserTestsForWhiteSpace) {
  struct Case {
    const char* document;
    bool loads;
  };
  // Non-ASCII text is accepted inside quoted strings, comments, quoted keys and arrays, and after
  // a leading byte order mark. It is refused in bare keys, after a value, after a backslash at a
  // line end in a multi-line string, and after a quote inside a bare value.
  const Case cases[] = {
      {"A = \"caf\xC3\xA9\"", true},
      {"A = 'caf\xC3\xA9'", true},
      {"A = \"\"\"\ncaf\xC3\xA9\n\"\"\"", true},
      {"A = '''caf\xC3\xA9'''", true},
      {"A = \"x\" # caf\xC3\xA9\nB = \"y\"", true},
      {"\xEF\xBB\xBF"
       "A = \"x\"",
       true},
      {"A = \"\\\"\xC3\xA9\"", true},
      {"A = \"\"\"x\\\n  \\u00e9\xC3\xA9\"\"\"", true},
      {"A = \"\"\"x\"\"\"\"\"\nB = \"\xC3\xA9\"", true},
      {"A=\"\xC3\xA9\"", true},
      {"a.\"\xC3\xA9\" = \"x\"\n[\"\xC3\xA9\"]\nb = \"x\"", true},
      {"A = [\"\xC3\xA9\", { b = '\xC3\xA9' }, [\"\xC3\xA9\"]]", true},
      {"A = [ # c\xC3\xA9\n  \"\xC3\xA9\",\n]", true},
      {"\xC3\x8D", false},
      {"A = \"x\"\n\xEF\xB4\x80", false},
      {"A\xC3\xA9 = \"x\"", false},
      {"\"A\"\xC3\xA9 = \"x\"", false},
      {"A = \"x\" \xC2\xA1", false},
      {"A = \"\"\xC3\xA9", false},
      {"A = \"\"\"x\"\"\"\"\xC3\xA9", false},
      {"A = '''x'''\xC3\xA9", false},
      {"A = \"\"\"x\\\xC3\xA9\"\"\"", false},
      {"A = \"\"\"x\\  \xC3\xA9\"\"\"", false},
      {"A = \"\"\"x\\\n\n  \xC3\xA9\"\"\"", false},
      // a quote inside a bare value or past a value opens no string: the parser reads ahead there
      {"A = 0'''o\xC3\xB6'''", false},
      {"A = 1=\"\xC3\xA9\"", false},
      {"A = 1.\"\xC3\xA9\"", false},
      {"A = 1979-05-27 07:32:00\"\xC3\xA9\"", false},
      {"A = \"x\" \"\xC3\xA9\"", false},
      {"A = [1, 2\"\xC3\xA9\"]", false},
  };
  for (const Case& c : cases) {
    Bundle bundle("fr");
    auto added = bundle.AddToml("fr", c.document);
    // Each refusal must also name "a non-ASCII character" in its error.
    EXPECT_EQ(added.has_value(), c.loads) << c.document;
    if (!c.loads && !added)
      EXPECT_NE(added.error().find("a non-ASCII character"), std::string::npos) << added.error();
  }
}

}  // namespace
}  // namespace quorva::msgs
