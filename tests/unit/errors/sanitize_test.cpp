#include "quorva/errors/sanitize.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorva/errors/error.h"

namespace {

using quorva::Error;
using quorva::SanitizeError;

// Shapes of the API layer: an error payload with optional texts, a typed result carrying it, a
// payload that is no error record, and the generic error of an undocumented status.
struct ErrorPayload {
  std::optional<int64_t> Code;
  std::optional<std::string> Description;
  std::optional<std::string> Error;
  std::optional<std::string> Message;
};
struct NotFoundResult {
  std::optional<ErrorPayload> Payload;
  const std::optional<ErrorPayload>& GetPayload() const { return Payload; }
  std::string Error() const { return "[DELETE /x][404] notFound"; }
};
struct PlainPayload {
  std::string Description;
  std::string Message;
  std::string Error;
};
struct SharedResult {
  std::shared_ptr<PlainPayload> Payload;
  std::shared_ptr<PlainPayload> GetPayload() const { return Payload; }
};
struct Volume {
  std::string Name;
};
struct VolumeResult {
  Volume GetPayload() const { return {"v1"}; }
};
struct GenericAPIError {
  std::string Error() const { return "op (status 502): {}"; }
};
// A type-erased error wrapped by its layer, which knows where the explanation is.
struct Wrapped {
  std::string explanation;
  std::string PayloadText() const { return explanation; }
};

TEST(SanitizeError, FirstNonEmptyOfDescriptionMessageError) {
  struct Case {
    std::optional<ErrorPayload> payload;
    std::string want;
  };
  const std::vector<Case> cases = {
      {ErrorPayload{{}, "", "", "m"}, "m"},
      {ErrorPayload{{}, "d", "", "m"}, "d"},
      {ErrorPayload{{}, std::nullopt, "e", std::nullopt}, "e"},
      {ErrorPayload{{}, "", "e", "m"}, "m"},
      {ErrorPayload{404, "", "", ""}, "[DELETE /x][404] notFound"},
      {std::nullopt, "[DELETE /x][404] notFound"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(SanitizeError(Error::Of(NotFoundResult{cases[i].payload})).Text(), cases[i].want)
        << "case " << i;
  }
}

TEST(SanitizeError, OtherShapesOfValues) {
  EXPECT_EQ(
      SanitizeError(Error("own", SharedResult{std::make_shared<PlainPayload>(PlainPayload{"", "", "e"})}))
          .Text(),
      "e");
  EXPECT_EQ(SanitizeError(Error("own", SharedResult{})).Text(), "own");
  // A payload that is no error record counts as empty.
  EXPECT_EQ(SanitizeError(Error("own", VolumeResult{})).Text(), "own");
  EXPECT_EQ(SanitizeError(Error::Of(GenericAPIError{})).Text(), "op (status 502): {}");
  EXPECT_EQ(SanitizeError(Error("own", Wrapped{"why"})).Text(), "why");
  EXPECT_EQ(SanitizeError(Error("own", Wrapped{""})).Text(), "own");
  // An error kept behind another one still explains itself.
  EXPECT_EQ(SanitizeError(Error("outer", Error("inner", Wrapped{"why"}))).Text(), "why");
  EXPECT_EQ(SanitizeError(nullptr).Text(), "<nil>");
  EXPECT_EQ(SanitizeError(static_cast<const Error*>(nullptr)).Text(), "<nil>");
  EXPECT_EQ(SanitizeError(std::optional<Error>()).Text(), "<nil>");
  EXPECT_EQ(SanitizeError("plain text").Text(), "plain text");
}

TEST(SanitizeError, ReplacesEveryPlaceholder) {
  const std::string advice =
      "Use 'quorva compute images create' to re-add the image to your Compute Instance.";
  EXPECT_EQ(
      SanitizeError(Error::Of(NotFoundResult{ErrorPayload{{}, "{{ERROR-1220}} and {{ERROR-1220}}", {}, {}}}))
          .Text(),
      advice + " and " + advice);
  EXPECT_EQ(SanitizeError("{{ERROR-1220}}").Text(), advice);
  EXPECT_EQ(SanitizeError("{{ERROR-1221}}").Text(), "{{ERROR-1221}}");
}

TEST(Error, KeepsTheTypedValue) {
  Error e = Error::Of(NotFoundResult{ErrorPayload{{}, "d", {}, {}}});
  ASSERT_NE(e.As<NotFoundResult>(), nullptr);
  EXPECT_EQ(e.As<NotFoundResult>()->Payload->Description, "d");
  EXPECT_EQ(e.As<Volume>(), nullptr);
  EXPECT_EQ(Error("x").As<Volume>(), nullptr);
  // The sanitised error is a new plain error.
  EXPECT_EQ(SanitizeError(e).As<NotFoundResult>(), nullptr);
}

}  // namespace
