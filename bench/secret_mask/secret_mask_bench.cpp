// Masking a request's token in a large error answer that echoes it, as every error answer is masked
// before it is read or logged: a token that repeats one letter against a random one of the same
// length, in answers of 1 and 3 MB, in MB/s; and answers of 1 and 2 MB of string literals that
// never close beside ones of literals that do.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <random>
#include <string>
#include <vector>

#include "platform/openapi/percent.h"
#include "platform/openapi/secret_mask.h"

namespace {

constexpr std::size_t kTokenLength = 4096;

std::string RepetitiveToken() {
  return std::string(kTokenLength, 'A');
}

std::string RandomToken() {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  std::string token;
  for (std::size_t i = 0; i < kTokenLength; ++i) token += kAlphabet[pick(random)];
  return token;
}

// A JSON error answer of about size bytes whose details echo the request: the token as it was sent,
// percent-encoded byte by byte, and a value one byte short of it that must stay.
std::string Answer(const std::string& token, std::size_t size) {
  std::string encoded;
  for (const char c : token) platform::openapi::AppendPercentEncoded(encoded, static_cast<unsigned char>(c));
  const std::string_view nearMiss = std::string_view(token).substr(0, token.size() - 1);
  std::string out = R"({"error":{"code":400,"message":"the request was refused","details":[)";
  for (int d = 0; out.size() < size; ++d) {
    if (d > 0) out += ",";
    out += fmt::format(R"({{"field":"items[{}].credentials","reason":"the value {} is not accepted here",)"
                       R"("query":"token={}&n={}","previous":"{}"}})",
                       d, token, encoded, d, nearMiss);
  }
  out += "]}}";
  return out;
}

enum class Kind { kRepetitive, kRandom };

const std::string& Token(Kind kind) {
  static const std::string repetitive = RepetitiveToken(), random = RandomToken();
  return kind == Kind::kRepetitive ? repetitive : random;
}

// The answer a JSON consumer reads (its texts masked) and one of any other type (masked through).
template <bool kJSON>
void BM_MaskAnswer(benchmark::State& state) {
  const auto kind = static_cast<Kind>(state.range(0));
  const auto size = static_cast<std::size_t>(state.range(1)) * 1'000'000;
  const std::vector<std::string> secrets = {Token(kind)};
  const std::string answer = Answer(secrets.front(), size);
  const auto mask = [&] {
    return kJSON ? platform::openapi::MaskSecretsInJSON(answer, secrets)
                 : platform::openapi::MaskSecrets(answer, secrets);
  };
  if (mask().find(secrets.front()) != std::string::npos) state.SkipWithError("the token shows");
  for (auto _ : state) {
    std::string masked = mask();
    benchmark::DoNotOptimize(masked);
  }
  state.SetLabel(kind == Kind::kRepetitive ? "repetitive token" : "random token");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(answer.size()));
}

// An answer of about 1 or 2 MB that repeats `"\` (one literal that runs to the end, every later
// quote in it an escaped one) or `"a` (literals that close), as a service may answer anything.
void BM_MaskLiterals(benchmark::State& state) {
  const bool closed = state.range(0) != 0;
  const auto size = static_cast<std::size_t>(state.range(1)) * 1'000'000;
  const std::vector<std::string> secrets = {Token(Kind::kRandom)};
  std::string answer;
  while (answer.size() < size) answer += closed ? "\"a" : "\"\\";
  for (auto _ : state) {
    std::string masked = platform::openapi::MaskSecretsInJSON(answer, secrets);
    benchmark::DoNotOptimize(masked);
  }
  state.SetLabel(closed ? "closed literals" : "unclosed literals");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(answer.size()));
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const Kind kind : {Kind::kRepetitive, Kind::kRandom}) {
    for (const int mb : {1, 3}) b->Args({static_cast<int>(kind), mb});
  }
  b->ArgNames({"token", "MB"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_MaskAnswer<true>)->Name("BM_MaskJSONAnswer")->Apply(Sizes);
BENCHMARK(BM_MaskAnswer<false>)->Name("BM_MaskTextAnswer")->Apply(Sizes);
BENCHMARK(BM_MaskLiterals)
    ->ArgNames({"closed", "MB"})
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
