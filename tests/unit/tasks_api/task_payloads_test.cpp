// The checks and JSON forms of the task payloads.

#include <vector>

#include "models/task.h"
#include "models/task_reference.h"
#include "payload_checks.h"

namespace tasks_api_test {
namespace {

using quorva::testing::Failures;
using quorva::testing::Read;
using quorva::testing::Written;

// The header that Validate writes before its failures, which follow one per line.
const std::string kList = "validation failure list:\n";
// A task with every field. The checks below replace one piece of it at a time.
const std::string kFull =
    R"({"cloudInstanceID":"c","componentID":"i","componentType":"image","creationDate":"2024-05-19T10:00:00Z",)"
    R"("lastUpdateDate":"2024-05-19T11:00:00+02:00","operation":"import","status":"done","statusDetail":"",)"
    R"("taskID":"t"})";

TEST(TaskPayload, Checks) {
  EXPECT_EQ(Failures(Read<models::Task>(kFull)), "");
  // An empty object reports each of the nine fields as required, in alphabetical order.
  EXPECT_EQ(
      Failures(Read<models::Task>("{}")),
      kList +
          "cloudInstanceID in body is required\ncomponentID in body is required\n"
          "componentType in body is required\ncreationDate in body is required\n"
          "lastUpdateDate in body is required\noperation in body is required\nstatus in body is required\n"
          "statusDetail in body is required\ntaskID in body is required");

  struct Case {
    const char* what;
    std::string from, to, want;
  };
  // An empty string counts as present, while null counts as missing, both for status and for the
  // creation date.
  std::vector<Case> cases = {
      {"an empty status is present", R"("status":"done")", R"("status":"")", ""},
      {"a null status", R"("status":"done")", R"("status":null)", kList + "status in body is required"},
      {"a null creation date is only missing", R"("creationDate":"2024-05-19T10:00:00Z")",
       R"("creationDate":null)", kList + "creationDate in body is required"},
      {"no task ID", R"(,"taskID":"t")", "", kList + "taskID in body is required"},
  };
  for (const Case& c : cases) {
    std::string json = kFull;
    // Each case replaces the first occurrence of from. The task ID case removes the key together
    // with its leading comma, so the JSON stays valid.
    json.replace(json.find(c.from), c.from.size(), c.to);
    EXPECT_EQ(Failures(Read<models::Task>(json)), c.want) << c.what;
  }
}

TEST(TaskPayload, WrittenWithMillisecondsInTheGivenZone) {
  // Dates are written with three fraction digits and keep their own offset: "+02:00" stays
  // "+02:00", and "Z" stays "Z".
  EXPECT_EQ(Written(Read<models::Task>(kFull)),
            R"({"cloudInstanceID":"c","componentID":"i","componentType":"image",)"
            R"("creationDate":"2024-05-19T10:00:00.000Z","lastUpdateDate":"2024-05-19T11:00:00.000+02:00",)"
            R"("operation":"import","status":"done","statusDetail":"","taskID":"t"})");
}

TEST(TaskReferencePayload, ChecksAndWrittenForms) {
  models::TaskReference empty;
  EXPECT_EQ(Failures(empty), kList + "href in body is required\ntaskID in body is required");
  // An unset reference writes both fields as null, while the unknown key "more" is dropped when a
  // read reference is written.
  EXPECT_EQ(Written(empty), R"({"href":null,"taskID":null})");
  auto ref = Read<models::TaskReference>(R"({"taskID":"t","href":"/quorva/v1/tasks/t","more":1})");
  EXPECT_EQ(Failures(ref), "");
  EXPECT_EQ(Written(ref), R"({"href":"/quorva/v1/tasks/t","taskID":"t"})");
}

TEST(TaskReferencePayload, UnmarshalReplacesWholeOrNothing) {
  auto ref = Read<models::TaskReference>(R"({"taskID":"t","href":"h"})");
  // A failed read leaves the record as it was. A successful one replaces it whole, so the href
  // missing from the new JSON becomes null.
  EXPECT_FALSE(ref.UnmarshalBinary("not json"));
  EXPECT_EQ(Written(ref), R"({"href":"h","taskID":"t"})");
  EXPECT_TRUE(ref.UnmarshalBinary(R"({"taskID":"u"})"));
  EXPECT_EQ(Written(ref), R"({"href":null,"taskID":"u"})");
}

}  // namespace
}  // namespace tasks_api_test
