// Decoding a large answer into payload models and writing it back, in MB/s.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "models/storage_types.h"

namespace {

// About 5 MB of storage types: many regions, each with a list of records.
const std::string& Answer() {
  // The lambda runs once, on the first call, and the string is kept for the rest of the process.
  // Regions are appended until the text reaches 5,000,000 bytes, so the last region of 40 records
  // can push it somewhat past that.
  static const std::string text = [] {
    std::string out = "{";
    for (int r = 0; out.size() < 5'000'000; ++r) {
      // Commas go only between elements, here and for the records below, so the text stays valid
      // JSON.
      if (r > 0) out += ",";
      out += fmt::format("\"region-{}\":[", r);
      for (int t = 0; t < 40; ++t) {
        if (t > 0) out += ",";
        // Doubled braces are fmt's escape for literal braces. Only tier 0 of each region is the
        // default, and tiers 0, 3, 6, … are "inactive" because t % 3 is zero for them.
        out += fmt::format(
            R"({{"default":{},"description":"Storage tier {} of region {}, for \"general\" use <ssd>","state":"{}","type":"tier{}-{}"}})",
            t == 0 ? "true" : "false", t, r, t % 3 ? "active" : "inactive", t, r);
      }
      out += "]";
    }
    out += "}";
    return out;
  }();
  return text;
}

void BM_DecodeStorageTypes(benchmark::State& state) {
  const std::string& text = Answer();
  for (auto _ : state) {
    models::StorageTypes types;
    auto st = types.UnmarshalBinary(text);
    if (!st) state.SkipWithError(st.error().text.c_str());
    benchmark::DoNotOptimize(types);
  }
  // Bytes are the iterations times the input's size, so the rate reported is MB/s of text decoded.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DecodeStorageTypes)->Unit(benchmark::kMillisecond);

void BM_EncodeStorageTypes(benchmark::State& state) {
  models::StorageTypes types;
  // Decoded once, outside the timed loop, so only MarshalBinary is measured.
  if (!types.UnmarshalBinary(Answer())) state.SkipWithError("the answer does not decode");
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto out = types.MarshalBinary();
    // The size of the last encoding stands for every iteration in the rate below.
    bytes = out->size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_EncodeStorageTypes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
