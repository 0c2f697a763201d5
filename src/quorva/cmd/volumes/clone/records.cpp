/*
 * Turns clone service answers into command output and holds the steps the clone commands share.
 * VolBrief and VolSingle rows are built from models::VolumesClone and become values through a
 * field schema whose tags give each field's key in every output format. The display helpers pass
 * rows or models to the shared renderer with a default format and a label. formatKnown and every
 * render use the same formatOptions, so a format refused before a request is reported with the
 * same "error formatting <what>" text as a render that fails afterwards.
 */
#include "quorva/cmd/volumes/clone/records.h"

#include "platform/values/schema.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::volumes::clone {

using logging::Log;
using platform::values::RecordSchema;

// A missing PercentComplete becomes 0, so an answer without progress is shown as 0 rather than as
// an absent value.
VolBrief VolBrief::From(const models::VolumesClone& clone) {
  return {clone.VolumesCloneID, clone.Name, clone.Action, clone.Status, clone.PercentComplete.value_or(0)};
}

VolSingle VolSingle::From(const models::VolumesClone& clone) {
  return {clone.VolumesCloneID,
          clone.Name,
          clone.Action,
          clone.Status,
          clone.PercentComplete.value_or(0),
          clone.CreationDate,
          clone.LastUpdateDate,
          clone.FailureMessage};
}

namespace {

// The five fields both rows begin with.
template <class Row>
RecordSchema<Row> BriefSchema(std::string typeName) {
  // This is templated on the row type so VolBrief and VolSingle, which both have these five
  // members, share one definition. The yaml and json keys are camelCase and the csv keys are
  // snake_case, so each tag has to be changed per format.
  return std::move(
      RecordSchema<Row>(std::move(typeName))
          .Field("VolumeCloneID", &Row::VolumeCloneID,
                 R"(yaml:"volumeCloneID" json:"volumeCloneID" csv:"volume_clone_id" table:"VolumeCloneID")")
          .Field("Name", &Row::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("Action", &Row::Action, R"(yaml:"action" json:"action" csv:"action" table:"Action")")
          .Field("Status", &Row::Status, R"(yaml:"status" json:"status" csv:"status" table:"Status")")
          .Field(
              "PercentComplete", &Row::PercentComplete,
              R"(yaml:"percentComplete" json:"percentComplete" csv:"percent_complete" table:"% Complete")"));
}

}  // namespace

platform::values::Value VolBrief::ToValue() const {
  // The schema is a function-local static. It is built once, on the first call, under C++'s
  // thread-safe static initialization, and then reused for every row.
  static const auto schema = BriefSchema<VolBrief>("clone.VolBrief");
  return schema.Make(*this);
}

platform::values::Value VolSingle::ToValue() const {
  // The three extra fields are chained onto the shared five. A VolSingle value therefore holds
  // eight fields, and the first five carry the same tags as VolBrief's.
  static const auto schema =
      BriefSchema<VolSingle>("clone.VolSingle")
          .Field("CreationDate", &VolSingle::CreationDate,
                 R"(yaml:"creationDate" json:"creationDate" csv:"creation_date" table:"CreationDate")")
          .Field(
              "LastUpdateDate", &VolSingle::LastUpdateDate,
              R"(yaml:"lastUpdateDate" json:"lastUpdateDate" csv:"last_update_date" table:"LastUpdateDate")")
          .Field(
              "FailureMessage", &VolSingle::FailureMessage,
              R"(yaml:"failureMessage" json:"failureMessage" csv:"failure_message" table:"FailureMessage")");
  return schema.Make(*this);
}

namespace {

// The format check and every render share this, so their failures read alike. For example, what =
// "clones" gives "error formatting clones".
util::renderer::Options formatOptions(std::string_view what) {
  return util::renderer::LogErrorAs("error formatting " + std::string(what));
}

template <class T>
platform::cli::RunResult render(const T& object, std::string_view defaultFormat, std::string_view what) {
  // The render outcome becomes the command status: 0 when Render succeeded and 1 otherwise. The
  // failure text is left to the options.
  return util::renderer::Render(object, defaultFormat, formatOptions(what)) ? 0 : 1;
}

template <class Row>
std::vector<Row> rowsOf(const std::vector<models::VolumesClone>& clones) {
  std::vector<Row> rows;
  // The vector is reserved once for one row per clone, and the rows keep the clones' order.
  rows.reserve(clones.size());
  for (const auto& clone : clones) rows.push_back(Row::From(clone));
  return rows;
}

}  // namespace

bool formatKnown(std::string_view defaultFormat, std::string_view what) {
  // Only whether the format resolves is kept; the resolved value is dropped.
  return util::renderer::CheckFormat(defaultFormat, formatOptions(what)).has_value();
}

platform::cli::RunResult displayClone(const models::VolumesClone& clone) {
  return render(clone, "yaml", "clone");
}

platform::cli::RunResult displayCloneDetail(const models::VolumesCloneDetail& detail) {
  return render(detail, "yaml", "clone");
}

platform::cli::RunResult displayCloneTask(const models::CloneTaskStatus& task) {
  return render(task, "yaml", "clone");
}

platform::cli::RunResult displayClones(const std::vector<models::VolumesClone>& clones, bool long_) {
  // long_ selects the eight-field VolSingle rows, otherwise the five-field VolBrief rows. Both
  // default to a table.
  if (long_) return render(rowsOf<VolSingle>(clones), "table", "clones");
  return render(rowsOf<VolBrief>(clones), "table", "clones");
}

std::string cloneCommandCloudID(std::string_view handler) {
  Log.Debugf("%s", handler);
  return config::Config().MustGetCloudID();
}

std::optional<std::vector<std::string>> requiredVolumes(const platform::cli::Flag& volume) {
  const auto& volumes = volume.StringList();
  // An empty list means --volume was never given. It logs the required-option text, and each
  // caller turns the nullopt into status 1.
  if (volumes.empty()) {
    Log.Error(msgs::GetOptionRequired("--volume"));
    return std::nullopt;
  }
  return volumes;
}

platform::values::OwnText cloneNameLine(std::string_view name) {
  return platform::values::OwnTextf("cloneName: %s\n", name);
}

platform::values::OwnText volumesLine(const std::vector<std::string>& volumes) {
  return platform::values::OwnTextf("volume(s): [%s]\n", msgs::Join(volumes, " "));
}

platform::cli::RunResult showCloneOutcome(const std::expected<models::VolumesClone, Error>& clone,
                                          std::string_view failure) {
  // Only a successful answer reaches displayClone, so the command's status then depends on the
  // render alone.
  if (!clone) {
    Log.Errorf("%s: %v", failure, clone.error());
    return 1;
  }
  return displayClone(*clone);
}

}  // namespace quorva::cmd::volumes::clone
