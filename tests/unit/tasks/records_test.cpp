// What `tasks describe` shows of a task answer, in the four formats, and of an answer that lacks
// fields.

#include "quorva/cmd/tasks/records.h"

#include <gtest/gtest.h>

#include "models/task.h"
#include "quorva/util/renderer/formatter.h"

namespace {

using quorva::cmd::tasks::Task;

// Renders a Task in the given format through the formatter. If formatting fails, it records the
// failure and returns an empty string.
std::string Shown(const Task& t, const std::string& format) {
  quorva::util::renderer::Formatter f;
  f.LoadObject(t);
  auto text = f.FormatObject(format);
  EXPECT_TRUE(text) << (text ? "" : text.error().Text());
  return text ? text->text : "";
}

TEST(TaskRecord, FromAnAnswer) {
  models::Task payload;
  ASSERT_TRUE(payload.UnmarshalBinary(
      R"({"taskID":"t-1","operation":"import","componentType":"image","componentID":"img-1","cloudInstanceID":"c",)"
      R"("status":"done","statusDetail":"ok, all","creationDate":"2024-05-19T10:00:00.5-05:00",)"
      R"("lastUpdateDate":"2024-05-19T15:00:01Z"})"));
  // Task::From maps componentType to Component and rewrites both dates with three fraction digits,
  // keeping each date's offset: ".5-05:00" becomes ".500-05:00", and "Z" stays "Z".
  const Task t = Task::From(payload);
  EXPECT_EQ(t.Component, "image");
  EXPECT_EQ(t.CreationDate, "2024-05-19T10:00:00.500-05:00");
  EXPECT_EQ(t.LastUpdateDate, "2024-05-19T15:00:01.000Z");

  // The CSV form quotes a field that holds a comma, as with "ok, all".
  EXPECT_EQ(Shown(t, "csv"),
            "task_id,operation,component,state,status_detail,creation_date,update_date\n"
            "t-1,import,image,done,\"ok, all\",2024-05-19T10:00:00.500-05:00,2024-05-19T15:00:01.000Z\n");
  // Only the table header is compared, up to the end of "UpdateDate" (find's position plus its 10
  // characters).
  EXPECT_EQ(Shown(t, "table").substr(0, Shown(t, "table").find("UpdateDate") + 10),
            "TaskID  Operation  Component  Status  StatusDetails  CreationDate                   UpdateDate");
}

TEST(TaskRecord, MissingFieldsAreEmpty) {
  // An empty payload gives an empty string for every field, dates included, in the JSON form.
  const Task t = Task::From(models::Task{});
  EXPECT_EQ(Shown(t, "json"),
            "{\n  \"taskID\": \"\",\n  \"operation\": \"\",\n  \"component\": \"\",\n  \"status\": \"\",\n"
            "  \"statusDetail\": \"\",\n  \"creationDate\": \"\",\n  \"updateDate\": \"\"\n}");
}

}  // namespace
