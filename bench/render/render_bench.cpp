// Rendering 10,000 records of 15 fields in each format, and filtering 10,000 records with a
// three-clause expression.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/expr/expression.h"
#include "platform/values/schema.h"
#include "quorva/util/renderer/formatter.h"

namespace {

namespace pv = platform::values;

struct Row {
  std::string InstanceID, ServerName, Status, ProcType, ImageID, StorageType, OsType, HostID;
  double Memory = 0, Processors = 0;
  int64_t DiskSize = 0;
  bool Bootable = false;
  std::optional<std::string> PlacementGroup;
  std::vector<std::string> Networks;
  pv::DateTime CreationDate;

  // The schema is built once, on the first call, and shared. Make turns this row into a generic
  // Value through the fields registered on it.
  pv::Value ToValue() const {
    static const auto schema =
        pv::RecordSchema<Row>("bench.Row")
            .Field("InstanceID", &Row::InstanceID,
                   R"(yaml:"instanceID" json:"instanceID" csv:"instance_id" table:"InstanceID")")
            .Field("ServerName", &Row::ServerName,
                   R"(yaml:"serverName" json:"serverName" csv:"server_name" table:"ServerName")")
            .Field("Status", &Row::Status, R"(yaml:"status" json:"status" csv:"status" table:"Status")")
            .Field("ProcType", &Row::ProcType,
                   R"(yaml:"procType" json:"procType" csv:"proc_type" table:"ProcType")")
            .Field("ImageID", &Row::ImageID,
                   R"(yaml:"imageID" json:"imageID" csv:"image_id" table:"ImageID")")
            .Field("StorageType", &Row::StorageType,
                   R"(yaml:"storageType" json:"storageType" csv:"storage_type" table:"StorageType")")
            .Field("OsType", &Row::OsType, R"(yaml:"osType" json:"osType" csv:"os_type" table:"OsType")")
            .Field("HostID", &Row::HostID, R"(yaml:"hostID" json:"hostID" csv:"host_id" table:"-")")
            .Field("Memory", &Row::Memory, R"(yaml:"memory" json:"memory" csv:"memory" table:"Memory")")
            .Field("Processors", &Row::Processors,
                   R"(yaml:"processors" json:"processors" csv:"processors" table:"Processors")")
            .Field("DiskSize", &Row::DiskSize,
                   R"(yaml:"diskSize" json:"diskSize" csv:"disk_size" table:"DiskSize")")
            .Field("Bootable", &Row::Bootable,
                   R"(yaml:"bootable" json:"bootable" csv:"bootable" table:"Bootable")")
            .Field(
                "PlacementGroup", &Row::PlacementGroup,
                R"(yaml:"placementGroup" json:"placementGroup" csv:"placement_group" table:"PlacementGroup")")
            .Field("Networks", &Row::Networks,
                   R"(yaml:"networks" json:"networks" csv:"networks" table:"Networks")")
            .Field("CreationDate", &Row::CreationDate,
                   R"(yaml:"creationDate" json:"creationDate" csv:"creation_date" table:"CreationDate")");
    return schema.Make(*this);
  }
};

// Every value comes from i. For i = 10: "web-10", ACTIVE (10 % 4 = 2), dedicated, Memory 2 + 10 ×
// 0.5 = 7, Processors 0.25 × 11 = 2.75, and no placement group (10 % 3 ≠ 0).
std::vector<Row> MakeRows(size_t n) {
  std::vector<Row> rows(n);
  for (size_t i = 0; i < n; ++i) {
    Row& r = rows[i];
    std::string id = std::to_string(i);
    r.InstanceID = "5f1c2a7e-" + id + "-4d2b-9c1e-0a7b3c9d1e2f";
    r.ServerName = (i % 3 ? "web-" : "db-") + id;
    r.Status = i % 4 ? "ACTIVE" : "SHUTOFF";
    r.ProcType = i % 2 ? "shared" : "dedicated";
    r.ImageID = "img-" + std::to_string(i % 17);
    r.StorageType = "tier" + std::to_string(i % 3);
    // One row in five has an OS type with a comma and a space, which CSV output has to quote.
    r.OsType = i % 5 ? "aix" : "linux, enterprise";
    r.HostID = "host-" + std::to_string(i % 40);
    r.Memory = 2 + static_cast<double>(i % 64) * 0.5;
    r.Processors = 0.25 * static_cast<double>(1 + i % 16);
    r.DiskSize = static_cast<int64_t>(20 + i % 500);
    r.Bootable = i % 2 == 0;
    // Only a third of the rows set the optional, so the renderers meet empty values too.
    if (i % 3 == 0) r.PlacementGroup = "pg-" + std::to_string(i % 7);
    r.Networks = {"net-a", "net-" + std::to_string(i % 9)};
    r.CreationDate =
        pv::MakeDateTime(2024, 5, 1 + static_cast<unsigned>(i % 28), static_cast<unsigned>(i % 24));
  }
  return rows;
}

const std::vector<Row>& Rows() {
  // Built once per process and shared by every benchmark, so making the rows is never timed.
  static const std::vector<Row> rows = MakeRows(10000);
  return rows;
}

void Format(benchmark::State& state, const char* format) {
  const auto& rows = Rows();
  size_t bytes = 0;
  for (auto _ : state) {
    // A fresh Formatter each iteration, so both loading the rows and formatting them are timed.
    quorva::util::renderer::Formatter f;
    f.LoadObject(rows);
    auto text = f.FormatObject(format);
    // The size of the last rendering is reported as a counter, not as a rate.
    bytes = text->text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_JSON(benchmark::State& s) {
  Format(s, "json");
}
void BM_YAML(benchmark::State& s) {
  Format(s, "yaml");
}
void BM_Table(benchmark::State& s) {
  Format(s, "table");
}
void BM_CSV(benchmark::State& s) {
  Format(s, "csv");
}

// Parse once, then per record: its generic form, the named fields bound, one evaluation.
void BM_Filter(benchmark::State& state) {
  const auto& rows = Rows();
  size_t kept = 0;
  for (auto _ : state) {
    // Parsing sits inside the timed loop, once per pass over the 10,000 rows.
    auto expr =
        platform::expr::Expression::Parse("Status == \"ACTIVE\" && Memory >= 8 && ServerName =~ \"^web-\"");
    kept = 0;
    for (const Row& r : rows) {
      pv::Value record = r.ToValue();
      platform::expr::Parameters params;
      // Only the variables that the expression names are bound; a name the record lacks stays
      // unbound.
      for (const std::string& name : expr->Variables())
        if (const pv::Value* v = record.Field(name)) params[name] = *v;
      auto result = expr->Evaluate(params);
      // Only a Bool true counts. Row 13 is kept: 13 % 4 = 1 gives ACTIVE, its Memory is 8.5, and
      // its name is "web-13". Row 12 is SHUTOFF and is not kept.
      if (result && result->kind() == pv::Kind::Bool && result->AsBool()) ++kept;
    }
    benchmark::DoNotOptimize(kept);
  }
  // The count from the last iteration. Every iteration filters the same rows, so every count is
  // the same.
  state.counters["kept"] = static_cast<double>(kept);
}

BENCHMARK(BM_JSON)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YAML)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CSV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
