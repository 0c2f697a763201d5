#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/locale/locale.h"
#include "quorva/msgs/bundle.h"
#include "quorva/msgs/template.h"

namespace quorva::msgs {
namespace {

TEST(FillTemplate, FillsNamedFieldsAndCopiesTheRest) {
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
  for (const auto& c : cases) {
    auto got = FillTemplate(c.tmpl, fields);
    ASSERT_TRUE(got) << c.tmpl << ": " << got.error();
    EXPECT_EQ(*got, c.want) << c.tmpl;
  }
}

TEST(FillTemplate, RejectsWhatItCannotFill) {
  for (const char* tmpl : {"{{.Obj", "{{Obj}}", "{{.}}", "{{.Obj.Sub}}", "{{range .X}}", "a {{ }} b", "{{.1x}}"}) {
    EXPECT_FALSE(FillTemplate(tmpl, {{"Obj", "x"}})) << tmpl;
  }
}

TEST(LocaleParse, ReadsPosixValues) {
  struct Case {
    const char* value;
    const char* tag;  // nullptr: no locale
    const char* language;
  } cases[] = {
      {"fr_FR.UTF-8", "fr-FR", "fr"}, {"de_DE@euro", "de-DE", "de"}, {"pt_BR.ISO-8859-1@x", "pt-BR", "pt"},
      {"it", "it", "it"},             {"EN_us", "en-US", "en"},      {"ast_ES", "ast-ES", "ast"},
      {"C", nullptr, ""},             {"POSIX", nullptr, ""},        {"C.UTF-8", nullptr, ""},
      {"", nullptr, ""},              {"12_34", nullptr, ""},
  };
  for (const auto& c : cases) {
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
  auto lang = [] {
    auto loc = platform::locale::UserLocale();
    return loc ? loc->language : std::string("-");
  };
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
  EXPECT_EQ(lang(), "fr");
  unsetenv("LANG");
  EXPECT_EQ(lang(), "-");
}

TEST(BundleLanguageFor, OnlyTheSupportedTwoLetterCodesStand) {
  struct Case {
    const char* detected;
    const char* want;
  } cases[] = {{"de", "de"}, {"es", "es"}, {"fr", "fr"}, {"it", "it"}, {"en", "en"},
               {"pt", "en"}, {"ast", "en"}, {"", "en"}, {"DE", "en"}, {"de-DE", "en"}};
  for (const auto& c : cases) EXPECT_EQ(BundleLanguageFor(c.detected), c.want) << c.detected;
}

TEST(Bundle, ReadsTextsAndTablesOfTheDefaultLanguageOnly) {
  Bundle bundle("fr");
  ASSERT_TRUE(bundle.AddToml("fr", R"(
Plain = "texte"
Table = { other = "autre", description = "ignored" }
NoOther = { one = "un" }
Number = 3
)"));
  ASSERT_TRUE(bundle.AddToml("de", "Plain = \"Text\""));
  ASSERT_NE(bundle.Lookup("Plain"), nullptr);
  EXPECT_EQ(*bundle.Lookup("Plain"), "texte");
  ASSERT_NE(bundle.Lookup("Table"), nullptr);
  EXPECT_EQ(*bundle.Lookup("Table"), "autre");
  EXPECT_EQ(bundle.Lookup("NoOther"), nullptr);
  EXPECT_EQ(bundle.Lookup("Number"), nullptr);
  EXPECT_EQ(bundle.Lookup("Missing"), nullptr);

  EXPECT_FALSE(bundle.AddToml("fr", "Broken = \"unterminated"));
  EXPECT_EQ(*bundle.Lookup("Plain"), "texte");
  EXPECT_TRUE(bundle.AddToml("fr", ""));
  // Table headers that start with no key are refused, not asserted on.
  for (const char* header : {"[[# rSettin}", "[=]", "[ .a]", "[,"}) EXPECT_FALSE(bundle.AddToml("fr", header)) << header;
}

}  // namespace
}  // namespace quorva::msgs
