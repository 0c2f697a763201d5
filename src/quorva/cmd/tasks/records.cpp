/*
 * Maps the service's task payload to the flat records that the tasks commands print, and describes
 * each record to the renderer. Optional payload fields pass through TextOf, so a missing one
 * becomes an empty string. Each ToValue builds its schema once, as a function-local static, and
 * then fills a value from the record. In that schema, the tag string gives the key or column name
 * for each format.
 */
#include "quorva/cmd/tasks/records.h"

#include "platform/values/schema.h"

namespace quorva::cmd::tasks {

namespace {

std::string TextOf(const std::optional<std::string>& v) {
  return v.value_or("");
}
// A date takes the DateTime's own String form. A missing date gives an empty string rather than a
// placeholder.
std::string TextOf(const std::optional<platform::payload::DateTime>& v) {
  return v ? v->String() : "";
}

}  // namespace

// These are positional braces, so the order must match Task's member order, with ComponentType
// landing in Component. Reordering the struct's members shifts every later value into the wrong
// field.
Task Task::From(const models::Task& payload) {
  return {TextOf(payload.TaskID),        TextOf(payload.Operation),    TextOf(payload.ComponentType),
          TextOf(payload.Status),        TextOf(payload.StatusDetail), TextOf(payload.CreationDate),
          TextOf(payload.LastUpdateDate)};
}

platform::values::Value Task::ToValue() const {
  // Some keys differ from the member names. Status is "state" in CSV, StatusDetail is
  // "StatusDetails" in the table, and LastUpdateDate is "updateDate" in YAML and JSON.
  static const auto schema =
      platform::values::RecordSchema<Task>("tasks.Task")
          .Field("TaskID", &Task::TaskID, R"(yaml:"taskID" json:"taskID" csv:"task_id" table:"TaskID")")
          .Field("Operation", &Task::Operation,
                 R"(yaml:"operation" json:"operation" csv:"operation" table:"Operation")")
          .Field("Component", &Task::Component,
                 R"(yaml:"component" json:"component" csv:"component" table:"Component")")
          .Field("Status", &Task::Status, R"(yaml:"status" json:"status" csv:"state" table:"Status")")
          .Field("StatusDetail", &Task::StatusDetail,
                 R"(yaml:"statusDetail" json:"statusDetail" csv:"status_detail" table:"StatusDetails")")
          .Field("CreationDate", &Task::CreationDate,
                 R"(yaml:"creationDate" json:"creationDate" csv:"creation_date" table:"CreationDate")")
          .Field("LastUpdateDate", &Task::LastUpdateDate,
                 R"(yaml:"updateDate" json:"updateDate" csv:"update_date" table:"UpdateDate")");
  return schema.Make(*this);
}

platform::values::Value TaskList::ToValue() const {
  static const auto schema =
      platform::values::RecordSchema<TaskList>("tasks.TaskList")
          .Field("TaskID", &TaskList::TaskID, R"(yaml:"taskID" json:"taskID" csv:"task_id" table:"TaskID")")
          .Field("CreationDate", &TaskList::CreationDate,
                 R"(yaml:"creationDate" json:"creationDate" csv:"creation_date" table:"CreationDate")")
          .Field("Command", &TaskList::Command,
                 R"(yaml:"command" json:"command" csv:"command" table:"Command")");
  return schema.Make(*this);
}

}  // namespace quorva::cmd::tasks
